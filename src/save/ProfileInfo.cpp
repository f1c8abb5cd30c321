/*
 * Derives the store keys of a profile's records from one number, turns a play data key back into a
 * summary, and lists the fields that are stored. Building and parsing must stay exact inverses,
 * since the parser checks itself by building the key again.
 */
#include "save/ProfileInfo.h"

#include <charconv>
#include <limits>

namespace Korvane {

// A nonzero createdOrder wins even when createdDate is set: order 7 gives "GamePlay_7". Changing
// the number cuts the profile off from its existing records.
std::string ProfileInfo::FileNumber() const {
    return createdOrder != 0 ? std::to_string(createdOrder) : std::to_string(createdDate);
}

std::string ProfileInfo::GetPlayDataFileName() const { return "GamePlay_" + FileNumber(); }
std::string ProfileInfo::GetBattleDataFileName() const { return "BattleSave_" + FileNumber(); }
std::string ProfileInfo::GetRunHistoryFileName() const { return "RunHistory_" + FileNumber(); }
std::string ProfileInfo::GetReplayFilePrefix() const { return "Replay_" + FileNumber() + "_"; }

std::optional<ProfileInfo> ProfileInfo::FromPlayDataFileName(std::string_view key) {
    constexpr std::string_view prefix = "GamePlay_";
    if (!key.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = key.substr(prefix.size());
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Digits must fill the rest of the key: "12a" stops at the a, an empty rest and a number
    // beyond 64 bits give an error.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 0) return std::nullopt;
    ProfileInfo info;
    // Small numbers are the older order naming; creation times are far beyond 32 bits.
    if (number != 0 && number <= std::numeric_limits<std::int32_t>::max()) info.createdOrder = static_cast<std::int32_t>(number);
    else info.createdDate = number;
    // "GamePlay_007" parses as 7 and builds "GamePlay_7", so it is refused.
    if (info.GetPlayDataFileName() != key) return std::nullopt; // "+1", leading zeros
    return info;
}

const Engine::FieldList<ProfileInfo>& ProfileInfo::Fields() {
    static const auto list = Engine::FieldList<ProfileInfo>()
                                 .Add("createdOrder", &ProfileInfo::createdOrder)
                                 .Add("playDate", &ProfileInfo::playDate)
                                 .Add("spotProgress", &ProfileInfo::spotProgress)
                                 .Add("lastPlayDate", &ProfileInfo::lastPlayDate)
                                 .Add("createdDate", &ProfileInfo::createdDate);
    return list;
}

} // namespace Korvane
