// What the player must be told about the save store at the title: a store that could not be
// opened, or a profile list rebuilt from its records. Each notice is shown once.
#pragma once
#include <string>
#include <vector>

namespace Korvane::Save {

class SaveStatus {
public:
    // The run keeps its progress in memory only; `folder` is where the saves were looked for.
    static void MarkStoreUnavailable(std::string folder);
    static bool StoreUnavailable() { return _storeUnavailable; }
    static const std::string& StoreFolder() { return _storeFolder; }

    // The profile list did not parse; `recovered` profiles were listed again from their records.
    static void MarkProfileListRecovered(int recovered);

    struct Notice {
        const char* key = nullptr;
        std::string arg;
    };
    // The notices not shown yet, in order; taking them marks them shown.
    static std::vector<Notice> TakeNotices();

    // Forgets everything (tests).
    static void Reset();

private:
    static inline bool _storeUnavailable = false;
    static inline std::string _storeFolder;
    static inline std::vector<Notice> _pending;
};

} // namespace Korvane::Save
