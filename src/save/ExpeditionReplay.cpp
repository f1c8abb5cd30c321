/*
 * Stores an expedition replay as text and reads it back with checks. Read() parses the record,
 * tests its start values, then its play data, its end and each input line, and the first failure
 * leaves a reason in the error and returns nothing. Records() later parses the same lines again
 * for playback.
 */
#include "save/ExpeditionReplay.h"

#include "engine/InputRecordText.h"
#include "save/GameSave.h"
#include "save/UserPlayData.h"

namespace Korvane::Save {

std::string ExpeditionReplay::Write() { return GameSave::ToStoredText(*this); }

std::optional<ExpeditionReplay> ExpeditionReplay::Read(const std::string& text, std::string& error) {
    if (text.empty()) {
        error = "the replay is empty";
        return std::nullopt;
    }
    auto replay = GameSave::LoadFromJson<ExpeditionReplay>(text, error);
    if (!replay) return std::nullopt;
    // Gives every check below one way out: the reason set and an empty result.
    auto refuse = [&](std::string why) -> std::optional<ExpeditionReplay> {
        error = std::move(why);
        return std::nullopt;
    };
    if (replay->spotID <= 0) return refuse("no spot (" + std::to_string(replay->spotID) + ")");
    if (replay->frames <= 0 || replay->startFrame < 0 || replay->startTime < 0.0) return refuse("no length or start");
    if (replay->playData.empty()) return refuse("no play data to start from");
    std::string problem;
    // Parsed only to prove that it reads; the result is dropped and the replay keeps the text.
    if (!GameSave::LoadFromJson<UserPlayData>(replay->playData, problem)) return refuse("its play data: " + problem);
    // An empty problem means the end record passed.
    if (problem = replay->end.Problem(); !problem.empty()) return refuse("its end: " + problem);
    // Starting at 0 also refuses a negative frame on the first input.
    std::int64_t last = 0;
    for (size_t i = 0; i < replay->inputs.size(); ++i) {
        auto record = Engine::InputRecordText::Read(replay->inputs[i], problem);
        if (!record) return refuse("input " + std::to_string(i + 1) + ": " + problem);
        // Equal frames pass, since several inputs may share one: 5, 5, 9 is accepted, 5, 4 is
        // refused. Messages count inputs from 1.
        if (record->frame < last) return refuse("input " + std::to_string(i + 1) + " is out of frame order");
        // An input on the last frame itself is still accepted.
        if (record->frame > replay->frames) return refuse("input " + std::to_string(i + 1) + " comes after the end");
        last = record->frame;
    }
    return replay;
}

std::vector<Engine::InputRecord> ExpeditionReplay::Records() const {
    std::vector<Engine::InputRecord> records;
    std::string ignored;
    for (const std::string& line : inputs)
        if (auto r = Engine::InputRecordText::Read(line, ignored)) records.push_back(std::move(*r));
    return records;
}

const std::vector<RecordMigration>& ExpeditionReplay::Migrations() {
    static const std::vector<RecordMigration> steps = {&RecordFormat::Unchanged};
    return steps;
}

const Engine::FieldList<ExpeditionReplay>& ExpeditionReplay::Fields() {
    static const auto list = Engine::FieldList<ExpeditionReplay>()
                                 .Add("seed", &ExpeditionReplay::seed)
                                 .Add("spotID", &ExpeditionReplay::spotID)
                                 .Add("playData", &ExpeditionReplay::playData)
                                 .Add("resumeRecord", &ExpeditionReplay::resumeRecord)
                                 .Add("language", &ExpeditionReplay::language)
                                 .Add("largeText", &ExpeditionReplay::largeText)
                                 .Add("startFrame", &ExpeditionReplay::startFrame)
                                 .Add("startTime", &ExpeditionReplay::startTime)
                                 .Add("frames", &ExpeditionReplay::frames)
                                 .Add("inputs", &ExpeditionReplay::inputs)
                                 .Add("end", &ExpeditionReplay::end);
    return list;
}

} // namespace Korvane::Save
