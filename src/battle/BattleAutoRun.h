// Plays rooms of a spot with no window and the board's auto mode, for the headless runs, the
// determinism tests and the benchmarks: one room (a fight), or the whole spot room by room, each
// summed up in one line. Without an area map the rooms follow the room table in order and each
// room's kind is drawn from the rules stream (the last room is the boss).
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/RoomType.h"

namespace Korvane {

class BattleController;
class BattleSave;
class PuzzleBoard;

class BattleAutoRun {
public:
    struct RoomResult {
        int room = 0;
        RoomType kind = RoomType::Battle;
        std::string result; // Clear, Skip, GameOver, Timeout
        double gameSeconds = 0.0;
        float hpLeft = 0.0f, maxHp = 0.0f;
        float dealt = 0.0f, taken = 0.0f;
        int launched = 0, cancelled = 0, fevers = 0, rebirths = 0;
        std::int64_t frames = 0;
        std::string Line() const;
    };

    // Longest a room may take before it is called off (game seconds).
    static constexpr double RoomTimeLimit = 900.0;

    // Builds the battle and its board (needs the pool and timer managers) and enters the spot,
    // or (resume) goes on from a resume record, its board rebuilt from the record.
    // False (logged) when the spot does not exist.
    bool Enter(int spotId, std::uint64_t seed, std::shared_ptr<BattleSave> resume = nullptr);
    // Plays room `room` (the next one when 0) of `kind`, and returns to the map afterwards.
    RoomResult PlayRoom(RoomType kind, int room = 0);
    // The whole spot: lines per room and a final one. `route` gives the kind of each room in turn
    // (the area map's path); without it the rooms follow the room table, kinds drawn as DrawKind.
    std::vector<std::string> PlaySpot(const std::vector<RoomType>& route = {});
    void Leave();

    // The kind of room `room` when no area map chooses (the last room is the boss).
    RoomType DrawKind(int room) const;
    BattleController* Battle() const { return _battle; }
    PuzzleBoard* Board() const { return _board; }
    int MaxRoom() const;

private:
    // One frame of a room; false once the room has ended (back on the map, spot clear, defeat, timeout).
    bool StepFrame(RoomResult& result, double start);
    bool _rebirthWanted = false;
    BattleController* _battle = nullptr;
    PuzzleBoard* _board = nullptr;
    int _spotId = 0;
};

} // namespace Korvane
