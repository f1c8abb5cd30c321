/*
 * Keeps one process-wide map from window name to widget names, built on first use so that a
 * Declare made during static initialisation already finds it.
 */
#include "framework/ui/WindowLayoutNeeds.h"

namespace Nuvio {

std::map<std::string, std::vector<std::string>>& WindowLayoutNeeds::Needs() {
    static std::map<std::string, std::vector<std::string>> needs;
    return needs;
}

void WindowLayoutNeeds::Declare(const std::string& window, std::vector<std::string> widgets) {
    // Declaring a window again replaces its list and does not add to it.
    Needs()[window] = std::move(widgets);
}

void WindowLayoutNeeds::Forget(const std::string& window) { Needs().erase(window); }

const std::map<std::string, std::vector<std::string>>& WindowLayoutNeeds::All() { return Needs(); }

} // namespace Nuvio
