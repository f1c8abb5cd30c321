// Which stage graph each spot is using (the play data's `spotArea`).
#pragma once
#include "engine/Obscured.h"
#include "save/SaveDictionaryCodec.h"

namespace Korvane {

using SpotAreaDictionary = Nuvio::SerializedDictionary<int, int>;

class SpotAreaSave {
public:
    SpotAreaDictionary areaSave;                                   // written
    Nuvio::SerializedDictionary<int, Engine::Obscured<int>> areas; // spot id -> graph index; not written

    void SaveArea(int spot, int areaIndex) { areas[spot] = areaIndex; }
    // -1 when the spot has none.
    int GetAreaIndex(int spot) const {
        const auto* index = areas.Find(spot);
        return index ? static_cast<int>(*index) : -1;
    }
    void RemoveArea(int spot) { areas.Remove(spot); }

    void OnBeforeSerialize() {
        areaSave.Clear();
        for (const auto& [spot, index] : areas) areaSave[spot] = index;
    }
    void OnAfterDeserialize() {
        areas.Clear();
        for (const auto& [spot, index] : areaSave) areas[spot] = index;
    }

    static const Engine::FieldList<SpotAreaSave>& Fields() {
        static const auto list = Engine::FieldList<SpotAreaSave>().Add("areaSave", &SpotAreaSave::areaSave);
        return list;
    }
};

} // namespace Korvane
