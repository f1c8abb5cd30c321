/*
 * Keeps one entry per profile name, gives each new one a creation date of its own, and flags the
 * profiles whose play data cannot be read. AddNewProfile takes its date from UniqueCreatedDate
 * before the entry is inserted, so the new profile is not compared with itself.
 */
#include "save/UserProfile.h"

#include "save/FileTime.h"
#include "save/GameSave.h"

namespace Korvane {

bool UserProfile::AddNewProfile(const std::string& name) {
    if (profiles.ContainsKey(name)) return false;
    ProfileInfo info;
    info.createdDate = UniqueCreatedDate();
    info.lastPlayDate = info.createdDate;
    profiles.Add(name, info);
    return true;
}

std::int64_t UserProfile::UniqueCreatedDate() const {
    std::int64_t date = Save::FileTime::UtcNow();
    auto taken = [&](std::int64_t d) {
        // Entries with a nonzero createdOrder never clash; if 500 and 501 are taken at time 500,
        // the loop ends at 502.
        for (const auto& [name, info] : profiles)
            if (info.createdOrder == 0 && info.createdDate == d) return true;
        return false;
    };
    while (taken(date)) ++date;
    return date;
}

std::vector<std::string> UserProfile::Validate() {
    std::vector<std::string> damaged;
    for (auto& [name, info] : profiles) {
        std::string error;
        // The flag is set both ways, so a profile that reads again loses it.
        info.damaged = !GameSave::PlayDataReads(info.GetPlayDataFileName(), error);
        if (info.damaged) damaged.push_back(name);
    }
    return damaged;
}

const std::vector<Save::RecordMigration>& UserProfile::Migrations() {
    static const std::vector<Save::RecordMigration> steps = {&Save::RecordFormat::Unchanged};
    return steps;
}

const Engine::FieldList<UserProfile>& UserProfile::Fields() {
    static const auto list = Engine::FieldList<UserProfile>()
                                 .Add("profiles", &UserProfile::profiles)
                                 .Add("lastPlayedProfile", &UserProfile::lastPlayedProfile);
    return list;
}

} // namespace Korvane
