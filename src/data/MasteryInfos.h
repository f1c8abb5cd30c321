// The levels of one mastery, by level.
#pragma once
#include <climits>

#include "data/MasteryInfo.h"
#include "framework/SerializedDictionary.h"

namespace Korvane {

class MasteryInfos {
public:
    Nuvio::SerializedDictionary<int, MasteryInfo> datas;

    const MasteryInfo* GetMasteryInfo(int level) const { return datas.Find(level); }

    // The largest level, computed once.
    int MaxLevel() const {
        if (_maxLevel == INT_MIN)
            for (const auto& [level, info] : datas)
                if (level > _maxLevel) _maxLevel = level;
        return _maxLevel;
    }

private:
    mutable int _maxLevel = INT_MIN;
};

} // namespace Korvane
