// The demonstration board of a tutorial page: the pages that teach a match show a live board
// (PuzzleMiniBoard) in the page's picture frame instead of the picture. The layouts are
// "Data/TutorialMiniBoards" (written by scripts/tutorial-mini-boards.py), one per page named
// "{Member}_{page}"; a page without one keeps its picture.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/FieldList.h"
#include "puzzle/PuzzleMiniBoard.h"
#include "save/TutorialType.h"

namespace Engine {
class SceneObject;
class Widget;
} // namespace Engine

namespace Korvane::Tutorial {

class TutorialMiniBoard {
public:
    static constexpr const char* DataPath = "Data/TutorialMiniBoards";
    // The largest block the board draws, in canvas units: small beside the page's text.
    static constexpr float MaxBlockSize = 66.0f;

    struct Page {
        std::string page;
        PuzzleBlockType hintTarget = PuzzleBlockType::Attack1;
        int horizonCount = 7;
        int verticalCount = 5;
        std::vector<PuzzleMiniBoard::BoardPreset> preset;

        static const Engine::FieldList<Page>& Fields() {
            static const auto list = Engine::FieldList<Page>()
                                         .Add("page", &Page::page)
                                         .Add("hintTarget", &Page::hintTarget)
                                         .Add("horizonCount", &Page::horizonCount)
                                         .Add("verticalCount", &Page::verticalCount)
                                         .Add("preset", &Page::preset);
            return list;
        }
    };
    struct Book {
        std::vector<Page> boards;
        static const Engine::FieldList<Book>& Fields() {
            static const auto list = Engine::FieldList<Book>().Add("boards", &Book::boards);
            return list;
        }
    };

    // The page's name in the data: "{Member}_{page}".
    static std::string PageName(TutorialType tutorialType, int page);
    // Every board of the data (read once; a damaged file is logged and gives none).
    static const std::vector<Page>& Pages();
    static const Page* Find(TutorialType tutorialType, int page);

    // Shows the page's board over `frame` (a child of `holder`, which draws it), or none when the
    // page has no board; the board shown before goes. True when a board shows.
    bool Show(Engine::SceneObject& holder, Engine::Widget* frame, TutorialType tutorialType, int page);
    void Hide();
    // Keeps the board centred on its frame (the window may move while it opens).
    void Follow();
    PuzzleMiniBoard* Board() const;

private:
    int _boardId = 0;
    Engine::Widget* _frame = nullptr;
};

} // namespace Korvane::Tutorial
