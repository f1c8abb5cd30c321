/*
 * Fills the room list, scenery set and music names from the spot row already held, so GetRoomInfo
 * finds nothing until InitBattle has run.
 */
#include "battle/BattleInfo.h"

#include "data/DataManager.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Korvane {

bool BattleInfo::InitBattle() {
    DataManager* data = DataManager::CreateInstance();
    _spotRoomInfos = data->GetSpotRoomData(spotData.id);
    roomEnvSet = spotData.rooms;
    _bgm = spotData.BGM;
    _chestBgm = ChestMusic;
    // Scenery and music are already set here, so a false return leaves only the room list empty.
    if (_spotRoomInfos.empty()) {
        Engine::Log::Error(Engine::TextFormat::Of("스팟 {0}의 방 정보가 없습니다.", spotData.id));
        return false;
    }
    return true;
}

const SpotRoom* BattleInfo::GetRoomInfo(int roomNum) const {
    for (const SpotRoom& room : _spotRoomInfos)
        if (room.roomId == roomNum) return &room;
    return nullptr;
}

} // namespace Korvane
