// The device options in the preference store: large text, the two volumes, the cloud folder, the
// pause on losing the window's focus, the desktop window's place.
#pragma once
#include <filesystem>
#include <optional>

#include "engine/WindowPlacement.h"

namespace Engine {
class FolderCloudStore;
}

namespace Korvane::Save {

class OptionSettings {
public:
    static constexpr const char* FontLarge = "FontLarge";
    static constexpr const char* Prefs_sfxVol = "sfx_vol";
    static constexpr const char* Prefs_bgmVol = "bgm_vol";
    static constexpr const char* CloudFolderKey = "cloud_folder";
    static constexpr const char* FocusPauseKey = "focus_pause";
    static constexpr const char* WindowPlacementKey = "window_placement";
    // Volumes are decibels; at the minimum or below a channel is off.
    static constexpr float MinVolume = -40.0f;
    static constexpr float MaxVolume = 0.0f;

    static bool LoadFontLarge();
    static bool SaveFontLarge(bool large);
    static float LoadSfxVolume();
    static float LoadBgmVolume();
    static bool SaveVolume(float sfxVolume, float bgmVolume);
    static float ClampVolume(float volume);
    static bool IsMuted(float volume) { return volume <= MinVolume; }
    // On unless turned off: a fight left running in a window behind another is a fight lost.
    static bool LoadFocusPause();
    static bool SaveFocusPause(bool on);
    // Nothing when never stored; a damaged entry is logged and forgotten (the window opens at its
    // default place, and the next close stores a sound one).
    static std::optional<Engine::WindowPlacement> LoadWindowPlacement();
    static bool SaveWindowPlacement(const Engine::WindowPlacement& placement);

    // The folder the cloud copies go to: the chosen one, or "cloud" inside the data folder.
    static std::filesystem::path LoadCloudFolder(const std::filesystem::path& dataFolder);
    // False for a relative path (it would depend on where the game was started).
    static bool SaveCloudFolder(const std::filesystem::path& folder);
    // Stores the choice and moves the cloud store there at once.
    static bool ChangeCloudFolder(Engine::FolderCloudStore& store, const std::filesystem::path& folder);
};

} // namespace Korvane::Save
