/*
 * Checks that saved profiles survive being loaded, written and loaded again, and calls Broken when
 * they do not. The first input byte picks one of four checks: two convert text to a record and
 * back, two plant the text in the preference store under a key the game reads. The store checks
 * share GameSave's static state, so each starts from FreshStore and calls GameSave::Reset before
 * loading again. Code after a Broken call relies on that call not returning.
 */
#include "SaveRecordFuzz.h"

#include "FuzzLoader.h"
#include "engine/Preferences.h"
#include "save/GameSave.h"
#include "save/SaveStatus.h"

namespace Korvane::Fuzz {
namespace {

constexpr const char* kProfileName = "fuzz";

void FreshStore() {
    Engine::Preferences::SetBackend(nullptr);
    GameSave::Reset();
    Save::SaveStatus::Reset();
}

} // namespace

// Text that the first load refuses ends the check quietly. The two writings are compared with each
// other, not with the input, because the input may hold the same record in a different layout.
template <typename T>
void SaveRecordFuzz::ReadWriteRead(std::string_view text) {
    std::string error;
    auto first = GameSave::LoadFromJson<T>(std::string(text), error);
    if (!first) return;
    const std::string written = GameSave::ToStoredText(*first);
    auto second = GameSave::LoadFromJson<T>(written, error);
    if (!second) Broken("a record that loaded was written as text that does not load: " + error, written);
    const std::string rewritten = GameSave::ToStoredText(*second);
    if (rewritten != written) Broken("a record reads back differently", written + "\n" + rewritten);
}

void SaveRecordFuzz::ThroughTheStore(std::string_view text) {
    FreshStore();
    if (!GameSave::CreateNewProfile(kProfileName) || !GameSave::ChooseProfile(kProfileName))
        Broken("cannot create a profile", "");
    const std::string key = GameSave::CurrentUserProfile()->GetPlayDataFileName();
    // The key comes from the chosen profile, so the profile has to exist before the input can take
    // the place of its record.
    Engine::Preferences::Backend().Set(key, text);
    GameSave::Reset();
    if (!GameSave::LoadProfile()) Broken("the profile list was lost", "");
    // This return skips the closing FreshStore; the store checks and Seeds each open with their
    // own.
    if (!GameSave::LoadCurrentUserPlayData() || !GameSave::CurrentPlayData) return; // refused: fine
    GameSave::SaveCurrentUserPlayData();
    GameSave::Reset();
    if (!GameSave::LoadProfile() || !GameSave::LoadCurrentUserPlayData() || !GameSave::CurrentPlayData)
        Broken("a record that loaded does not load after its own save",
               Engine::Preferences::Backend().Get(key).value_or("<absent>"));
    FreshStore();
}

void SaveRecordFuzz::ListThroughTheStore(std::string_view text) {
    FreshStore();
    if (!GameSave::CreateNewProfile(kProfileName) || !GameSave::ChooseProfile(kProfileName) ||
        !GameSave::LoadCurrentUserPlayData())
        Broken("cannot create a profile", "");
    GameSave::CurrentPlayData->IncreaseItem(Inventory::Item_Stone, 1, true); // played: never a leftover
    if (!GameSave::SaveCurrentUserPlayData()) Broken("cannot save a profile", "");
    const std::string key = GameSave::CurrentUserProfile()->GetPlayDataFileName();
    const std::string record = Engine::Preferences::Backend().Get(key).value_or("");
    // Only the list is replaced. The play data stays under its own key, and the copy in record is
    // what it must still equal at the end.
    Engine::Preferences::Backend().Set(UserProfile::SaveFileName, text);
    GameSave::Reset();
    GameSave::LoadProfile();
    for (const auto& [name, info] : GameSave::UserProfile.profiles) GameSave::ChooseProfile(name); // writes the list
    GameSave::Reset();
    GameSave::LoadProfile();
    if (Engine::Preferences::Backend().Get(key) != record) Broken("a played record was lost or changed", text);
    bool named = false;
    for (const auto& [name, info] : GameSave::UserProfile.profiles) named = named || info.GetPlayDataFileName() == key;
    // A sound list that names other records may leave this one out; a rebuilt one never does.
    if (!named && Save::SaveStatus::TakeNotices().size() > 0) Broken("a rebuilt list left out a played record", text);
    FreshStore();
}

void SaveRecordFuzz::Run(std::string_view input) {
    if (input.empty()) return;
    const std::string_view text = input.substr(1);
    // The cast keeps the remainder in 0 to 3 where char is signed: byte 0xFE is 254 and picks 2,
    // while as -2 it would fall to the default case.
    switch (static_cast<unsigned char>(input.front()) % 4) {
    case 0: ReadWriteRead<UserProfile>(text); break;
    case 1: ReadWriteRead<UserPlayData>(text); break;
    case 2: ThroughTheStore(text); break;
    default: ListThroughTheStore(text); break;
    }
}

std::vector<std::pair<std::string, std::string>> SaveRecordFuzz::Seeds() {
    FreshStore();
    GameSave::CreateNewProfile(kProfileName);
    GameSave::CreateNewProfile("두번째");
    GameSave::ChooseProfile(kProfileName);
    GameSave::LoadCurrentUserPlayData();
    auto& play = *GameSave::CurrentPlayData;
    play.IncreaseItem(Inventory::Item_Stone, 77, true);
    play.RaiseBlockLevel(PuzzleBlockType::Shield);
    GameSave::SaveCurrentUserPlayData();
    const std::string list = GameSave::ToStoredText(GameSave::UserProfile);
    const std::string record = Engine::Preferences::Backend().Get(GameSave::CurrentUserProfile()->GetPlayDataFileName()).value_or("{}");
    FreshStore();
    // The selector is built with a count because a "\0" literal would convert to an empty string.
    // Both texts are copies, so the FreshStore above does not affect them.
    return {{"profile_list", std::string(1, '\0') + list},
            {"play_data", std::string(1, '\1') + record},
            {"play_data_stored", std::string(1, '\2') + record},
            {"profile_list_stored", std::string(1, '\3') + list},
            {"play_data_empty", std::string(1, '\1') + "{}"}};
}

} // namespace Korvane::Fuzz
