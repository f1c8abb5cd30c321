// The save store: the profile list and the current play data, kept as JSON under string keys in
// the preference store, with copies to and from the cloud store.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/FieldList.h"
#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "save/CloudLoadResult.h"
#include "save/ReadBackProof.h"
#include "save/RecordFormat.h"
#include "save/UserPlayData.h"
#include "save/UserProfile.h"

namespace Engine {
class ICloudStore;
}

namespace Korvane {

class GameSave {
public:
    // Longest profile name, in characters (code points).
    static constexpr size_t MaxProfileNameLength = 24;
    // Prefix of the keys that keep a local record a cloud load replaced.
    static inline const std::string CloudBackupPrefix = "CloudBackup_";
    // Key that keeps a profile list that did not parse ("_2", "_3"... for later ones).
    static inline const std::string DamagedProfileKey = "GameProfile_Damaged";

    static inline Korvane::UserProfile UserProfile;
    static inline std::shared_ptr<UserPlayData> CurrentPlayData;

    // The profile named by lastPlayedProfile, or nullptr (logged) when it names none.
    static ProfileInfo* CurrentUserProfile();
    // True when lastPlayedProfile names a profile of the list.
    static bool HasCurrentProfile();

    // None: the key holds no value (the device store reads an absent key as the empty string).
    static std::optional<std::string> LoadLocalString(std::string_view fileName);
    static bool SaveToLocal(std::string_view fileName, std::string_view saveString);
    // Writes the record only in a form that reads back to the same text: one that would not
    // (a value with no JSON form) is refused, logged, and the stored copy stays as it was.
    template <typename T>
    static bool SaveToJson(std::string_view fileName, T& data) {
        const auto text = CheckedStoredText(data);
        if (!text) {
            Engine::Log::Error("the record " + std::string(fileName) + " would not read back as written; the stored copy is kept");
            return false;
        }
        if (!SaveToLocal(fileName, *text)) return false;
        if constexpr (std::is_same_v<T, UserPlayData>) _readablePlayData[std::string(fileName)] = *text;
        return true;
    }
    static void DeleteLocalSave(std::string_view fileName);

    // Both written straight from the fields, the very text their JSON would dump to.
    template <typename T>
    static std::string ToJsonText(T& data) {
        Engine::RecordBeforeWrite(data);
        std::string text;
        Engine::RecordToText(data, text);
        return text;
    }
    // The text the store keeps: the record's JSON, led by its format version where it has one.
    template <typename T>
    static std::string ToStoredText(T& data) {
        if constexpr (Save::HasRecordFormat<T>) {
            // A field of the version's name would take the version's place: the JSON says how.
            if (NamesVersionKey<T>()) {
                Engine::Json json = Save::RecordFormat::Stamp(Engine::SaveRecordToJson(data), T::FormatVersion);
                return json.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
            }
            const std::string body = ToJsonText(data);
            std::string text = "{\"";
            text += Save::RecordFormat::VersionKey;
            text += "\":";
            Engine::JsonWrite::Integer(T::FormatVersion, text);
            if (body.size() > 2) {
                text += ',';
                text.append(body, 1, std::string::npos);
            } else {
                text += '}';
            }
            return text;
        } else {
            return ToJsonText(data);
        }
    }
    // The stored text, once it has been read back and written again to the very same text; none otherwise.
    // Records that allow it are proven field by field, and only the fields whose text changed
    // since the last proof are read back (Save::ReadBackProof).
    template <typename T>
    static std::optional<std::string> CheckedStoredText(T& data) {
        return Accepted(Save::ReadBackProof<T>::FieldWise() ? Save::ReadBackProof<T>::Prove(data) : WholeProof(data));
    }
    // A new default record for none or empty text; none (with `error`) when the text does not parse.
    template <typename T>
    static std::optional<T> LoadFromJson(const std::optional<std::string>& json, std::string& error);

    // False when the stored list is damaged: it is kept as DamagedProfileKey and the profiles are
    // listed again from the play data records that still read (Save::SaveStatus says so).
    static bool LoadProfile();
    static bool SaveProfile();
    // The trimmed name, or none when it is blank, too long, not UTF-8 or has control characters.
    static std::optional<std::string> ValidProfileName(std::string_view name);
    static bool CreateNewProfile(std::string_view name);
    // None when the key holds no value, or (with `error`) when the record does not parse.
    static std::shared_ptr<UserPlayData> LoadUserPlayData(std::string_view playDataFileName, std::string* error = nullptr);
    // False (with `error`) when the stored play data cannot be read or does not parse; true for
    // none. A stored text this run has written itself is known to read and is not parsed again.
    static bool PlayDataReads(std::string_view playDataFileName, std::string& error);
    // False when the current profile's record does not parse (CurrentPlayData is then none).
    static bool LoadCurrentUserPlayData();
    static bool SaveUserPlayData(ProfileInfo& profile, UserPlayData& playData, bool isNew);
    static bool SaveCurrentUserPlayData();
    // Removes the profile and its records; the first remaining profile becomes current.
    static bool DeleteProfile(const std::string& name);
    static bool ChooseProfile(const std::string& name);

    // Copies the profile list and every profile's stored play data text to the cloud store and
    // asks it to synchronise.
    static bool SaveToCloud(Engine::ICloudStore& cloud);
    static Save::CloudLoadResult LoadFromCloud(Engine::ICloudStore& cloud);

    // Forgets the in-memory state (start-up, tests).
    static void Reset();

private:
    template <typename T>
    static bool NamesVersionKey() {
        static const bool names = T::Fields().Find(Save::RecordFormat::VersionKey) != nullptr;
        return names;
    }
    // Reads the whole stored text back and writes the record read again.
    template <typename T>
    static Save::ReadBackResult WholeProof(T& data) {
        Save::ReadBackResult proof;
        proof.text = ToStoredText(data);
        auto back = LoadFromJson<T>(proof.text, proof.error);
        if (!back) proof.outcome = Save::ReadBackResult::Outcome::DoesNotRead;
        else if (ToStoredText(*back) != proof.text) proof.outcome = Save::ReadBackResult::Outcome::ReadsDifferently;
        return proof;
    }
    // The text of a proof that it reads back; none (logged) otherwise.
    static std::optional<std::string> Accepted(Save::ReadBackResult proof);
    struct CloudRecord;
    // Like LoadLocalString, but a value that exists and cannot be read is reported as such.
    static Engine::PreferenceRead ReadRecord(std::string_view fileName, std::optional<std::string>& text);
    static bool DeletePendingKeys();
    static bool ReadCloudRecords(Engine::ICloudStore& cloud, Korvane::UserProfile& cloudList,
                                 std::vector<CloudRecord>& records);
    static bool BackUpReplacedRecords(const std::vector<CloudRecord>& records);
    static void GiveOwnRecordName(CloudRecord& record);
    static void ClearUnknownLastPlayed();
    static void RecoverProfiles(std::string_view damagedList, bool writeList);
    static std::string RecoveredProfileName();
    static bool KeepDamagedList(const std::string& text);
    static bool IsNamedByAProfile(const std::string& key);
    static UserPlayData StartingPlayData();
    static void ForgetCutShortCreations();
    static bool IsUntouchedStart(std::string_view storedText);
    static std::shared_ptr<UserPlayData> ParsePlayData(std::string_view playDataFileName,
                                                       const std::optional<std::string>& text, std::string* error);

    // Old keys of migrated or replaced records: deleted once the profile list naming the new keys is written.
    static inline std::vector<std::string> _pendingDeletes;
    // The last play data text SaveToJson wrote under each key, which it had read back first: the
    // same text read from the store again is known to parse (reading depends on the text alone).
    static inline std::map<std::string, std::string, std::less<>> _readablePlayData;
};

template <typename T>
std::optional<T> GameSave::LoadFromJson(const std::optional<std::string>& json, std::string& error) {
    T record;
    if (!json || json->empty()) return record;
    Engine::Json parsed;
    Engine::JsonParse::Error parseError;
    if (!Engine::JsonParse::Parse(*json, parsed, parseError)) {
        error = "not valid JSON (" + parseError.message + ")";
        return std::nullopt;
    }
    if constexpr (Save::HasRecordFormat<T>)
        if (!Save::RecordFormat::Upgrade(parsed, T::FormatVersion, T::Migrations(), error)) return std::nullopt;
    if (!Engine::RecordFromJson(parsed, record, error)) return std::nullopt;
    return record;
}

} // namespace Korvane
