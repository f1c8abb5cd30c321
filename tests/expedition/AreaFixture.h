// Small spots of our own for the area tests: a room table and graphs written into a throw-away
// assets folder, an area map over a play data's record, and the battle controller that rooms start in.
#pragma once
#include <string>
#include <vector>

#include "TempAssets.h"
#include "battle/BattleController.h"
#include "engine/Random.h"
#include "expedition/AreaMap.h"
#include "harness/FrameworkFixture.h"
#include "save/UserPlayData.h"

class AreaFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        battle = Korvane::BattleController::CreateInstance();
        battle->OnBattleStateChange.Subscribe([this](auto, auto next) {
            if (next == Korvane::BattleController::BattleState::Ready) ++roomsStarted;
        });
        WriteRooms(9, 6);
    }

    // Rows 1..count, each with an enemy and an elite.
    void WriteRooms(int spot, int count) {
        std::string csv = "roomId,npcList,eliteList,balanceId,rewardBalanceId\n";
        for (int r = 1; r <= count; ++r) csv += std::to_string(r) + ",\"[101]\",\"[111]\",101,101\n";
        assets.Write("Data/Spot_" + std::to_string(spot) + ".csv", csv);
    }

    // Diamond: 0 start -> 1, 2; 1 -> 3; 2 -> 3 (Random); 3 -> 4 boss.
    static std::string Diamond(const std::string& kind2 = "Random") {
        return R"({"nodes": [
  {"id": 0, "type": "StageNode_Start", "position": [0, 0], "next": [1, 2]},
  {"id": 1, "type": "StageNode_Default", "roomType": "Battle", "position": [300, 100], "next": [3]},
  {"id": 2, "type": "StageNode_Default", "roomType": ")" + kind2 + R"(", "position": [300, -100], "next": [3]},
  {"id": 3, "type": "StageNode_Default", "roomType": "Bonfire", "position": [600, 0], "next": [4]},
  {"id": 4, "type": "StageNode_End", "roomType": "Boss", "position": [900, 0]}
]})";
    }

    Korvane::AreaMap::Context Context() {
        Korvane::AreaMap::Context context;
        context.areaSave = &playData.spotArea;
        context.savePlayData = [this] { ++saves; };
        context.record.clearedArea = &clearedArea;
        context.record.lastSelectedArea = &lastSelectedArea;
        context.random = &random;
        return context;
    }

    std::vector<int> Ids(const std::vector<Korvane::AreaSpot*>& spots) {
        std::vector<int> ids;
        for (auto* spot : spots) ids.push_back(spot->NodeId());
        return ids;
    }

    TempAssets assets;
    Korvane::UserPlayData playData;
    std::vector<int> clearedArea;
    int lastSelectedArea = -1;
    int saves = 0;
    int roomsStarted = 0;
    Engine::Random random{7};
    Korvane::BattleController* battle = nullptr;
};
