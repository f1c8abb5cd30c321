/*
 * Confirm runs from the go button: it parses the field's text and either shows why it is refused
 * or closes the window and hands the seed to the callback stored by Prepare. The widget pointers
 * come from OnLayoutLoaded, which has to run before Prepare can clear and focus the field.
 */
#include "expedition/SeedEntryUI.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Korvane {

const char* SeedEntryUI::ProblemKey(Engine::SeedText::Problem problem) {
    using Problem = Engine::SeedText::Problem;
    switch (problem) {
    case Problem::Empty: return "Seed/Empty";
    case Problem::NotDigits: return "Seed/NotDigits";
    case Problem::TooLarge: return "Seed/TooLarge";
    case Problem::None: break;
    }
    return "";
}

void SeedEntryUI::OnLayoutLoaded() {
    _field = FindByName<Engine::InputField>("seedField");
    _problem = FindByName<Engine::Text>("textSeedProblem");
    if (!_field || !_problem) Engine::Log::Error("SeedEntryUI layout lacks its seed field or its problem line");
    if (_field) _field->characterLimit = 0;
    if (auto* go = FindByName<Engine::Button>("SeedGoButton")) go->onClick.Subscribe([this] { Confirm(); });
    if (auto* cancel = FindByName<Engine::Button>("SeedCancelButton")) cancel->onClick.Subscribe([this] { Close(); });
}

void SeedEntryUI::Prepare(const std::string& spotName, std::function<void(std::uint64_t)> setOut) {
    _setOut = std::move(setOut);
    if (auto* desc = FindByName<Engine::Text>("textSeedDesc")) desc->SetLocalKey("Seed/Desc", {spotName});
    if (_problem) _problem->Show(false);
    if (_field) {
        _field->SetText("");
        _field->Focus();
    }
}

bool SeedEntryUI::OnBackButton() {
    Close();
    return true;
}

void SeedEntryUI::Confirm() {
    if (!_field) return;
    const Engine::SeedText::Parsed parsed = Engine::SeedText::Parse(_field->GetText());
    if (!parsed.seed) {
        Engine::Log::Info("seed refused: \"" + _field->GetText() + "\"");
        if (_problem) {
            // The largest seed goes in as an argument for each problem, whichever key ProblemKey
            // picks.
            _problem->SetLocalKey(ProblemKey(parsed.problem), {Engine::SeedText::Format(Engine::SeedText::MaxSeed)});
            _problem->Show(true);
        }
        return;
    }
    // The callback is moved out before Close, so the window is already closed and holds no
    // callback when setOut runs; a second Confirm without a new Prepare would find nothing to
    // call.
    auto setOut = std::move(_setOut);
    _setOut = nullptr;
    Close();
    if (setOut) setOut(*parsed.seed);
}

} // namespace Korvane
