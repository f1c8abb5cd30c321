// Setting out from the world map: checks that the spot can be played (its row, its room table, a
// sound stage graph), then hands a new BattleInfo to the battle controller. A refused spot gets a
// popup and changes nothing; a second entry while one is under way is ignored.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Korvane {

class BattleSave;

class WorldMapSpotEntry {
public:
    static constexpr const char* NoSpotDataError = "스팟 정보 (SpotData)가 없습니다.";
    static constexpr const char* BrokenSpotKey = "UI/WorldMap/SpotBroken";

    // Empty when the spot can be played; otherwise the logged reason.
    static std::string CheckSpot(int spotId);
    // True when the expedition was entered; with a resume record it goes on from that record
    // (its spot, its seed, the room or map it was saved at). A new expedition takes `seed` when
    // one is given (typed by the player), else a seed of its own.
    static bool Enter(int spotId, std::shared_ptr<BattleSave> resume = nullptr,
                      std::optional<std::uint64_t> seed = std::nullopt);

private:
    static inline bool _entering = false;
};

} // namespace Korvane
