// The whole game played by itself, through the same windows a player uses: it creates a profile on
// the title screen, reads the tutorials, spends in the village by a fixed policy (missions first,
// then level-ups, masteries and the shop), sets out for the world map's next spot, lets the auto
// player (src/expedition/AutoPlayer) play the expedition, answers the fail, double-reward and
// ending windows, and notes one record per expedition. It stops when the last spot is cleared or
// after a number of expeditions. The policy is written out in docs/campaign.md.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "engine/Event.h"
#include "framework/StaticInstance.h"
#include "progression/LevelUpTrack.h"
#include "progression/MasteryTree.h"

namespace Korvane {

class CampaignPlayer : public Nuvio::StaticInstance<CampaignPlayer> {
public:
    static constexpr float StepSeconds = 1.0f;   // between two looks at the screens
    static constexpr float ClickSeconds = 0.5f;  // after a press in the village, for the window to answer
    static constexpr int LastSpot = 5;
    // Game time without a new expedition after which the run is called stuck (a window nobody answers).
    static constexpr double StuckSeconds = 3600.0;
    static inline const char* ProfileName = "Auto";

    struct Expedition {
        int number = 0, spot = 0;
        std::string result; // cleared, defeated, left
        int rooms = 0;      // rooms entered
        double gameSeconds = 0.0;
        float hpLeft = 0.0f, maxHp = 0.0f;
        std::map<int, int> loot; // item id -> count brought home (before any doubling)
        std::string Line() const;
    };

    CampaignPlayer() : Nuvio::StaticInstance<CampaignPlayer>("CampaignPlayer") {}

    // Starts playing from whatever screen is shown; `expeditions` caps the run, `seed` gives the
    // expeditions their seeds (seed + number) and the auto player's choices.
    void Start(int expeditions, std::uint64_t seed);
    bool Done() const { return _done; }
    // Why it stopped: "ending" (the last spot cleared), "limit", "stuck: <top window>".
    const std::string& StopReason() const { return _stopReason; }
    const std::vector<Expedition>& Expeditions() const { return _expeditions; }
    int SpotsCleared() const;

protected:
    void OnDestroy() override;

private:
    // The next of the seven levels the policy raises, or "" when none can be afforded:
    // the lowest level first, ties in the order of LevelUpOrder.
    std::string NextLevelUp() const;
    // The next mastery the policy learns, or "" when none is allowed now: the lowest level first,
    // ties in the order of MasteryOrder.
    std::string NextMastery() const;
    // The spot of the next expedition: the first one not cleared yet, unless the level the
    // level-ups would raise next is short of an ore or food that an earlier spot gives (then that
    // spot, where the item is common if it can be).
    int ChooseSpot() const;

    Engine::Routine Loop();
    Engine::Routine VillageVisit();
    // The pause after a press: the window answers, and any tutorial or popup is read.
    Engine::Routine AfterPress();
    // Presses what a window that interrupts play asks for; true when it pressed something.
    bool AnswerWindows();
    bool InterruptOpen() const;
    void OnStateChange(BattleState previous, BattleState next);
    void NoteLeave();
    void Stop(std::string reason);

    // The tables the policy reads, loaded once for the run.
    std::vector<LevelUpTrack> _tracks;
    std::unique_ptr<MasteryTree> _masteryTree;
    Engine::Subscription _stateSub;
    std::function<void()> _previousLeave;
    Engine::RoutineHandle _loop, _visit;
    std::vector<Expedition> _expeditions;
    Expedition _current;
    bool _inExpedition = false, _cleared = false, _defeated = false;
    double _startedAt = 0.0, _lastProgressAt = 0.0;
    int _limit = 0;
    std::uint64_t _seed = 0;
    bool _done = false;
    std::string _stopReason;
};

} // namespace Korvane
