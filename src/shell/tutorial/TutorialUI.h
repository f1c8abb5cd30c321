// The tutorial window: one page set at a time, each page a title, a picture (or, on the pages that
// teach a match, a live demonstration board in the picture's frame) and a text, advanced
// by its button (or the back key) until the last page closes the window. A tutorial counts as seen
// when its window starts closing, which saves the play data at once. One that pauses the battle
// holds it paused from opening to closing and ignores close requests in its first second of a
// running battle, so a tap meant for the board does not dismiss it unread.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "save/TutorialType.h"
#include "shell/tutorial/TutorialMiniBoard.h"
#include "shell/tutorial/TutorialPointers.h"

namespace Korvane::Tutorial {

class TutorialUI : public Nuvio::BaseUI {
public:
    TutorialUI() : Nuvio::BaseUI("TutorialUI") {}

    static constexpr float CloseGuardSeconds = 1.0f;
    static constexpr std::string_view LayoutWidgets[] = {"contentsRoot", "textTitle", "textDesc", "textPage", "Picture",
                                                         "TutorialButton", "Label"};

    // Opens a tutorial window on `tutorialType`; `closeStart` runs when it starts closing.
    static TutorialUI* Show(TutorialType tutorialType, bool forceWait, std::function<void()> closeStart = {});
    // Shows the tutorial (pausing) unless the current profile has seen it; true when shown.
    static bool CheckTutorial(TutorialType tutorialType, std::function<void()> closeStart = {});
    // The pages of a tutorial: its texts "Tutorial/{0}/Page{n}" from 0 up to the first missing.
    static int PageCount(TutorialType tutorialType);
    // The picture of a page: "Art/Tutorial/{0}_{n}" when drawn, else the tutorial's "Art/Tutorial/{0}".
    static std::string PicturePath(TutorialType tutorialType, int page);

    void ShowTutorial(TutorialType tutorialType, bool forceWait);
    void DisableButton();
    void OnClickClose();
    bool OnBackButton() override;

    TutorialType CurrentTutorial() const { return _currentTutorial; }
    int CurrentPage() const { return _page; }
    bool PausesBattle() const { return _openTime >= 0.0; }

    void OnLayoutLoaded() override;
    void OnCloseStart() override;
    void Update() override;
    // The demonstration board of the page shown, or null when the page shows its picture.
    PuzzleMiniBoard* MiniBoard() const { return _miniBoard.Board(); }
    // The pointer lines of the page shown (none on most pages).
    const TutorialPointers& Pointers() const { return _pointers; }

    // A page with pointer lines shows its text alone in a short panel, in the half of the screen
    // away from what it points at, so the elements stay in sight.
    static constexpr float PointingPanelHeight = 600.0f;
    static constexpr float PanelMargin = 24.0f;

    Engine::Widget* contentsRoot = nullptr;

private:
    void ShowPage(int page);
    void LayOutPanel(bool pointing);

    TutorialType _currentTutorial = TutorialType::None;
    double _openTime = -1.0;
    int _page = 0;
    int _pageCount = 0;
    std::function<void()> _closeStart;
    Engine::Text* _title = nullptr;
    Engine::Text* _desc = nullptr;
    Engine::Text* _pageMark = nullptr;
    Engine::Text* _buttonLabel = nullptr;
    Engine::Image* _picture = nullptr;
    Engine::Widget* _pictureFrame = nullptr;
    TutorialMiniBoard _miniBoard;
    TutorialPointers _pointers;
    Engine::Vector2 _panelSize{};
    Engine::Widget* _closeButton = nullptr;
};

} // namespace Korvane::Tutorial
