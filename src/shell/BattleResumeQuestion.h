// The question at the start of a profile whose expedition was interrupted: "System/BattleContinue"
// (Yes resumes it from its record, No clears the record). A record that cannot be resumed is
// cleared with the popup "System/BattleSaveBroken"; the play data is never touched. A record whose
// loot is already in the play data (its day is past) is cleared without a question. Without a
// popup to ask, the record is kept for the next start.
#pragma once
#include <memory>

namespace Korvane {

class BattleSave;

class BattleResumeQuestion {
public:
    static constexpr const char* ContinueKey = "System/BattleContinue";
    static constexpr const char* BrokenKey = "System/BattleSaveBroken";

    // True when a question (or the refusal) was shown.
    static bool Ask();
    static void Answer(bool yes, std::shared_ptr<BattleSave> record);
};

} // namespace Korvane
