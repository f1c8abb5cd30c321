// One profile's summary in the profile list, and the store keys of its records.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/FieldList.h"

namespace Korvane {

class ProfileInfo {
public:
    std::int32_t createdOrder = 0;  // the older way of naming the files; only read, never set
    std::uint32_t playDate = 0;
    std::int32_t spotProgress = 0;
    std::int64_t lastPlayDate = 0;  // file time; 0 = never
    std::int64_t createdDate = 0;   // file time; 0 = must be migrated
    // Set while the profile's play data does not parse; not written.
    bool damaged = false;

    // "GamePlay_{0}" and "BattleSave_{0}" with createdOrder, or createdDate when createdOrder is 0.
    std::string GetPlayDataFileName() const;
    std::string GetBattleDataFileName() const;
    // "RunHistory_{0}", and the start of its replays' keys "Replay_{0}_".
    std::string GetRunHistoryFileName() const;
    std::string GetReplayFilePrefix() const;

    // The summary whose play data key is `key` (the other fields 0), or none for any other key.
    static std::optional<ProfileInfo> FromPlayDataFileName(std::string_view key);

    static const Engine::FieldList<ProfileInfo>& Fields();

private:
    std::string FileNumber() const;
};

} // namespace Korvane
