// The profile list: profile name -> summary, and the name of the profile last played.
#pragma once
#include <string>
#include <vector>

#include "save/ProfileInfo.h"
#include "save/RecordFormat.h"
#include "save/SaveDictionaryCodec.h"

namespace Korvane {

using ProfileDictionary = Nuvio::SerializedDictionary<std::string, ProfileInfo>;

class UserProfile {
public:
    static inline const std::string SaveFileName = "GameProfile";

    ProfileDictionary profiles;
    std::string lastPlayedProfile; // empty: no profile chosen

    // False when the name is taken. The new profile is created and last played now.
    bool AddNewProfile(const std::string& name);
    // The current time as a file time, moved on past any profile's record name made in the same tick.
    std::int64_t UniqueCreatedDate() const;
    // Parses every profile's play data on its own; damaged ones are logged and flagged, never
    // fatal. Returns the names of the damaged profiles.
    std::vector<std::string> Validate();

    static const Engine::FieldList<UserProfile>& Fields();
    // 1: the version is written (the fields are those of the unversioned lists).
    static constexpr int FormatVersion = 1;
    static const std::vector<Save::RecordMigration>& Migrations();
};

} // namespace Korvane
