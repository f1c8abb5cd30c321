// Localization keys of the popups that the save store, the title screen and the options show.
#pragma once

namespace Korvane::Save::PopupKeys {

inline constexpr const char* SaveFileError = "System/SaveFileError";
inline constexpr const char* DeleteProfile = "System/DeleteProfile"; // {0}: the profile name
inline constexpr const char* CloudInitFail = "System/CloudInitFail";
inline constexpr const char* CloudSaveDone = "System/Android/CloudSaveDone";
inline constexpr const char* CloudLoadMerged = "System/Android/CloudLoadMerged";
inline constexpr const char* CloudLoadDone = "System/Android/CloudLoadDone";
// A cloud save that the store did not confirm, and a cloud load that loaded nothing or failed.
inline constexpr const char* CloudSaveFail = "System/CloudSaveFail";
inline constexpr const char* CloudLoadFail = "System/CloudLoadFail";

} // namespace Korvane::Save::PopupKeys
