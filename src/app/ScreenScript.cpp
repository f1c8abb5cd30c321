#include "ScreenScript.h"

#include <charconv>
#include <sstream>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localization.h"
#include "expedition/AreaUI.h"
#include "expedition/EndingUI.h"
#include "expedition/InstantRoomRunner.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIProbe.h"

namespace {

// The number in `text`, or 0 (logged) when it is none.
float Number(const std::string& text) {
    float value = 0.0f;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) Engine::Log::Error("script: not a number: '" + text + "'");
    return ec == std::errc() ? value : 0.0f;
}

} // namespace

ScreenScript::ScreenScript(std::vector<std::string> steps) : Engine::SceneObject("ScreenScript"), _steps(std::move(steps)) {}

ScreenScript* ScreenScript::Start(const std::string& script) {
    auto* runner = Engine::World::Instance().Create<ScreenScript>(Split(script));
    Engine::World::Instance().MarkPersistent(runner);
    runner->StartRoutine(runner->Run());
    return runner;
}

std::vector<std::string> ScreenScript::Split(const std::string& script) {
    std::vector<std::string> steps;
    std::stringstream in(script);
    std::string step;
    while (std::getline(in, step, ';')) {
        const size_t first = step.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        steps.push_back(step.substr(first, step.find_last_not_of(' ') - first + 1));
    }
    return steps;
}

Engine::Routine ScreenScript::Run() {
    for (const std::string& step : _steps) {
        for (int i = 0; i < StepFrames; ++i) co_await Engine::NextFrame();
        RunStep(step);
        if (step.rfind("drag ", 0) == 0) co_await Engine::WaitFor(StartRoutine(Drag(Number(step.substr(5)))));
        for (; _waitFrames > 0; --_waitFrames) co_await Engine::NextFrame();
    }
}

void ScreenScript::RunStep(const std::string& step) {
    std::istringstream words(step);
    std::string verb, arg;
    words >> verb;
    std::getline(words >> std::ws, arg);
    Engine::Log::Info("script: " + step);
    if (auto scene = sceneSteps.find(verb); scene != sceneSteps.end()) {
        scene->second(arg);
    } else if (verb == "click") {
        Nuvio::UIProbe::Click(arg);
    } else if (verb == "type") {
        const size_t space = arg.find(' ');
        auto* field = dynamic_cast<Engine::InputField*>(Nuvio::UIProbe::Find(arg.substr(0, space)));
        if (field) field->SetText(space == std::string::npos ? std::string() : arg.substr(space + 1));
        else Engine::Log::Error("script: no input field " + arg.substr(0, space));
    } else if (verb == "lang") {
        Engine::Localization::SetLanguage(arg);
    } else if (verb == "large") {
        Engine::Localization::SetLargeText(arg == "on");
        Engine::Localization::LocalizeAll();
    } else if (verb == "back") {
        Engine::Input::Instance().PushBackKey();
    } else if (verb == "wait") {
        _waitFrames = static_cast<int>(Number(arg));
    } else if (verb == "endroom") {
        // Until rooms are played for real: the room the area map started ends at once.
        auto* area = Nuvio::UIManager::Instance ? Nuvio::UIManager::Instance->GetUI<Korvane::AreaUI>() : nullptr;
        if (!area || !Korvane::InstantRoomRunner::EndRoom(area->Map())) Engine::Log::Error("script: no room to end");
    } else if (verb == "enterroom") {
        // Enters the first room the area map offers, as a tap on its node does.
        auto* area = Nuvio::UIManager::Instance ? Nuvio::UIManager::Instance->GetUI<Korvane::AreaUI>() : nullptr;
        const auto choices = area ? area->Map().SelectableSpots() : decltype(area->Map().SelectableSpots()){};
        if (choices.empty() || !choices.front()->OnSelectSpot()) Engine::Log::Error("script: no room to enter");
    } else if (verb == "ending") {
        if (Nuvio::UIManager::Instance) Nuvio::UIManager::Instance->ShowUI<Korvane::EndingUI>();
    } else if (verb != "drag") {
        Engine::Log::Error("script: unknown step '" + step + "'");
    }
}

Engine::Routine ScreenScript::Drag(float deltaX) {
    // A finger across the middle of the screen, in ten moves.
    auto& input = Engine::Input::Instance();
    const Engine::Vector2 start{360.0f - deltaX * 0.5f, 640.0f};
    input.PushPointer({0, Engine::PointerPhase::Down, start});
    for (int i = 1; i <= 10; ++i) {
        co_await Engine::NextFrame();
        input.PushPointer({0, Engine::PointerPhase::Move, {start.x + deltaX * static_cast<float>(i) / 10.0f, 640.0f}});
    }
    co_await Engine::NextFrame();
    input.PushPointer({0, Engine::PointerPhase::Up, {start.x + deltaX, 640.0f}});
}
