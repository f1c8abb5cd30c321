/*
 * Queues messages for the player in one static list until a screen takes them. The Mark methods
 * append a popup key with its argument, and TakeNotices hands over the list and empties it. The
 * unavailable flag and its folder outlast that and go only with Reset.
 */
#include "save/SaveStatus.h"

#include "engine/Preferences.h"
#include "save/PopupKeys.h"

namespace Korvane::Save {

void SaveStatus::MarkStoreUnavailable(std::string folder) {
    _storeUnavailable = true;
    _storeFolder = std::move(folder);
    // Reads the member, because `folder` has already been moved from.
    _pending.push_back({PopupKeys::SaveStoreError, _storeFolder});
}

void SaveStatus::MarkProfileListRecovered(int recovered) {
    _pending.push_back({PopupKeys::ProfileListRecovered, std::to_string(recovered)});
}

void SaveStatus::MarkSaveFailed() { _pending.push_back({PopupKeys::SaveWriteFail, {}}); }

void SaveStatus::MarkStoreRepaired(std::string copy) { _pending.push_back({PopupKeys::SaveStoreRepaired, std::move(copy)}); }

void SaveStatus::MarkSavesMissing(std::string folder) { _pending.push_back({PopupKeys::SavesMissing, std::move(folder)}); }

// A notice of any kind but Repaired is reported as missing saves, so a new kind needs its own
// branch.
void SaveStatus::CollectStoreNotices() {
    for (auto& notice : Engine::Preferences::Backend().TakeNotices()) {
        if (notice.kind == Engine::StoreNotice::Kind::Repaired) MarkStoreRepaired(std::move(notice.detail));
        else MarkSavesMissing(std::move(notice.detail));
    }
}

std::vector<SaveStatus::Notice> SaveStatus::TakeNotices() {
    std::vector<Notice> notices;
    notices.swap(_pending);
    return notices;
}

void SaveStatus::Reset() {
    _storeUnavailable = false;
    _storeFolder.clear();
    _pending.clear();
}

} // namespace Korvane::Save
