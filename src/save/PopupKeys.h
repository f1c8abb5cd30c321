// Localization keys of the popups that the save store, the title screen and the options show.
#pragma once

namespace Korvane::Save::PopupKeys {

inline constexpr const char* SaveFileError = "System/SaveFileError";
// A new profile the store could not write (it is not kept).
inline constexpr const char* ProfileSaveFail = "System/ProfileSaveFail";
// The save store could not be opened: this run keeps nothing. {0}: the save folder.
inline constexpr const char* SaveStoreError = "System/SaveStoreError";
// The profile list did not parse and was rebuilt from the play data records.
inline constexpr const char* ProfileListRecovered = "System/ProfileListRecovered";
// Progress the store did not keep (a level-up, the start of the game): it was undone.
inline constexpr const char* SaveWriteFail = "System/SaveWriteFail";
// The database was damaged: copied aside ({0}: the copy's file name in the save folder) and rebuilt from what still read.
inline constexpr const char* SaveStoreRepaired = "System/SaveStoreRepaired";
// The database is gone or empty while its key file stayed: the saved profiles are lost. {0}: the folder.
inline constexpr const char* SavesMissing = "System/SavesMissing";
inline constexpr const char* DeleteProfile = "System/DeleteProfile"; // {0}: the profile name
inline constexpr const char* CloudInitFail = "System/CloudInitFail";
inline constexpr const char* CloudSaveDone = "System/Android/CloudSaveDone";
inline constexpr const char* CloudLoadMerged = "System/Android/CloudLoadMerged";
inline constexpr const char* CloudLoadDone = "System/Android/CloudLoadDone";
// A cloud save that the store did not confirm, and a cloud load that loaded nothing or failed.
inline constexpr const char* CloudSaveFail = "System/CloudSaveFail";
inline constexpr const char* CloudLoadFail = "System/CloudLoadFail";
inline constexpr const char* CloudLoadNothing = "System/CloudLoadNothing";

} // namespace Korvane::Save::PopupKeys
