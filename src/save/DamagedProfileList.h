// Reads what it can of a profile list that does not parse: the names whose records the text
// still pairs with a play data key, up to the point where the damage begins.
#pragma once
#include <map>
#include <string>
#include <string_view>

namespace Korvane::Save {

class DamagedProfileList {
public:
    // Play data key -> profile name, for every entry whose name and record both read.
    static std::map<std::string, std::string> NamesByPlayDataKey(std::string_view text);
};

} // namespace Korvane::Save
