// Save records under hostile text. The first byte picks the record:
//   0: the profile list, 1: one play data record — each read, written and read again, and the
//      two writings must be the same text (a record is never stored in a form that reads back
//      differently);
//   2: one play data record through the store: a profile whose record is the input is loaded,
//      saved and loaded again, and a record that loaded must still load after its own save;
//   3: the profile list through the store (a damaged one is kept aside and the list rebuilt):
//      the played record it should name is never lost or changed, and one profile still plays it.
// The resume record joins as 4 when it lands (ReadWriteRead<ItsRecord>).
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvane::Fuzz {

class SaveRecordFuzz {
public:
    static void Run(std::string_view input);
    // Records a fresh profile writes, and one after some play.
    static std::vector<std::pair<std::string, std::string>> Seeds();

private:
    template <typename T>
    static void ReadWriteRead(std::string_view text);
    static void ThroughTheStore(std::string_view text);
    static void ListThroughTheStore(std::string_view text);
};

} // namespace Korvane::Fuzz
