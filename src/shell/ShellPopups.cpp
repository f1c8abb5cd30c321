/*
 * Turns a localization key and its arguments into text and shows it in a popup, passing the
 * player's choice back as a plain yes or no.
 */
#include "shell/ShellPopups.h"

#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/ui/Localization.h"
#include "framework/ui/PopupUI.h"

namespace Korvane {

using Nuvio::PopupUI;

std::string ShellPopups::Text(const std::string& key, const std::vector<std::string>& args) {
    const std::string pattern = Engine::Localization::Get(key);
    // With no arguments the pattern skips the formatter, so any placeholders in it stay as
    // written.
    if (args.empty()) return pattern;
    std::vector<Engine::FormatArg> formatArgs(args.begin(), args.end());
    return Engine::TextFormat::Format(pattern, formatArgs);
}

void ShellPopups::ShowOk(const std::string& key, const std::vector<std::string>& args) {
    PopupUI::Show(PopupUI::PopupType::OK, Text(key, args));
}

void ShellPopups::ShowYesNo(const std::string& key, const std::vector<std::string>& args,
                            std::function<void(bool yes)> answer) {
    // Any result other than Yes counts as no. The answer is captured by copy, as the popup may
    // outlive this call.
    auto* popup = PopupUI::Show(PopupUI::PopupType::Yes_No, Text(key, args), [answer](PopupUI::PopupUIResult r) {
        if (answer) answer(r == PopupUI::PopupUIResult::Yes);
    });
    // Without a popup nobody can say yes: the caller hears no, so it never waits forever.
    if (!popup && answer) {
        Engine::Log::Error("no popup could ask: " + key);
        answer(false);
    }
}

} // namespace Korvane
