#include "save/GameSave.h"

#include <algorithm>

#include "engine/CloudStore.h"
#include "engine/Preferences.h"
#include "save/DamagedProfileList.h"
#include "save/FileTime.h"
#include "save/ProfileName.h"
#include "save/SaveStatus.h"

namespace Korvane {

using Engine::Log;

struct GameSave::CloudRecord {
    std::string name;
    ProfileInfo profile;
    UserPlayData playData;
};

ProfileInfo* GameSave::CurrentUserProfile() {
    ProfileInfo* profile = UserProfile.profiles.Find(UserProfile.lastPlayedProfile);
    if (!profile) Log::Error("존재하지 않는 프로필 이름입니다 : " + UserProfile.lastPlayedProfile);
    return profile;
}

bool GameSave::HasCurrentProfile() { return UserProfile.profiles.ContainsKey(UserProfile.lastPlayedProfile); }

std::optional<std::string> GameSave::LoadLocalString(std::string_view fileName) {
    std::optional<std::string> text;
    ReadRecord(fileName, text);
    return text;
}

Engine::PreferenceRead GameSave::ReadRecord(std::string_view fileName, std::optional<std::string>& text) {
    auto& backend = Engine::Preferences::Backend();
    std::string value;
    const auto read = backend.Read(fileName, value);
    if (read == Engine::PreferenceRead::Value) text = std::move(value);
    else if (read == Engine::PreferenceRead::Absent && backend.ReadsAbsentAsEmpty()) text = std::string();
    else text.reset();
    return read;
}

bool GameSave::SaveToLocal(std::string_view fileName, std::string_view saveString) {
    if (Engine::Preferences::Backend().Set(fileName, saveString)) return true;
    Log::Error("could not write the save record " + std::string(fileName));
    return false;
}

std::optional<std::string> GameSave::Accepted(Save::ReadBackResult proof) {
    using Outcome = Save::ReadBackResult::Outcome;
    if (proof.outcome == Outcome::DoesNotRead) {
        Log::Error("a record written as text does not read back: " + proof.error);
        return std::nullopt;
    }
    if (proof.outcome == Outcome::ReadsDifferently) {
        Log::Error("a record does not read back as it was written: " + proof.text);
        return std::nullopt;
    }
    return std::move(proof.text);
}

void GameSave::DeleteLocalSave(std::string_view fileName) { Engine::Preferences::Backend().Delete(fileName); }

bool GameSave::LoadProfile() {
    Save::SaveStatus::CollectStoreNotices();
    std::optional<std::string> text;
    if (ReadRecord(Korvane::UserProfile::SaveFileName, text) == Engine::PreferenceRead::Damaged) {
        // The store keeps the unreadable value aside before anything replaces it.
        Log::Error("the profile list cannot be read; listing the profiles again from their records");
        RecoverProfiles({}, true);
        return false;
    }
    std::string error;
    auto list = LoadFromJson<Korvane::UserProfile>(text, error);
    if (!list) {
        // Keep the damaged list where nothing overwrites it; its play data records are untouched.
        Log::Error("the profile list does not parse (" + error + ")");
        RecoverProfiles(*text, KeepDamagedList(*text));
        return false;
    }
    UserProfile = std::move(*list);
    ClearUnknownLastPlayed();
    // Only a list that was stored speaks for the records (with none, they may be all that is left).
    if (text && !text->empty()) ForgetCutShortCreations();
    return true;
}

// A record no profile of a sound list names, exactly as a new profile first writes it, is what a
// creation the store could not finish (a full disk) left behind: it goes with the next list
// written, before a later list recovery could show it as a profile. Records with any progress
// are never touched.
void GameSave::ForgetCutShortCreations() {
    for (const std::string& key : Engine::Preferences::Backend().Keys()) {
        if (!ProfileInfo::FromPlayDataFileName(key) || IsNamedByAProfile(key)) continue;
        const auto text = LoadLocalString(key);
        if (!text || !IsUntouchedStart(*text)) continue;
        Log::Warning("the record " + key + " belongs to no profile and was never played; it goes with the next list");
        _pendingDeletes.push_back(key);
    }
}

UserPlayData GameSave::StartingPlayData() {
    UserPlayData playData;
    playData.IncreaseItem(Inventory::Item_Coin, 20000, true);
    playData.IncreaseItem(Inventory::Item_Stone, 600, true);
    playData.IncreaseItem(Inventory::Item_Grape, 600, true);
    return playData;
}

// A record exactly as a new profile first writes it holds no progress.
bool GameSave::IsUntouchedStart(std::string_view storedText) {
    static const std::string untouched = [] {
        UserPlayData start = StartingPlayData();
        start.OnPrevSave();
        return ToStoredText(start);
    }();
    return storedText == untouched;
}

// Every play data record that still reads becomes a profile again, so none is stranded; the
// records themselves are left as they are.
void GameSave::RecoverProfiles(std::string_view damagedList, bool writeList) {
    UserProfile = Korvane::UserProfile();
    const auto knownNames = Save::DamagedProfileList::NamesByPlayDataKey(damagedList);
    std::vector<std::string> keys = Engine::Preferences::Backend().Keys();
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) {
        auto info = ProfileInfo::FromPlayDataFileName(key);
        if (!info) continue;
        std::string error;
        const auto playData = LoadUserPlayData(key, &error);
        if (!playData) continue;
        info->playDate = playData->playDate;
        info->spotProgress = playData->spotProgress;
        const auto known = knownNames.find(key);
        const bool keepsName = known != knownNames.end() && ValidProfileName(known->second) == known->second &&
                               !UserProfile.profiles.ContainsKey(known->second);
        const std::string name = keepsName ? known->second : RecoveredProfileName();
        UserProfile.profiles.Add(name, *info);
        Log::Warning("recovered the profile '" + name + "' from " + key);
    }
    Save::SaveStatus::MarkProfileListRecovered(static_cast<int>(UserProfile.profiles.Count()));
    // The list is written only once the damaged one is kept aside (the device store keeps an
    // unreadable value aside itself).
    if (writeList && UserProfile.profiles.Count() > 0) SaveProfile();
}

// An older damaged copy may still hold names nobody has read yet: it is never written over.
bool GameSave::KeepDamagedList(const std::string& text) {
    std::string key = DamagedProfileKey;
    for (int n = 2;; ++n) {
        const auto kept = LoadLocalString(key);
        if (!kept || kept->empty() || *kept == text) break;
        key = DamagedProfileKey + "_" + std::to_string(n);
    }
    Log::Error("the damaged profile list is kept as " + key);
    return SaveToLocal(key, text);
}

std::string GameSave::RecoveredProfileName() {
    for (int n = 1;; ++n) {
        std::string name = "복구된 프로필 " + std::to_string(n);
        if (!UserProfile.profiles.ContainsKey(name)) return name;
    }
}

void GameSave::ClearUnknownLastPlayed() {
    if (UserProfile.lastPlayedProfile.empty() || HasCurrentProfile()) return;
    Log::Warning("the last played profile '" + UserProfile.lastPlayedProfile + "' is not in the list; none is chosen");
    UserProfile.lastPlayedProfile.clear();
}

bool GameSave::SaveProfile() {
    UserProfile.Validate();
    if (!SaveToJson(Korvane::UserProfile::SaveFileName, UserProfile)) return false;
    return DeletePendingKeys();
}

bool GameSave::DeletePendingKeys() {
    for (const std::string& key : _pendingDeletes)
        if (!IsNamedByAProfile(key)) DeleteLocalSave(key);
    _pendingDeletes.clear();
    return true;
}

// Profiles of the older naming can share keys; a key some profile still names is never deleted.
bool GameSave::IsNamedByAProfile(const std::string& key) {
    for (const auto& [name, info] : UserProfile.profiles)
        if (info.GetPlayDataFileName() == key || info.GetBattleDataFileName() == key ||
            key.starts_with(info.GetRunHistoryFileName()) || key.starts_with(info.GetReplayFilePrefix()))
            return true;
    return false;
}

std::optional<std::string> GameSave::ValidProfileName(std::string_view name) {
    return Save::ProfileName::Normalize(name, MaxProfileNameLength);
}

bool GameSave::CreateNewProfile(std::string_view rawName) {
    const auto name = ValidProfileName(rawName);
    if (!name || !UserProfile.AddNewProfile(*name)) return false;
    ProfileInfo& profile = *UserProfile.profiles.Find(*name);
    UserPlayData playData = StartingPlayData();
    const bool saved = SaveUserPlayData(profile, playData, true) && SaveProfile();
    if (!saved) {
        // A profile the stored list does not name would be lost at exit: undo it whole.
        Log::Error("the new profile could not be saved and is dropped");
        const std::string key = profile.GetPlayDataFileName();
        UserProfile.profiles.Remove(*name);
        // A full disk may refuse the deletion too: the next list written takes the record along
        // (this run, or the next from ForgetCutShortCreations).
        DeleteLocalSave(key);
        _pendingDeletes.push_back(key);
    }
    return saved;
}

std::shared_ptr<UserPlayData> GameSave::LoadUserPlayData(std::string_view playDataFileName, std::string* error) {
    std::optional<std::string> text;
    if (ReadRecord(playDataFileName, text) == Engine::PreferenceRead::Damaged) {
        if (error) *error = "the stored value cannot be read";
        return nullptr;
    }
    if (!text) return nullptr;
    return ParsePlayData(playDataFileName, text, error);
}

bool GameSave::PlayDataReads(std::string_view playDataFileName, std::string& error) {
    std::optional<std::string> text;
    if (ReadRecord(playDataFileName, text) == Engine::PreferenceRead::Damaged) {
        error = "the stored value cannot be read";
        return false;
    }
    if (!text) return true;
    if (const auto known = _readablePlayData.find(playDataFileName); known != _readablePlayData.end() && known->second == *text)
        return true;
    error.clear();
    ParsePlayData(playDataFileName, text, &error);
    return error.empty();
}

std::shared_ptr<UserPlayData> GameSave::ParsePlayData(std::string_view playDataFileName, const std::optional<std::string>& text,
                                                      std::string* error) {
    std::string parseError;
    auto playData = LoadFromJson<UserPlayData>(text, parseError);
    if (!playData) {
        Log::Error("the play data " + std::string(playDataFileName) + " does not parse: " + parseError);
        if (error) *error = parseError;
        return nullptr;
    }
    auto result = std::make_shared<UserPlayData>(std::move(*playData));
    result->OnLoad();
    return result;
}

bool GameSave::LoadCurrentUserPlayData() {
    CurrentPlayData = nullptr;
    if (!HasCurrentProfile()) return true;
    ProfileInfo& profile = *CurrentUserProfile();
    std::string error;
    CurrentPlayData = LoadUserPlayData(profile.GetPlayDataFileName(), &error);
    profile.damaged = !error.empty();
    return error.empty();
}

bool GameSave::SaveUserPlayData(ProfileInfo& profile, UserPlayData& playData, bool /*isNew*/) {
    const ProfileInfo before = profile;
    if (profile.createdDate == 0) {
        profile.createdDate = UserProfile.UniqueCreatedDate();
        profile.createdOrder = 0;
    }
    playData.OnPrevSave();
    if (!SaveToJson(profile.GetPlayDataFileName(), playData)) {
        profile = before;
        return false;
    }
    if (before.createdDate == 0) {
        // Migrated: the record lives under its new name; the resume record moves with it, and
        // the old keys go once the list that names the new ones is written.
        const std::string oldBattleKey = before.GetBattleDataFileName();
        if (auto battle = LoadLocalString(oldBattleKey); battle && !battle->empty()) {
            if (!SaveToLocal(profile.GetBattleDataFileName(), *battle)) {
                profile = before;
                return false;
            }
        }
        _pendingDeletes.push_back(before.GetPlayDataFileName());
        _pendingDeletes.push_back(oldBattleKey);
    }
    profile.playDate = playData.playDate;
    profile.spotProgress = playData.spotProgress;
    profile.lastPlayDate = Save::FileTime::UtcNow();
    profile.damaged = false;
    return true;
}

bool GameSave::SaveCurrentUserPlayData() {
    if (!CurrentPlayData || !HasCurrentProfile()) {
        Log::Error("no current play data to save");
        return false;
    }
    if (!SaveUserPlayData(*CurrentUserProfile(), *CurrentPlayData, false)) return false;
    return SaveProfile();
}

bool GameSave::DeleteProfile(const std::string& name) {
    const ProfileInfo* found = UserProfile.profiles.Find(name);
    if (!found) return false;
    const ProfileInfo removed = *found;
    UserProfile.profiles.Remove(name);
    UserProfile.lastPlayedProfile = UserProfile.profiles.Count() > 0 ? UserProfile.profiles.begin()->first : "";
    // The list goes first: a crash in between leaves unread records, never a profile without data.
    _pendingDeletes.push_back(removed.GetPlayDataFileName());
    _pendingDeletes.push_back(removed.GetBattleDataFileName());
    // Its run history and replays go with it (a damaged history's copy too).
    _pendingDeletes.push_back(removed.GetRunHistoryFileName());
    _pendingDeletes.push_back(removed.GetRunHistoryFileName() + "_Damaged");
    for (const std::string& key : Engine::Preferences::Backend().Keys())
        if (key.starts_with(removed.GetReplayFilePrefix())) _pendingDeletes.push_back(key);
    return SaveProfile();
}

bool GameSave::ChooseProfile(const std::string& name) {
    if (!UserProfile.profiles.ContainsKey(name)) return false;
    UserProfile.lastPlayedProfile = name;
    return SaveProfile();
}

bool GameSave::SaveToCloud(Engine::ICloudStore& cloud) {
    cloud.SetString(Korvane::UserProfile::SaveFileName, ToStoredText(UserProfile));
    for (const auto& [name, profile] : UserProfile.profiles) {
        const std::string key = profile.GetPlayDataFileName();
        std::optional<std::string> text;
        if (ReadRecord(key, text) == Engine::PreferenceRead::Damaged) {
            // The cloud keeps its older copy rather than an empty one.
            Log::Error("the play data of '" + name + "' cannot be read and is not uploaded");
            continue;
        }
        cloud.SetString(key, text.value_or(""));
    }
    return cloud.Synchronize();
}

bool GameSave::ReadCloudRecords(Engine::ICloudStore& cloud, Korvane::UserProfile& cloudList,
                                std::vector<CloudRecord>& records) {
    for (const auto& [name, cloudProfile] : cloudList.profiles) {
        const std::string key = cloudProfile.GetPlayDataFileName();
        const auto text = cloud.GetString(key);
        if (!text || text->empty()) {
            Log::Error("프로필(" + name + ")의 플레이 데이터(" + key + ")파일이 없습니다.");
            continue;
        }
        std::string error;
        auto playData = LoadFromJson<UserPlayData>(text, error);
        if (!playData) {
            Log::Error("the cloud play data " + key + " of '" + name + "' does not parse: " + error);
            return false;
        }
        playData->OnLoad();
        records.push_back(CloudRecord{name, cloudProfile, std::move(*playData)});
    }
    return true;
}

bool GameSave::BackUpReplacedRecords(const std::vector<CloudRecord>& records) {
    for (const CloudRecord& record : records) {
        const ProfileInfo* local = UserProfile.profiles.Find(record.name);
        if (!local) continue;
        const std::string key = local->GetPlayDataFileName();
        const auto text = LoadLocalString(key);
        if (text && !text->empty() && !SaveToLocal(CloudBackupPrefix + key, *text)) return false;
    }
    return true;
}

// A cloud record's old-style or colliding name may be another local profile's key here; the
// record gets a name of its own rather than migrating (and deleting) keys it does not own.
void GameSave::GiveOwnRecordName(CloudRecord& record) {
    const std::string key = record.profile.GetPlayDataFileName();
    bool taken = record.profile.createdDate == 0;
    for (const auto& [name, info] : UserProfile.profiles)
        if (name != record.name && info.GetPlayDataFileName() == key) taken = true;
    if (!taken) return;
    record.profile.createdDate = UserProfile.UniqueCreatedDate();
    record.profile.createdOrder = 0;
}

Save::CloudLoadResult GameSave::LoadFromCloud(Engine::ICloudStore& cloud) {
    using Save::CloudLoadResult;
    const auto listText = cloud.GetString(Korvane::UserProfile::SaveFileName);
    if (!listText || listText->empty()) return CloudLoadResult::NothingLoaded;
    std::string error;
    auto cloudList = LoadFromJson<Korvane::UserProfile>(listText, error);
    if (!cloudList) {
        Log::Error("the cloud profile list does not parse: " + error);
        return CloudLoadResult::Failed;
    }
    std::vector<CloudRecord> records;
    if (!ReadCloudRecords(cloud, *cloudList, records)) return CloudLoadResult::Failed;
    if (records.empty()) return CloudLoadResult::NothingLoaded;
    if (!BackUpReplacedRecords(records)) return CloudLoadResult::Failed;

    bool added = false;
    bool written = true;
    for (CloudRecord& record : records) {
        GiveOwnRecordName(record);
        ProfileInfo* local = UserProfile.profiles.Find(record.name);
        if (local) *local = record.profile;
        else {
            UserProfile.profiles.Add(record.name, record.profile);
            added = true;
        }
        if (!SaveUserPlayData(*UserProfile.profiles.Find(record.name), record.playData, false)) {
            written = false;
            break;
        }
    }
    if (!written || !SaveProfile()) {
        // Back to the list the store holds (the replaced records are in the backups); the old
        // keys that list names must survive.
        _pendingDeletes.clear();
        LoadProfile();
        LoadCurrentUserPlayData();
        return CloudLoadResult::Failed;
    }
    // A resume record belongs to the play data it was taken from: the cloud copy has none, so the
    // device drops the one of every replaced profile rather than resume it over other progress.
    for (const CloudRecord& record : records)
        if (const ProfileInfo* loaded = UserProfile.profiles.Find(record.name)) SaveToLocal(loaded->GetBattleDataFileName(), "");
    LoadCurrentUserPlayData(); // a later save must not write the old progress over the loaded one
    return added ? CloudLoadResult::Merged : CloudLoadResult::Overwritten;
}

void GameSave::Reset() {
    UserProfile = Korvane::UserProfile();
    CurrentPlayData = nullptr;
    _pendingDeletes.clear();
    _readablePlayData.clear();
}

} // namespace Korvane
