// The device options in the preference store: large text, the two volumes, the cloud folder, the
// pause on losing the window's focus, the desktop window's place, reduced motion and fast screens.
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
    static constexpr const char* ReducedMotionKey = "reduced_motion";
    static constexpr const char* FastScreensKey = "fast_screens";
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

    // Reduced motion and fast screens (Engine::Motion): off unless stored as on. A device from
    // before the options has neither key; a damaged entry (anything but "0" or "1") is logged and
    // read as off. Saving applies the switch at once.
    static bool LoadReducedMotion();
    static bool SaveReducedMotion(bool on);
    static bool LoadFastScreens();
    static bool SaveFastScreens(bool on);
    // Reads both stored switches into Engine::Motion (start-up).
    static void ApplyMotion();

    // The folder the cloud copies go to: the chosen one, or "cloud" inside the data folder.
    static std::filesystem::path LoadCloudFolder(const std::filesystem::path& dataFolder);
    // False for a relative path (it would depend on where the game was started).
    static bool SaveCloudFolder(const std::filesystem::path& folder);
    // Stores the choice and moves the cloud store there at once.
    static bool ChangeCloudFolder(Engine::FolderCloudStore& store, const std::filesystem::path& folder);
};

} // namespace Korvane::Save
