// What the player must be told about the save store: a store that could not be opened, a
// profile list rebuilt from its records, a database repaired or found empty, a save that failed.
// Each notice is shown once (the title shows them; the screens where a save can fail show them too).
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
    // Progress the store did not keep (it was undone in memory too).
    static void MarkSaveFailed();
    // What the store found at start-up: a damaged database copied aside and rebuilt (`detail`:
    // the copy), or saves gone while their key stayed (`detail`: the folder).
    static void MarkStoreRepaired(std::string copy);
    static void MarkSavesMissing(std::string folder);
    // Turns what the current store found about itself into notices.
    static void CollectStoreNotices();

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
