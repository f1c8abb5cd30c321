/*
 * Keeps which tutorials are done and finds the next one due by walking a fixed list. The game
 * reads and changes `progress`; `tutorialSave` is filled from it just before writing and copied
 * back after reading. A tutorial marked done therefore reaches the store only with the next save.
 */
#include "save/TutorialProgress.h"

namespace Korvane::Tutorial {

namespace {

// The array order decides what is shown next, not the enum values: BlockDescription (19) comes
// before BlockPower (1).
constexpr TutorialType BattleTutorials[] = {TutorialType::DefaultBlockMatch, TutorialType::BlockDescription,
                                            TutorialType::BattleHudInfo, TutorialType::BlockPower};
constexpr TutorialType VillageTutorials[] = {TutorialType::FirstVillage, TutorialType::Menu_Enhance, TutorialType::Menu_Shop,
                                             TutorialType::Menu_Encyclopedia, TutorialType::Menu_Mastery};

// With only DefaultBlockMatch done, the battle list gives BlockDescription; None means the whole
// list is done.
TutorialType FirstNotCompleted(const TutorialProgress& progress, std::span<const TutorialType> list) {
    for (TutorialType type : list)
        if (!progress.IsCompleted(type)) return type;
    return TutorialType::None;
}

} // namespace

bool TutorialProgress::IsCompleted(TutorialType type) const {
    const auto* value = progress.Find(type);
    // No entry and an entry of 0 both mean not done.
    return value && static_cast<std::uint8_t>(*value) != 0;
}

void TutorialProgress::TutorialDone(TutorialType type) {
    // None is also the "nothing due" answer of the Has methods, so passing that answer on must not
    // create an entry.
    if (type == TutorialType::None) return;
    progress[type] = TutorialDoneValue;
}

std::span<const TutorialType> TutorialProgress::GetBattleTutorials() { return BattleTutorials; }
std::span<const TutorialType> TutorialProgress::GetVillageTutorials() { return VillageTutorials; }
TutorialType TutorialProgress::HasBattleStartTutorial() const { return FirstNotCompleted(*this, BattleTutorials); }
TutorialType TutorialProgress::HasVillageTutorial() const { return FirstNotCompleted(*this, VillageTutorials); }

void TutorialProgress::OnBeforeSerialize() {
    // Cleared first, so the written copy holds exactly the entries of `progress`.
    tutorialSave.Clear();
    for (const auto& [type, value] : progress) tutorialSave[type] = value;
}

void TutorialProgress::OnAfterDeserialize() {
    progress.Clear();
    for (const auto& [type, value] : tutorialSave) progress[type] = value;
}

const Engine::FieldList<TutorialProgress>& TutorialProgress::Fields() {
    static const auto list = Engine::FieldList<TutorialProgress>().Add("tutorialSave", &TutorialProgress::tutorialSave);
    return list;
}

} // namespace Korvane::Tutorial
