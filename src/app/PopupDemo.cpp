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

} // namespace

PopupDemo* PopupDemo::Start(bool autoAnswer) {
    Nuvio::KorvaneLocalization::CreateInstance();
    Nuvio::UIManager::Load();
    Nuvio::SoundManager::Load();
    auto* demo = Engine::World::Instance().Create<PopupDemo>(autoAnswer);
    demo->StartRoutine(demo->Run());
    return demo;
}

Engine::Routine PopupDemo::Run() {
    Nuvio::UIManager* ui = Nuvio::UIManager::Instance;
    auto data = std::make_unique<Nuvio::UIData>();
    data->assetName = "DemoBackdropUI";
    Nuvio::BaseUI* backdrop = ui->ShowUI(std::move(data));
    Engine::Text* lastResult = backdrop ? backdrop->FindByName<Engine::Text>("LastResult") : nullptr;

    for (const char* language : {"Korean", "English"}) {
        Engine::Localization::SetLanguage(language);
        for (const Step& step : Steps) {
            bool answered = false;
            const std::string text = Engine::Localization::Get(step.textKey);
            PopupUI* popup = PopupUI::Show(step.type, text, [&, language, step](Result r) {
                answered = true;
                _answers.push_back(std::string(language) + " " + Nuvio::ToString(step.type) + " -> " +
                                   Nuvio::ToString(r));
                Engine::Log::Info("PopupDemo: answered " + _answers.back());
                if (lastResult) lastResult->SetLocalKey("UI/Demo/Result", {Nuvio::ToString(r)});
            });
            if (!popup) {
                Engine::Log::Error("PopupDemo: the popup could not be opened");
                _finished = true;
                co_return;
            }
            Engine::Log::Info(std::string("PopupDemo: opened ") + Nuvio::ToString(step.type) + " popup in " +
                              language + ": " + text);
            if (_autoAnswer) {
                co_await Engine::Seconds(AutoAnswerDelay);
                if (auto* button = popup->FindByName(step.autoButton)) button->SimulateClick();
            }
            co_await Engine::Until([&] { return answered; });
            co_await Engine::NextFrame();
        }
    }
    Engine::Log::Info("PopupDemo: done, " + std::to_string(_answers.size()) + " popups answered");
    _finished = true;
}
