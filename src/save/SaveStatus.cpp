#include "save/SaveStatus.h"

#include "save/PopupKeys.h"

namespace Korvane::Save {

void SaveStatus::MarkStoreUnavailable(std::string folder) {
    _storeUnavailable = true;
    _storeFolder = std::move(folder);
    _pending.push_back({PopupKeys::SaveStoreError, _storeFolder});
}

void SaveStatus::MarkProfileListRecovered(int recovered) {
    _pending.push_back({PopupKeys::ProfileListRecovered, std::to_string(recovered)});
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
