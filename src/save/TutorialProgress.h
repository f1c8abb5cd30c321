// Which tutorials a profile has seen (the play data's `tutorial`), and which one is due next at a
// battle start or a village opening. A tutorial once done stays done: re-showing it (the book, the
// area map's question button) never makes it unseen.
#pragma once
#include <cstdint>
#include <span>

#include "engine/Obscured.h"
#include "save/SaveDictionaryCodec.h"
#include "save/TutorialType.h"

namespace Korvane::Tutorial {

using TutorialDictionary = Nuvio::SerializedDictionary<TutorialType, std::uint8_t>;

class TutorialProgress {
public:
    static constexpr std::uint8_t TutorialDoneValue = 1;

    TutorialDictionary tutorialSave;                                           // written
    Nuvio::SerializedDictionary<TutorialType, Engine::Obscured<std::uint8_t>> progress; // not written

    // True when the tutorial has an entry that is not 0.
    bool IsCompleted(TutorialType type) const;
    void TutorialDone(TutorialType type);
    void SetCompleted(TutorialType type) { TutorialDone(type); }

    // The tutorials of the first battle's room starts, in the order they are shown.
    static std::span<const TutorialType> GetBattleTutorials();
    // The tutorials of the village's openings, one per opening, in order.
    static std::span<const TutorialType> GetVillageTutorials();
    // The first not yet completed of each list, or None.
    TutorialType HasBattleStartTutorial() const;
    TutorialType HasVillageTutorial() const;

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    static const Engine::FieldList<TutorialProgress>& Fields();
};

} // namespace Korvane::Tutorial
