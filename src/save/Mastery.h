// The player's mastery levels (the play data's `mastery`); the tree and its values come with the mastery screens.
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

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    static const Engine::FieldList<Mastery>& Fields();
};

} // namespace Korvane
