// The title screen's profile actions, for the screens to call: what to show, start, create,
// choose and delete, with the popups each one needs.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "save/IPopupPresenter.h"
#include "save/ProfileInfo.h"

namespace Korvane::Save {

class ProfileActions {
public:
    enum class CreateResult { Created, Ignored, InvalidName, SaveFailed };

    // One row of the profile list.
    struct ProfileRow {
        std::string name;
        std::string date;     // local short date, or "-" for never
        unsigned playDate = 0;
        int progressSpotId = 0; // the spot to name; no spot of that id means after the ending
        bool damaged = false;
    };

    explicit ProfileActions(IPopupPresenter& popups) : _popups(popups) {}

    // Loads the current play data; true when a profile is chosen (the start group shows),
    // false for the create group.
    bool Refresh();
    // The OK popups of the save store's notices not shown yet ("System/SaveStoreError",
    // "System/ProfileListRecovered"), each once per run.
    void ShowSaveNotices();
    // False (with the "System/SaveFileError" popup) when the current profile has no play data.
    // Otherwise a first start moves spotProgress from 0 to 1, and the progress is saved.
    bool Start();
    // Creates and chooses the profile. A blank entry is ignored; a taken or unusable name shows
    // the OK popup with `invalidNameKey`; a profile the store cannot write is dropped and shows
    // "System/ProfileSaveFail".
    CreateResult Create(const std::string& typedName, const std::string& invalidNameKey);
    bool Choose(const std::string& name);
    // Asks with "System/DeleteProfile"; Yes deletes. `done` runs after either answer.
    void AskDelete(const std::string& name, std::function<void(bool deleted)> done);
    static std::vector<ProfileRow> Rows();
    // A profile that has not started yet names the first spot, not the after-the-ending text.
    static int ProgressSpotId(const ProfileInfo& info);

private:
    IPopupPresenter& _popups;
};

} // namespace Korvane::Save
