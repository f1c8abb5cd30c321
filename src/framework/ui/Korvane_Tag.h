// Tags objects are found by.
#pragma once

namespace Nuvio {

struct Korvane_Tag {
    static constexpr const char* Tag_MonsterEffectRoot = "MonsterEffectRoot";
};

} // namespace Nuvio
