// The player's mastery levels (the play data's `mastery`); the tree, its costs and values are
// the progression layer's (src/progression/MasteryTree).
#pragma once
#include "engine/Event.h"
#include "engine/Obscured.h"
#include "data/MasteryType.h"
#include "save/SaveDictionaryCodec.h"

namespace Korvane {

using MasteryLevelDictionary = Nuvio::SerializedDictionary<MasteryType, int>;

class Mastery {
public:
    MasteryLevelDictionary levelSave;                               // written
    Nuvio::SerializedDictionary<MasteryType, Engine::Obscured<int>> levels; // live; not written
    Engine::Event<MasteryType, int> OnMasteryChangeCallback;

    // An absent type has level 0.
    int GetMasteryLevel(MasteryType type) const;
    void SetMasteryLevel(MasteryType type, int level);
    // The sum of every level.
    int GetTotalMasteryLevel() const;
    // Level + 1 (an absent type becomes 1), then the event. Costs and prerequisites are checked
    // by the caller (the progression's mastery tree); this only records.
    void LevelUp(MasteryType type);
    // Level - 1 and the event, when the type is present above 0; otherwise nothing.
    void LevelDown(MasteryType type);

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    static const Engine::FieldList<Mastery>& Fields();
};

} // namespace Korvane
