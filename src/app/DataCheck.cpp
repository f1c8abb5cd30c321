#include "DataCheck.h"

#include <cstdio>

#include "data/ContentChecker.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "expedition/EventGraphChecker.h"
#include "expedition/StageGraphChecker.h"

int DataCheck::Run() {
    // The report below is the output; the loaders' own log lines would only repeat it.
    Engine::Log::SetConsoleEnabled(false);
    Korvane::ContentChecker checker;
    const auto problems = checker.Check();
    for (const auto& problem : problems) std::printf("%s\n", problem.ToString().c_str());
    // Stage graphs by their shape: file: node N: problem.
    const auto graphProblems = Korvane::StageGraphChecker::CheckAllAreas();
    for (const auto& problem : graphProblems) std::printf("%s\n", problem.ToString().c_str());
    const auto eventProblems = Korvane::EventGraphChecker::CheckAll();
    for (const auto& problem : eventProblems) std::printf("%s\n", problem.c_str());
    const size_t count = problems.size() + graphProblems.size() + eventProblems.size();
    std::printf("%s: %zu problem%s\n", Engine::Assets::Root().string().c_str(), count, count == 1 ? "" : "s");
    return count == 0 ? 0 : 1;
}
