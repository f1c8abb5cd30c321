// One battle item: its numbers from the CSV and its stored presentation (icon, sound, texts, effects).
#pragma once
#include <string>

#include "engine/FieldList.h"
#include "framework/IRandomRatio.h"

namespace Korvane {

struct ItemBlockInfo : Nuvio::IRandomRatio {
    float ratio = 0;
    float value = 0;
    float value2 = 0;
    float duration = 0;
    std::string icon;
    std::string useSound;
    std::string name;
    std::string desc;
    std::string particle;
    std::string useEffect;

    float Ratio() const override { return ratio; }
    void Clear() { ratio = value = value2 = duration = 0; }

    // The stored presentation; the numbers come from the CSV.
    static const Engine::FieldList<ItemBlockInfo>& Fields() {
        static const auto list = Engine::FieldList<ItemBlockInfo>()
                                     .Add("icon", &ItemBlockInfo::icon)
                                     .Add("useSound", &ItemBlockInfo::useSound)
                                     .Add("name", &ItemBlockInfo::name)
                                     .Add("desc", &ItemBlockInfo::desc)
                                     .Add("particle", &ItemBlockInfo::particle)
                                     .Add("useEffect", &ItemBlockInfo::useEffect);
        return list;
    }
};

} // namespace Korvane
