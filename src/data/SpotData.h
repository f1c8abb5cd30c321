// One spot of the world map: its name, scene, shop, the items it pays out, scenery and music.
#pragma once
#include <string>

#include "data/LocalizedText.h"
#include "engine/FieldList.h"

namespace Korvane {

// One row of the spot table, as SpotListData reads it. The members are public and carry the column
// names as they are spelled in Fields.
struct SpotData {
    int id = 0;
    std::string name;
    std::string scene;
    int ingame_shop_id = 0;
    int ore_common = 0;
    int ore_uncommon = 0;
    int food_common = 0;
    int food_uncommon = 0;
    int rare = 0;
    std::string rooms;
    // In a CSV the sound search finds this name by its "Sound/" prefix alone, since its field-name
    // pattern needs a JSON key and colon.
    std::string BGM;

    // Looks the text up from name on each call; nothing is stored in the row.
    std::string LocalizedName() const { return LocalizedText(name).Text(); }

    static const Engine::FieldList<SpotData>& Fields() {
        // Built once, on the first call, and held by value because the chain starts from a
        // temporary. A member left out of this list is not bound to a column.
        static const auto list = Engine::FieldList<SpotData>()
                                     .Add("id", &SpotData::id)
                                     .Add("name", &SpotData::name)
                                     .Add("scene", &SpotData::scene)
                                     .Add("ingame_shop_id", &SpotData::ingame_shop_id)
                                     .Add("ore_common", &SpotData::ore_common)
                                     .Add("ore_uncommon", &SpotData::ore_uncommon)
                                     .Add("food_common", &SpotData::food_common)
                                     .Add("food_uncommon", &SpotData::food_uncommon)
                                     .Add("rare", &SpotData::rare)
                                     .Add("rooms", &SpotData::rooms)
                                     .Add("BGM", &SpotData::BGM);
        return list;
    }
};

} // namespace Korvane
