// Plays an expedition's replay in the running game: on a store of its own (the player's saves
// are never touched), from the play data and resume record it started from, in its language and
// text size, with its seed and clock, feeding its recorded input frame by frame. When its
// expedition ends the end is compared with the recorded one; the back key stops it early. Then
// the player's store, play data, language and seed come back as they were.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/InputPlayback.h"
#include "engine/Preferences.h"
#include "engine/ui/Widget.h"
#include "save/ExpeditionReplay.h"

namespace Korvane {

class UserPlayData;

class ReplaySession {
public:
    // Frames a replay may run past its recorded end before it is called lost.
    static constexpr std::int64_t EndGrace = 600;

    struct Outcome {
        bool matched = false;  // ended as recorded
        bool stopped = false;  // the player stopped it
        std::string problem;   // why it did not match (differences, or no end reached)
        Save::RunRecord replayed;
    };

    // Starts `replay` from the next frame. False (logged) when one plays already or no game runs.
    static bool Start(Save::ExpeditionReplay replay, std::function<void(const Outcome&)> onEnded);
    // Reads the text first; a damaged or cut-short one is refused with a logged error.
    static bool StartText(const std::string& text, std::function<void(const Outcome&)> onEnded);
    static bool Playing() { return _current != nullptr; }
    // Ends a replay still playing when the program ends: the player's store and play data come
    // back first, so what the program saves at its end goes to the player's own store.
    static void Drop();

    ~ReplaySession();

private:
    ReplaySession(Save::ExpeditionReplay replay, std::function<void(const Outcome&)> onEnded);
    void Enter();
    void OnFrame();
    void OnEnded(const Save::RunRecord& run);
    void Finish();
    void GiveBack();

    static inline std::unique_ptr<ReplaySession> _current;

    Save::ExpeditionReplay _replay;
    std::function<void(const Outcome&)> _onEnded;
    Engine::InputPlayback _playback;
    Engine::Subscription _frameSub;
    Outcome _outcome;
    Engine::Widget* _banner = nullptr;
    bool _ended = false;
    bool _leaving = false;
    // What the player had, given back at the end.
    std::unique_ptr<Engine::IPreferenceBackend> _playerStore;
    std::shared_ptr<UserPlayData> _playerData;
    std::string _language;
    bool _largeText = false;
    std::optional<std::uint64_t> _givenSeed;
    double _time = 0.0;
    std::int64_t _frame = 0;
};

} // namespace Korvane
