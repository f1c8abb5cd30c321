// One expedition's spot: the spot row, its room reward list, the room table and the music.
#pragma once
#include <string>
#include <vector>

#include "data/RoomTypeRewardList.h"
#include "data/SpotData.h"
#include "data/SpotRoom.h"

namespace Korvane {

class BattleInfo {
public:
    BattleInfo() = default;
    BattleInfo(const SpotData& spot, const RoomTypeRewardList& rewards) : spotData(spot), spotRewardData(rewards) {}

    SpotData spotData;
    RoomTypeRewardList spotRewardData;
    std::string roomEnvSet; // the spot's scenery set

    // Reads the room list "Data/Spot_{0}" of the spot and names its music; false (logged) when the
    // room table is missing or empty.
    bool InitBattle();
    // The first room whose roomId is roomNum, or null.
    const SpotRoom* GetRoomInfo(int roomNum) const;

    const std::vector<SpotRoom>& SpotRoomInfos() const { return _spotRoomInfos; }
    int MaxRoomCount() const { return static_cast<int>(_spotRoomInfos.size()); }
    const std::string& BGM() const { return _bgm; }
    const std::string& ChestBGM() const { return _chestBgm; }

    static constexpr const char* ChestMusic = "Sound/BGM/Chest";

private:
    std::vector<SpotRoom> _spotRoomInfos;
    std::string _bgm;
    std::string _chestBgm;
};

} // namespace Korvane
