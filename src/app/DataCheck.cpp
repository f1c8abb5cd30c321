#include "DataCheck.h"

#include <cstdio>

#include "data/ContentChecker.h"
#include "engine/Assets.h"
#include "engine/Log.h"

int DataCheck::Run() {
    // The report below is the output; the loaders' own log lines would only repeat it.
    Engine::Log::SetConsoleEnabled(false);
    Korvane::ContentChecker checker;
    const auto problems = checker.Check();
    for (const auto& problem : problems) std::printf("%s\n", problem.ToString().c_str());
    std::printf("%s: %zu problem%s\n", Engine::Assets::Root().string().c_str(), problems.size(),
                problems.size() == 1 ? "" : "s");
    return problems.empty() ? 0 : 1;
}
