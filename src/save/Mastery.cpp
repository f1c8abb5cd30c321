/*
 * Reads and changes levels in a masked live map, and copies that map to and from the plain one
 * that is written. LevelUp and LevelDown go through SetMasteryLevel and so raise the event;
 * loading fills the live map without raising it.
 */
#include "save/Mastery.h"

namespace Korvane {

int Mastery::GetMasteryLevel(MasteryType type) const {
    const auto* level = levels.Find(type);
    return level ? static_cast<int>(*level) : 0;
}

void Mastery::SetMasteryLevel(MasteryType type, int level) {
    levels[type] = level;
    OnMasteryChangeCallback.Raise(type, level);
}

int Mastery::GetTotalMasteryLevel() const {
    int total = 0;
    for (const auto& [type, level] : levels) total += level;
    return total;
}

void Mastery::LevelUp(MasteryType type) { SetMasteryLevel(type, GetMasteryLevel(type) + 1); }

void Mastery::LevelDown(MasteryType type) {
    const int level = GetMasteryLevel(type);
    // A type at level 1 goes to 0 but keeps its entry, so it is still written with the save.
    if (levels.Find(type) && level > 0) SetMasteryLevel(type, level - 1);
}

void Mastery::OnBeforeSerialize() {
    levelSave.Clear();
    for (const auto& [type, level] : levels) levelSave[type] = level;
}

void Mastery::OnAfterDeserialize() {
    levels.Clear();
    for (const auto& [type, level] : levelSave) levels[type] = level;
}

const Engine::FieldList<Mastery>& Mastery::Fields() {
    static const auto list = Engine::FieldList<Mastery>().Add("levelSave", &Mastery::levelSave);
    return list;
}

} // namespace Korvane
