// Which tutorials a profile has seen (the play data's `tutorial`); showing them comes with the tutorial screens.
#pragma once
#include <cstdint>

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

    bool IsCompleted(TutorialType type) const;
    void SetCompleted(TutorialType type);

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    static const Engine::FieldList<TutorialProgress>& Fields();
};

} // namespace Korvane::Tutorial
