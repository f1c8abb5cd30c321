#include "DataCheck.h"

#include <algorithm>
#include <cstdio>

#include "data/ContentChecker.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "expedition/EventGraphChecker.h"
#include "expedition/StageGraphChecker.h"
#include "shell/GameWindows.h"

namespace {

std::string Count(size_t n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

} // namespace

int DataCheck::Run() {
    // The report below is the output; the loaders' own log lines would only repeat it.
    Engine::Log::SetConsoleEnabled(false);
    // The windows declare the widgets their code looks up; the layouts are held to that.
    Korvane::GameWindows::Register();
    Korvane::ContentChecker checker;
    const auto problems = checker.Check();
    for (const auto& problem : problems) std::printf("%s\n", problem.ToString().c_str());
    // Stage graphs by their shape: file: node N: problem.
    const auto graphProblems = Korvane::StageGraphChecker::CheckAllAreas();
    for (const auto& problem : graphProblems) std::printf("%s\n", problem.ToString().c_str());
    const auto eventProblems = Korvane::EventGraphChecker::CheckAll();
    for (const auto& problem : eventProblems) std::printf("%s\n", problem.c_str());
    const size_t warnings = static_cast<size_t>(std::count_if(problems.begin(), problems.end(), [](const auto& p) { return p.warning; }));
    const size_t errors = problems.size() + graphProblems.size() + eventProblems.size() - warnings; // a graph's fault is a problem
    std::string summary = Count(errors, "problem");
    if (warnings > 0) summary += ", " + Count(warnings, "warning");
    std::printf("%s: %s\n", Engine::Assets::Root().string().c_str(), summary.c_str());
    // Warnings are faults the game lives with; they are listed, and only problems fail the check.
    return errors == 0 ? 0 : 1;
}
