// The shared modal message box: a message and one of three button sets (OK; Yes and No; Yes, No
// and Cancel), each answering the callback with its result and closing the popup.
#pragma once
#include <string_view>
#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/ChildSelector.h"

namespace Nuvio {

class PopupUI : public BaseUI {
public:
    enum class PopupType { OK = 0, Yes_No = 1, Yes_No_Cancel = 2 };
    enum class PopupUIResult { OK = 0, Yes = 1, No = 2, Cancel = 3 };
    using ResultCallback = std::function<void(PopupUIResult)>;
    // What the window looks up in its layout.
    static constexpr std::string_view LayoutWidgets[] = {"textDesc", "CancelButton", "Frame", "Dim",
                                                         "OKButton", "YesButton", "NoButton"};
    static constexpr const char* OpenSound = "Sound/Pop";

    explicit PopupUI(std::string name = "PopupUI") : BaseUI(std::move(name)) {}

    Engine::Widget* objectCancelButton = nullptr;
    Engine::Text* textDesc = nullptr;
    ChildSelector* childSelector = nullptr;

    // Opens a popup with the (already localized) message; nullptr when it could not be opened.
    static PopupUI* Show(PopupType popupType, const std::string& desc, ResultCallback resultCallback = {});

    void ShowPopupUI(PopupType popupType, const std::string& desc, ResultCallback resultCallback);
    PopupType GetPopupType() const { return _popupType; }
    // What a button does: answer, then close. A popup answers only once.
    void Answer(PopupUIResult result);

    bool OnBackButton() override;
    void OnLayoutLoaded() override;
    void OnOpenStart() override;

private:
    void Hook(const char* buttonName, PopupUIResult result);

    ResultCallback _resultCallback;
    PopupType _popupType = PopupType::OK;
    bool _answered = false;
};

const char* ToString(PopupUI::PopupType type);
const char* ToString(PopupUI::PopupUIResult result);

} // namespace Nuvio
