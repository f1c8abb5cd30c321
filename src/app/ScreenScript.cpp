#include "ScreenScript.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "battle/BattleController.h"
#include "expedition/AreaUI.h"
#include "expedition/EndingUI.h"
#include "expedition/InstantRoomRunner.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIProbe.h"

namespace {

// The number in `text`, or nothing when it is none (a typo in a script must not wait 0 frames).
std::optional<float> Number(const std::string& text) {
    float value = 0.0f;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The first word and the rest.
std::pair<std::string, std::string> FirstWord(const std::string& text) {
    const size_t space = text.find(' ');
    if (space == std::string::npos) return {text, {}};
    return {text.substr(0, space), Trimmed(text.substr(space + 1))};
}

bool Interactable(Engine::Widget* w) {
    if (auto* b = dynamic_cast<Engine::Button*>(w)) return b->IsInteractable();
    if (auto* f = dynamic_cast<Engine::InputField*>(w)) return f->interactable;
    if (auto* s = dynamic_cast<Engine::Slider*>(w)) return s->interactable;
    return true;
}

} // namespace

ScreenScript::Outcome& ScreenScript::Current() {
    static Outcome outcome;
    return outcome;
}

ScreenScript::ScreenScript(std::vector<std::string> steps)
    : Engine::SceneObject("ScreenScript"), _steps(std::move(steps)), _log(std::make_unique<Engine::LogCapture>()) {}

ScreenScript* ScreenScript::Start(const std::string& script) {
    auto* runner = Engine::World::Instance().Create<ScreenScript>(Split(script));
    Engine::World::Instance().MarkPersistent(runner);
    Current() = Outcome{true, false, false, runner->_steps.size()};
    ListenForChoices();
    runner->StartRoutine(runner->Run());
    return runner;
}

std::vector<std::string> ScreenScript::Split(const std::string& script) {
    std::vector<std::string> steps;
    std::stringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        if (Trimmed(line).rfind('#', 0) == 0) continue;
        std::stringstream in(line);
        std::string step;
        while (std::getline(in, step, ';'))
            if (std::string s = Trimmed(step); !s.empty()) steps.push_back(std::move(s));
    }
    return steps;
}

std::optional<std::string> ScreenScript::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Engine::Log::Error("script: cannot read the script file " + path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool ScreenScript::ProgramShouldStop() {
    const Outcome& o = Current();
    return Engine::Application::QuitRequested() && (!o.started || o.finished || o.failed);
}

int ScreenScript::ExitStatus() {
    if (!Current().started) return 0;
    if (Current().failed) return 1;
    if (!Current().finished) {
        Engine::Log::Error("script: the run ended before the script did (" + std::to_string(Current().stepsLeft) +
                           " step(s) left): give it more frames (--frames)");
        return 1;
    }
    return 0;
}

Engine::Routine ScreenScript::Run() {
    for (size_t i = 0; i < _steps.size(); ++i) {
        for (int f = 0; f < StepFrames; ++f) co_await Engine::NextFrame();
        _choicePending = false;
        if (Current().failed) co_return; // a choice of the step before failed in its input step
        const std::string& step = _steps[i];
        Current().step = i + 1;
        Engine::Log::Info("script: " + step);
        if (std::string problem = RunStep(step); !problem.empty()) {
            Engine::Log::Error("script: step " + std::to_string(i + 1) + " '" + step + "' failed: " + problem);
            Current().failed = true;
            Engine::Application::Quit();
            co_return;
        }
        if (_dragDelta) co_await Engine::WaitFor(StartRoutine(Drag(*std::exchange(_dragDelta, std::nullopt))));
        for (; _waitFrames > 0; --_waitFrames) co_await Engine::NextFrame();
        Current().stepsLeft = _steps.size() - i - 1;
    }
    // The last step's choice is made in the next frame's input step: the script ends after it.
    if (_choicePending) co_await Engine::NextFrame();
    if (Current().failed) co_return;
    Current().finished = true;
    Engine::Log::Info("script: finished");
}

bool ScreenScript::IsChoice(const std::string& verb) {
    static const std::set<std::string> acting = {"click",     "type",      "lang",      "large",    "endroom",
                                                 "clearroom", "spotclear", "enterroom", "startroom", "slotitem",
                                                 "addloot",   "leavebattle", "unlockslot", "ending"};
    return acting.contains(verb) || sceneSteps.contains(verb);
}

std::string ScreenScript::RunStep(const std::string& step) {
    const auto [verb, arg] = FirstWord(step);
    if (IsChoice(verb)) {
        // What changes the game goes through the input step, as the player's own input does, so
        // a recording of the run keeps it in its frame; a failure there fails the script.
        Engine::Input::Instance().PushChoice(step);
        _choicePending = true;
    } else if (verb == "text") {
        // Typed as the keyboard types: through the text input, to whichever field has the focus.
        Engine::Input::Instance().PushTextInput(arg);
    } else if (verb == "back") {
        Engine::Input::Instance().PushBackKey();
    } else if (verb == "key") {
        const auto key = Engine::EnumFromName<Engine::Key>(arg);
        if (!key) return "no key '" + arg + "'";
        Engine::Input::Instance().PushKey(*key);
    } else if (verb == "wait" || verb == "drag") {
        const auto number = Number(arg);
        if (!number || (verb == "wait" && *number < 0)) return "not a number of " + std::string(verb == "wait" ? "frames" : "units") + ": '" + arg + "'";
        if (verb == "wait") _waitFrames = static_cast<int>(*number);
        else _dragDelta = *number;
    } else if (verb == "quit") {
        Engine::Application::Quit();
    } else if (verb == "expect") {
        return Expect(arg);
    } else {
        return "unknown step";
    }
    return {};
}

void ScreenScript::ListenForChoices() {
    // Subscribed afresh each time: a loop reset in between drops the listeners of the input step.
    static Engine::Subscription subscription;
    subscription = Engine::Input::Instance().onChoice.SubscribeScoped([](const std::string& choice) {
        const std::string problem = Act(choice);
        if (problem.empty()) return;
        if (!Current().started || Current().failed || Current().finished) {
            Engine::Log::Error("'" + choice + "' failed: " + problem);
            return;
        }
        Engine::Log::Error("script: step " + std::to_string(Current().step) + " '" + choice + "' failed: " + problem);
        Current().failed = true;
        Engine::Application::Quit();
    });
}

std::string ScreenScript::Act(const std::string& step) {
    const auto [verb, arg] = FirstWord(step);
    if (auto scene = sceneSteps.find(verb); scene != sceneSteps.end()) {
        scene->second(arg);
    } else if (verb == "click") {
        return Nuvio::UIProbe::Click(arg) ? std::string() : "cannot click " + arg;
    } else if (verb == "type") {
        // The text is the rest of the step as written, its own leading spaces kept.
        const size_t space = arg.find(' ');
        const std::string name = arg.substr(0, space);
        auto* field = dynamic_cast<Engine::InputField*>(Nuvio::UIProbe::Find(name));
        if (!field) return "no input field " + name;
        field->SetText(space == std::string::npos ? std::string() : arg.substr(space + 1));
    } else if (verb == "lang") {
        if (!Engine::Localization::SetLanguage(arg)) return "no language '" + arg + "' in the text tables";
    } else if (verb == "large") {
        if (arg != "on" && arg != "off") return "large takes on or off";
        Engine::Localization::SetLargeText(arg == "on");
        Engine::Localization::LocalizeAll();
    } else if (verb == "endroom") {
        // Until rooms are played for real: the room the area map started ends at once.
        auto* area = Nuvio::UIManager::Instance ? Nuvio::UIManager::Instance->GetUI<Korvane::AreaUI>() : nullptr;
        if (!area || !Korvane::InstantRoomRunner::EndRoom(area->Map())) return "no room to end";
    } else if (verb == "clearroom") {
        // The room in play (or about to be) is won at once; unlike endroom its clear screen follows.
        auto* battle = Korvane::BattleController::Instance;
        if (!battle || (battle->CurBattleState != Korvane::BattleState::Ready && battle->CurBattleState != Korvane::BattleState::PlayRoom))
            return "no room to clear";
        battle->SetGameState(Korvane::BattleState::PlayRoom);
        battle->SetGameState(Korvane::BattleState::ClearRoom);
    } else if (verb == "spotclear") {
        // The spot in play is cleared at once: its progress is marked and its clear screen shows.
        auto* battle = Korvane::BattleController::Instance;
        if (!battle || !battle->NowPlaying()) return "no spot in play";
        battle->SetGameState(Korvane::BattleState::SpotClear);
    } else if (verb == "enterroom") {
        // Enters the first room the area map offers, as a tap on its node does.
        auto* area = Nuvio::UIManager::Instance ? Nuvio::UIManager::Instance->GetUI<Korvane::AreaUI>() : nullptr;
        const auto choices = area ? area->Map().SelectableSpots() : decltype(area->Map().SelectableSpots()){};
        if (choices.empty() || !choices.front()->OnSelectSpot()) return "no room to enter";
    } else if (verb == "startroom") {
        // Starts the next room as a kind (Event, Bonfire, Shop...), as entering a node of that kind does.
        auto* battle = Korvane::BattleController::Instance;
        const auto kind = Engine::EnumFromName<Korvane::RoomType>(arg);
        if (!battle || !battle->NowPlaying() || !kind) return "no expedition, or no room kind '" + arg + "'";
        if (auto* area = Nuvio::UIManager::Instance ? Nuvio::UIManager::Instance->GetUI<Korvane::AreaUI>() : nullptr) area->Show(false);
        battle->StartRoom(*kind);
    } else if (verb == "slotitem") {
        // Puts a battle item into the first free item slot, as a reward or the shop does.
        const auto type = Engine::EnumFromName<Korvane::ItemBlockType>(arg);
        auto* battle = Korvane::BattleController::Instance;
        if (!type || !battle || !battle->items.itemSlot.AddItem(*type)) return "no slot took '" + arg + "'";
    } else if (verb == "addloot") {
        // Puts "ID COUNT" into the expedition's loot, as a room clear does.
        std::istringstream in(arg);
        int id = 0, count = 0;
        auto* battle = Korvane::BattleController::Instance;
        if (!(in >> id >> count) || !battle || !battle->battleSave) return "addloot takes ID COUNT during an expedition";
        battle->battleSave->battleInventory.IncreaseItem(id, count, true);
    } else if (verb == "leavebattle") {
        if (!Korvane::BattleController::Instance) return "no battle";
        Korvane::BattleController::Instance->LeaveBattle();
    } else if (verb == "unlockslot") {
        if (!Korvane::BattleController::Instance) return "no battle";
        Korvane::BattleController::Instance->items.itemSlot.SlotUnlock();
    } else if (verb == "ending") {
        if (!Nuvio::UIManager::Instance || !Nuvio::UIManager::Instance->ShowUI<Korvane::EndingUI>()) return "the ending did not open";
    } else {
        return "unknown step";
    }
    return {};
}

std::string ScreenScript::Expect(const std::string& what) {
    const auto [check, arg] = FirstWord(what);
    if (check == "log") {
        if (arg.empty()) return "expect log needs the text to look for";
        for (const Engine::LogLine& line : _log->Lines())
            if (line.text.find(arg) != std::string::npos && line.text.rfind("script: ", 0) != 0) return {};
        return "no line of the log contains '" + arg + "'";
    }
    if (check == "window") {
        const std::string top = Nuvio::UIProbe::TopWindowName();
        return top == arg ? std::string() : "the window on top is '" + top + "'";
    }
    const auto [name, text] = FirstWord(arg);
    Engine::Widget* widget = Nuvio::UIProbe::Find(name);
    if (check == "text") {
        if (!widget) return "no open window has " + name;
        // "\n" in the expected text stands for a line break (a script line cannot hold one).
        std::string expected;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
                expected += '\n';
                ++i;
            } else {
                expected += text[i];
            }
        }
        std::optional<std::string> shown;
        if (auto* field = dynamic_cast<Engine::InputField*>(widget)) shown = field->GetText();
        else shown = Nuvio::UIProbe::TextOf(name);
        if (!shown) return name + " shows no text";
        return *shown == expected ? std::string() : name + " shows '" + *shown + "'";
    }
    if (check == "shown" || check == "hidden" || check == "enabled" || check == "disabled") {
        if (!widget) return check == "hidden" ? std::string() : "no open window has " + name;
        const bool holds = check == "shown"     ? widget->IsVisible()
                           : check == "hidden"  ? !widget->IsVisible()
                           : check == "enabled" ? Interactable(widget)
                                                : !Interactable(widget);
        return holds ? std::string() : name + " is not " + check;
    }
    return "unknown check '" + check + "' (text, shown, hidden, enabled, disabled, log, window)";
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
