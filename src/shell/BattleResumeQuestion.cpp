#include "shell/BattleResumeQuestion.h"

#include <string>

#include "battle/BattleResumeStore.h"
#include "engine/Log.h"
#include "expedition/WorldMapSpotEntry.h"
#include "framework/ui/PopupUI.h"
#include "save/GameSave.h"
#include "save/UserPlayData.h"
#include "shell/ShellPopups.h"

namespace Korvane {

bool BattleResumeQuestion::Ask() {
    std::string problem;
    std::shared_ptr<BattleSave> record = BattleResumeStore::Load(&problem);
    if (!record) {
        if (problem.empty()) return false;
        BattleResumeStore::ClearSaveData();
        ShellPopups().ShowOk(BrokenKey);
        return true;
    }
    // The loot was paid in a save that the game stopped before the record went: playing it again
    // would count its rooms and missions a second time.
    const UserPlayData* player = GameSave::CurrentPlayData.get();
    if (player && record->startPlayDate != 0 && static_cast<unsigned>(player->playDate) > record->startPlayDate) {
        Engine::Log::Warning("이미 지급된 원정 기록이라 이어하지 않고 지웁니다.");
        BattleResumeStore::ClearSaveData();
        return false;
    }
    using Nuvio::PopupUI;
    auto* popup = PopupUI::Show(PopupUI::PopupType::Yes_No, ShellPopups::Text(ContinueKey),
                                [record](PopupUI::PopupUIResult r) { Answer(r == PopupUI::PopupUIResult::Yes, record); });
    if (!popup) Engine::Log::Error("이어하기를 물을 팝업이 없어 탐험 기록을 다음 시작까지 둡니다.");
    return popup != nullptr;
}

void BattleResumeQuestion::Answer(bool yes, std::shared_ptr<BattleSave> record) {
    if (!yes || !record) {
        BattleResumeStore::ClearSaveData();
        return;
    }
    const int spot = record->spotID;
    // A spot the game can no longer play refuses with its own popup; the record then goes.
    if (!WorldMapSpotEntry::Enter(spot, std::move(record))) BattleResumeStore::ClearSaveData();
}

} // namespace Korvane
