#include "expedition/WorldMapSpotEntry.h"

#include <memory>

#include "battle/BattleController.h"
#include "battle/BattleInfo.h"
#include "battle/BattleSave.h"
#include "data/DataManager.h"
#include "data/RoomTypeRewardListData.h"
#include "data/SpotListData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Localization.h"
#include "expedition/AreaMap.h"
#include "framework/ui/PopupUI.h"

namespace Korvane {

namespace {
const SpotData* FindSpot(int spotId) {
    SpotListData* list = DataManager::Instance ? DataManager::Instance->GetSpotListData() : nullptr;
    return list ? list->GetSpotData(spotId) : nullptr;
}

void Refuse(const std::string& reason) {
    Engine::Log::Error(reason);
    Nuvio::PopupUI::Show(Nuvio::PopupUI::PopupType::OK, Engine::Localization::Get(WorldMapSpotEntry::BrokenSpotKey));
}
} // namespace

std::string WorldMapSpotEntry::CheckSpot(int spotId) {
    if (!FindSpot(spotId)) return NoSpotDataError;
    // A dry build: no save, its own stream, so checking draws nothing from the rules.
    Engine::Random own(static_cast<std::uint64_t>(spotId));
    AreaMap::Context context;
    context.random = &own;
    AreaMap probe(context);
    if (!probe.LoadArea(spotId)) return probe.LastError();
    return {};
}

bool WorldMapSpotEntry::Enter(int spotId, std::shared_ptr<BattleSave> resume, std::optional<std::uint64_t> seed) {
    auto* battle = BattleController::Instance;
    if (_entering || !battle || battle->NowPlaying()) return false;
    _entering = true;
    struct Reset {
        ~Reset() { _entering = false; }
    } reset;
    const std::string problem = CheckSpot(spotId);
    if (!problem.empty()) {
        Refuse(problem);
        return false;
    }
    auto rewards = RoomTypeRewardListData::Load();
    const RoomTypeRewardList* list = rewards ? rewards->GetSpotRewardList(spotId) : nullptr;
    if (!list) {
        Refuse("Data/RoomTypeRewardList: no reward list for the spot");
        return false;
    }
    if (resume) {
        seed = resume->seed;
        // The record keeps the loot's counts; the spot's resource ids come from the spot again.
        BattleInventory loot(*FindSpot(spotId));
        loot.items = resume->battleInventory.items;
        resume->battleInventory = loot;
    }
    battle->EnterBattle(std::make_shared<BattleInfo>(*FindSpot(spotId), *list), std::move(resume), seed);
    return true;
}

} // namespace Korvane
