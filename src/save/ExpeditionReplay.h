// The replay of one expedition: what it started from (its seed and spot, the play data as stored
// when it began, the resume record it went on from, the language and text size its windows were
// laid out in, the clock), every input from that moment on, and how it ended. Played back from
// the same start with the same inputs, the game reaches the same end.
//
// Read() refuses a text that is not a whole replay (damaged, cut short, of a newer version, with
// an input out of order or past its end) with the reason; nothing of it is played then.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "save/RecordFormat.h"
#include "save/RunRecord.h"

namespace Korvane::Save {

class ExpeditionReplay {
public:
    static constexpr int FormatVersion = 1;

    std::uint64_t seed = 0;
    int spotID = 0;
    std::string playData;     // the play data record's stored text at the start
    std::string resumeRecord; // the resume record's stored text; empty for a new expedition
    std::string language;
    bool largeText = false;
    std::int64_t startFrame = 0;
    double startTime = 0.0;
    std::int64_t frames = 0;  // how long it ran, from its start to its end
    std::vector<std::string> inputs; // one InputRecordText line each, in frame order
    RunRecord end;

    std::string Write();
    static std::optional<ExpeditionReplay> Read(const std::string& text, std::string& error);
    // The inputs as records (Read has checked every line).
    std::vector<Engine::InputRecord> Records() const;

    static const std::vector<RecordMigration>& Migrations();
    static const Engine::FieldList<ExpeditionReplay>& Fields();
};

} // namespace Korvane::Save
