/*
 * Carries out the title screen's profile actions through GameSave and reports refusals as popups
 * through the presenter. The profile list and the current play data are GameSave's shared state,
 * so a method here acts on whatever the calls before it left current. Choose, and a confirmed
 * delete that succeeds, reload the play data at once because Start works on it.
 */
#include "save/ProfileActions.h"

#include <algorithm>

#include "save/FileTime.h"
#include "save/GameSave.h"
#include "save/PopupKeys.h"
#include "save/SaveStatus.h"

namespace Korvane::Save {

bool ProfileActions::Refresh() {
    GameSave::LoadCurrentUserPlayData();
    return GameSave::HasCurrentProfile();
}

void ProfileActions::ShowSaveNotices() {
    SaveStatus::CollectStoreNotices();
    for (const auto& notice : SaveStatus::TakeNotices()) _popups.ShowOk(notice.key, {notice.arg});
}

bool ProfileActions::Start() {
    if (!GameSave::CurrentPlayData) {
        _popups.ShowOk(PopupKeys::SaveFileError);
        return false;
    }
    UserPlayData& playData = *GameSave::CurrentPlayData;
    // Kept so that a failed save can be undone in memory: a profile at openingSpot goes to 1 and
    // back.
    const int progressBefore = playData.spotProgress;
    if (playData.spotProgress == UserPlayData::openingSpot) playData.spotProgress = 1;
    if (GameSave::SaveCurrentUserPlayData()) return true;
    // Starting on progress the store did not keep would be lost at the next start.
    playData.spotProgress = progressBefore;
    _popups.ShowOk(PopupKeys::SaveWriteFail);
    return false;
}

ProfileActions::CreateResult ProfileActions::Create(const std::string& typedName, const std::string& invalidNameKey) {
    if (typedName.empty()) return CreateResult::Ignored;
    const auto name = GameSave::ValidProfileName(typedName);
    // The name that ValidProfileName returned, not the typed text, is looked up here and then
    // created and chosen.
    if (!name || GameSave::UserProfile.profiles.ContainsKey(*name)) {
        _popups.ShowOk(invalidNameKey);
        return CreateResult::InvalidName;
    }
    if (!GameSave::CreateNewProfile(*name)) {
        _popups.ShowOk(PopupKeys::ProfileSaveFail);
        return CreateResult::SaveFailed;
    }
    Choose(*name);
    return CreateResult::Created;
}

bool ProfileActions::Choose(const std::string& name) {
    if (!GameSave::ChooseProfile(name)) return false;
    GameSave::LoadCurrentUserPlayData();
    return true;
}

void ProfileActions::AskDelete(const std::string& name, std::function<void(bool)> done) {
    // The callback holds its own copies of the name and done, because the answer may come after
    // AskDelete has returned.
    _popups.ShowYesNo(PopupKeys::DeleteProfile, {name}, [name, done = std::move(done)](bool yes) {
        // A No and a failed delete both reach done as false.
        const bool deleted = yes && GameSave::DeleteProfile(name);
        if (deleted) GameSave::LoadCurrentUserPlayData();
        if (done) done(deleted);
    });
}

int ProfileActions::ProgressSpotId(const ProfileInfo& info) {
    return std::max(info.spotProgress, 1);
}

std::vector<ProfileActions::ProfileRow> ProfileActions::Rows() {
    std::vector<ProfileRow> rows;
    for (const auto& [name, info] : GameSave::UserProfile.profiles)
        rows.push_back({name, FileTime::ToShortLocalDate(info.lastPlayDate), info.playDate, ProgressSpotId(info),
                        info.damaged});
    return rows;
}

} // namespace Korvane::Save
