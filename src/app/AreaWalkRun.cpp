#include "AreaWalkRun.h"

#include <chrono>
#include <cstdio>

#include "battle/BattleController.h"
#include "engine/Log.h"
#include "expedition/AreaWalk.h"
#include "framework/StaticInstance.h"

int AreaWalkRun::Run(int spotId, std::optional<std::uint64_t> seed) {
    // The path below is the output; the state changes of every room would bury it.
    Engine::Log::SetConsoleEnabled(false);
    // Without --seed the expedition is seeded as the game seeds it: the millisecond of the clock.
    const std::uint64_t used = seed ? *seed
                                    : static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                                     std::chrono::system_clock::now().time_since_epoch())
                                                                     .count() % 1000);
    Korvane::BattleController::CreateInstance();
    const auto result = Korvane::AreaWalk::Walk(spotId, used);
    std::printf("spot %d, seed %llu\n%s", spotId, static_cast<unsigned long long>(used), result.ToString().c_str());
    Nuvio::StaticInstanceRegistry::DestroyAll();
    return result.ok ? 0 : 1;
}
