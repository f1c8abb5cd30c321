/*
 * Reads and writes the device options as entries of the preference store, with a fallback for
 * entries that are absent or unusable. The Save calls hand back the store's own result. The motion
 * switches and ChangeCloudFolder also act on the running game, while the others only store.
 */
#include "save/OptionSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/FolderCloudStore.h"
#include "engine/Log.h"
#include "engine/Motion.h"
#include "engine/Preferences.h"

namespace Korvane::Save {

using Engine::Preferences;

bool OptionSettings::LoadFontLarge() { return Preferences::GetInt(FontLarge, 0) != 0; }
bool OptionSettings::SaveFontLarge(bool large) { return Preferences::SetInt(FontLarge, large ? 1 : 0); }
// The default of 1 makes a device without this entry pause; any stored value except 0 counts as
// on.
bool OptionSettings::LoadFocusPause() { return Preferences::GetInt(FocusPauseKey, 1) != 0; }
bool OptionSettings::SaveFocusPause(bool on) { return Preferences::SetInt(FocusPauseKey, on ? 1 : 0); }

namespace {
// A stored switch written as "1" or "0"; a partly readable entry ("1x") is not trusted either.
bool LoadSwitch(const char* key) {
    // Tested first, so an option that was never stored is off without a warning in the log.
    if (!Preferences::HasKey(key)) return false;
    const std::string text = Preferences::GetString(key);
    if (text == "1" || text == "0") return text == "1";
    Engine::Log::Warning(std::string("The stored option ") + key + " \"" + text + "\" is damaged: it is off");
    return false;
}
} // namespace

bool OptionSettings::LoadReducedMotion() { return LoadSwitch(ReducedMotionKey); }
bool OptionSettings::LoadFastScreens() { return LoadSwitch(FastScreensKey); }

bool OptionSettings::SaveReducedMotion(bool on) {
    // Switched before the store is written, so the choice holds for this run even if storing it
    // fails.
    Engine::Motion::SetReducedMotion(on);
    return Preferences::SetString(ReducedMotionKey, on ? "1" : "0");
}

bool OptionSettings::SaveFastScreens(bool on) {
    Engine::Motion::SetFastScreens(on);
    return Preferences::SetString(FastScreensKey, on ? "1" : "0");
}

void OptionSettings::ApplyMotion() {
    // Sets Engine::Motion directly: going through the Save calls would write keys for options the
    // player never touched.
    Engine::Motion::SetReducedMotion(LoadReducedMotion());
    Engine::Motion::SetFastScreens(LoadFastScreens());
}

std::optional<Engine::WindowPlacement> OptionSettings::LoadWindowPlacement() {
    if (!Preferences::HasKey(WindowPlacementKey)) return std::nullopt;
    const std::string text = Preferences::GetString(WindowPlacementKey);
    auto placement = Engine::WindowPlacement::Parse(text);
    if (!placement) {
        Engine::Log::Warning("The stored window place \"" + text + "\" is damaged: the window opens at its default place");
        // Removed so that the same damaged entry is not logged again at the next start.
        // `placement` is empty here, so the caller gets the same answer as for an entry never
        // stored.
        Preferences::DeleteKey(WindowPlacementKey);
    }
    return placement;
}

bool OptionSettings::SaveWindowPlacement(const Engine::WindowPlacement& placement) {
    return Preferences::SetString(WindowPlacementKey, placement.ToText());
}

float OptionSettings::ClampVolume(float volume) {
    // NaN has no order against the limits, so a clamp could not bring it into range; it becomes
    // full volume. Other values go to the nearer limit: -55 gives -40, and 6 gives 0.
    if (std::isnan(volume)) return MaxVolume;
    return std::clamp(volume, MinVolume, MaxVolume);
}

// A stored volume out of range (edited by hand, or damaged) is brought back into it.
float OptionSettings::LoadSfxVolume() { return ClampVolume(Preferences::GetFloat(Prefs_sfxVol, 0.0f)); }
float OptionSettings::LoadBgmVolume() { return ClampVolume(Preferences::GetFloat(Prefs_bgmVol, 0.0f)); }

bool OptionSettings::SaveVolume(float sfxVolume, float bgmVolume) {
    // Both writes are made before their results are combined; joined directly with &&, a failed
    // first write would skip the second.
    const bool sfx = Preferences::SetFloat(Prefs_sfxVol, ClampVolume(sfxVolume));
    const bool bgm = Preferences::SetFloat(Prefs_bgmVol, ClampVolume(bgmVolume));
    return sfx && bgm;
}

std::filesystem::path OptionSettings::LoadCloudFolder(const std::filesystem::path& dataFolder) {
    const std::filesystem::path chosen = Preferences::GetString(CloudFolderKey);
    // A relative entry, the empty path included, falls back to the data folder.
    return chosen.is_absolute() ? chosen : dataFolder / "cloud";
}

bool OptionSettings::ChangeCloudFolder(Engine::FolderCloudStore& store, const std::filesystem::path& folder) {
    // Stored first: when the path is refused or the write fails, the cloud store stays at its
    // present folder.
    if (!SaveCloudFolder(folder)) return false;
    store.SetFolder(folder);
    return true;
}

bool OptionSettings::SaveCloudFolder(const std::filesystem::path& folder) {
    if (!folder.is_absolute()) return false;
    return Preferences::SetString(CloudFolderKey, folder.string());
}

} // namespace Korvane::Save
