// A new profile (20000 coins, 600 ore, 600 food) over a throw-away assets folder, for the mastery
// tree and the level tracks: write the tables a test needs, then read them.
#pragma once
#include <map>
#include <string>

#include "SaveFixture.h"
#include "TempAssets.h"
#include "engine/ui/Localization.h"
#include "save/GameSave.h"

class ProgressionFixture : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        ASSERT_TRUE(Korvane::GameSave::CreateNewProfile("Mina"));
        ASSERT_TRUE(Korvane::GameSave::ChooseProfile("Mina"));
        ASSERT_TRUE(Korvane::GameSave::LoadCurrentUserPlayData());
        ASSERT_NE(Korvane::GameSave::CurrentPlayData, nullptr);
    }
    static Korvane::UserPlayData& Data() { return *Korvane::GameSave::CurrentPlayData; }
    static std::string StoredRecord() { return Stored(Profile("Mina").GetPlayDataFileName()); }
    static std::shared_ptr<Korvane::UserPlayData> Reloaded() {
        return Korvane::GameSave::LoadUserPlayData(Profile("Mina").GetPlayDataFileName());
    }
    static std::map<int, int> Items(const Korvane::UserPlayData& d) {
        std::map<int, int> out;
        for (const auto& [id, count] : d.inventory.items) out[id] = count;
        return out;
    }
    bool Said(const std::string& key) const { return log.Contains(Engine::Localization::Get(key)); }

    TempAssets assets;
};
