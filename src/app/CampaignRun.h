// The whole game played by itself, headless, from a new profile in a store of its own (in memory,
// with a temporary cloud folder removed afterwards: the player's profiles are never touched): one
// line per expedition as it ends, then a summary and the speed (game time over wall time).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

struct CommandLine;

class CampaignRun {
public:
    static constexpr int DefaultExpeditions = 60;

    struct Outcome {
        int expeditions = 0, spotsCleared = 0;
        std::string stopReason;
        double gameSeconds = 0.0, wallSeconds = 0.0;
    };

    // Plays up to `expeditions` expeditions with `seed`; every line (expeditions, summary) goes to `print`.
    static Outcome Play(int expeditions, std::uint64_t seed, const std::function<void(const std::string&)>& print);
    // The command line's run: prints to stdout; exit status 0, or 1 when the run got stuck.
    static int Run(const CommandLine& cl);
    // "campaign: ..." (deterministic) and "speed: ..." (the wall clock's, left out of golden runs).
    static std::string Summary(const Outcome& outcome);
    static std::string Speed(const Outcome& outcome);
};
