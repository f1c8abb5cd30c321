#include "save/TutorialProgress.h"

namespace Korvane::Tutorial {

bool TutorialProgress::IsCompleted(TutorialType type) const {
    const auto* value = progress.Find(type);
    return value && static_cast<std::uint8_t>(*value) >= TutorialDoneValue;
}

void TutorialProgress::SetCompleted(TutorialType type) { progress[type] = TutorialDoneValue; }

void TutorialProgress::OnBeforeSerialize() {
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
