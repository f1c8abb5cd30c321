/*
 * Shows a fixed table of popups one after another in two languages and collects the answers as
 * text. Start makes the managers, then Run opens each popup through ShowPopup and waits for that
 * routine to end before going on. The popup's callback records the answer and updates the
 * backdrop's label, while the routine just waits for the flag the callback sets. A popup that
 * cannot be opened ends the whole demo.
 */
#include "PopupDemo.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "framework/audio/SoundManager.h"
#include "framework/localization/KorvaneLocalization.h"
#include "framework/ui/PopupUI.h"
#include "framework/ui/UIManager.h"

namespace {

using Nuvio::PopupUI;
using Type = PopupUI::PopupType;
using Result = PopupUI::PopupUIResult;

struct Step {
    Type type;
    const char* textKey;
    const char* autoButton; // what the headless run presses
};

constexpr Step Steps[] = {
    {Type::OK, "UI/Demo/OK", "OKButton"},
    {Type::Yes_No, "UI/Demo/YesNo", "NoButton"},
    {Type::Yes_No_Cancel, "UI/Demo/YesNoCancel", "CancelButton"},
};

// How long a headless popup stays before its button is pressed, so it is seen in the log order.
constexpr float AutoAnswerDelay = 0.5f;

// Line breaks become spaces so that a popup's text stays on one line of the log.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

} // namespace

PopupDemo* PopupDemo::Start(bool autoAnswer) {
    Nuvio::KorvaneLocalization::CreateInstance();
    Nuvio::UIManager::Load();
    Nuvio::SoundManager::Load();
    PopupDemo* demo = CreateInstance();
    // Set before the routine starts, because Run and ShowPopup both read it.
    demo->_autoAnswer = autoAnswer;
    demo->StartRoutine(demo->Run());
    return demo;
}

Engine::Routine PopupDemo::Run() {
    auto data = std::make_unique<Nuvio::UIData>();
    data->assetName = "DemoBackdropUI";
    Nuvio::BaseUI* backdrop = Nuvio::UIManager::Instance->ShowUI(std::move(data));
    if (auto* label = backdrop ? backdrop->FindByName<Engine::Text>("LastResult") : nullptr)
        _lastResultId = label->InstanceId();
    // In the window the demo starts over, so every popup can be seen again.
    do {
        // The language is set before ShowPopup fetches its text. Two languages times three steps
        // give six answers in a run that answers by itself.
        for (const char* language : {"Korean", "English"}) {
            Engine::Localization::SetLanguage(language);
            for (const Step& step : Steps) {
                co_await Engine::WaitFor(StartRoutine(ShowPopup(language, step.type, step.textKey, step.autoButton)));
                if (_failed) co_return;
            }
        }
    } while (!_autoAnswer);
    Engine::Log::Info("PopupDemo: done, " + std::to_string(_answers.size()) + " popups answered");
    _finished = true;
}

Engine::Routine PopupDemo::ShowPopup(const char* language, PopupUI::PopupType type, const char* textKey,
                                     const char* autoButton) {
    bool answered = false;
    const std::string text = Engine::Localization::Get(textKey);
    // The callback writes the routine's local flag by reference, and the wait for that flag
    // further down keeps the local in place until the answer comes. The language pointer can be
    // copied because it points to a string literal.
    PopupUI* popup = PopupUI::Show(type, text, [this, &answered, language, type](Result r) {
        answered = true;
        _answers.push_back(std::string(language) + " " + Nuvio::ToString(type) + " -> " + Nuvio::ToString(r));
        Engine::Log::Info("PopupDemo: answered " + _answers.back());
        // The answer in the popup's own words: the label of the button pressed.
        const std::string label = Engine::Localization::Get(std::string("UI/") + Nuvio::ToString(r));
        // When the label is gone only this display is skipped; the answer is already recorded.
        if (auto* text = dynamic_cast<Engine::Text*>(Engine::FindLiveObject(_lastResultId)))
            text->SetLocalKey("UI/Demo/Result", {label});
    });
    if (!popup) {
        Engine::Log::Error("PopupDemo: the popup could not be opened");
        // Both flags are needed: one tells whoever asks Finished that the demo is over, the other
        // makes Run return before its closing log line.
        _failed = _finished = true;
        co_return;
    }
    Engine::Log::Info(std::string("PopupDemo: opened ") + Nuvio::ToString(type) + " popup in " + language + ": " +
                      OneLine(text));
    if (_autoAnswer) {
        co_await Engine::Seconds(AutoAnswerDelay);
        if (auto* button = popup->FindByName(autoButton)) button->SimulateClick();
    }
    co_await Engine::Until([&] { return answered; });
    co_await Engine::NextFrame();
}
