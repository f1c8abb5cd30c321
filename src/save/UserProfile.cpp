#include "save/UserProfile.h"

#include "save/FileTime.h"
#include "save/GameSave.h"

namespace Korvane {

bool UserProfile::AddNewProfile(const std::string& name) {
    if (profiles.ContainsKey(name)) return false;
    ProfileInfo info;
    info.createdDate = Save::FileTime::UtcNow();
    info.lastPlayDate = info.createdDate;
    profiles.Add(name, info);
    return true;
}

std::vector<std::string> UserProfile::Validate() {
    std::vector<std::string> damaged;
    for (auto& [name, info] : profiles) {
        std::string error;
        GameSave::LoadUserPlayData(info.GetPlayDataFileName(), &error);
        info.damaged = !error.empty();
        if (info.damaged) damaged.push_back(name);
    }
    return damaged;
}

const Engine::FieldList<UserProfile>& UserProfile::Fields() {
    static const auto list = Engine::FieldList<UserProfile>()
                                 .Add("profiles", &UserProfile::profiles)
                                 .Add("lastPlayedProfile", &UserProfile::lastPlayedProfile);
    return list;
}

} // namespace Korvane
