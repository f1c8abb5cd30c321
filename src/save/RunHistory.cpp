/*
 * Loads, extends and totals a profile's list of finished runs. Append is a read, change and write
 * of the whole list: Load reads and checks it, the new run goes in, both limits are applied, and
 * the result is written back under the same key. Replay texts live apart under their own keys, and
 * a run points to its text through replayKey, which LoadReplay takes. Nothing is cached between
 * calls, so each Load goes to the store again.
 */
#include "save/RunHistory.h"

#include "engine/Log.h"
#include "save/GameSave.h"

namespace Korvane::Save {

// Failed and abandoned runs count towards runs and loot. A negative best time means none yet:
// clears of 300 s, 250 s (resumed) and 280 s give 3 clears and a best of 280.
RunHistory::Totals RunHistory::Sum() const {
    Totals t;
    for (const RunRecord& r : runs) {
        ++t.runs;
        t.loot += r.LootTotal();
        if (r.result != RunResult::Cleared) continue;
        ++t.clears;
        // A resumed run counts only from its resume: its time is no whole clear.
        if (!r.resumed && (t.bestClearSeconds < 0.0f || r.durationSeconds < t.bestClearSeconds))
            t.bestClearSeconds = r.durationSeconds;
    }
    return t;
}

std::optional<std::string> RunHistory::Key() {
    const ProfileInfo* profile = GameSave::HasCurrentProfile() ? GameSave::CurrentUserProfile() : nullptr;
    if (!profile) return std::nullopt;
    return profile->GetRunHistoryFileName();
}

std::optional<RunHistory> RunHistory::Load(std::string* error) {
    const auto key = Key();
    // No profile gives an empty history rather than none, so a caller can tell "nothing there"
    // from "unreadable".
    if (!key) return RunHistory{};
    std::string problem;
    auto history = GameSave::LoadFromJson<RunHistory>(GameSave::LoadLocalString(*key), problem);
    // One run out of range rejects the whole list; the loop stops there so that its text is still
    // in `problem` for the log.
    if (history)
        for (const RunRecord& run : history->runs)
            if (problem = run.Problem(); !problem.empty()) break;
    if (history && problem.empty()) return history;
    Engine::Log::Error("탐험 기록을 읽을 수 없습니다 (" + *key + "): " + problem);
    if (error) *error = problem;
    return std::nullopt;
}

bool RunHistory::Append(RunRecord run, const std::string& replayText) {
    const auto key = Key();
    if (!key) return false;
    std::optional<RunHistory> history = Load();
    if (!history) {
        // Kept aside once, as it was; the new history starts with this run.
        const std::string aside = *key + DamagedSuffix;
        if (!GameSave::LoadLocalString(aside)) GameSave::SaveToLocal(aside, GameSave::LoadLocalString(*key).value_or(""));
        history = RunHistory{};
    }
    // The part after the first underscore: "RunHistory_3" gives "3", so the first replay becomes
    // "Replay_3_1". Without an underscore, npos + 1 wraps to 0 and the whole key is used.
    const std::string number = key->substr(key->find('_') + 1);
    if (!replayText.empty()) {
        run.replayKey = "Replay_" + number + "_" + std::to_string(history->nextReplayNumber++);
        if (!GameSave::SaveToLocal(run.replayKey, replayText)) {
            Engine::Log::Error("리플레이를 저장하지 못했습니다: " + run.replayKey);
            // A replay that was not stored does not cost the run: the record goes in without a
            // key, so it points to nothing.
            run.replayKey.clear();
        }
    }
    history->runs.push_back(std::move(run));
    // Runs are appended at the back, so the oldest go from the front: with 201 runs, end() - 200
    // is begin() + 1 and one is erased.
    if (history->runs.size() > MaxRuns) history->runs.erase(history->runs.begin(), history->runs.end() - MaxRuns);
    // Only the latest replays stay: a long history would otherwise fill the store.
    size_t withReplay = 0;
    // Goes from the newest run back. A run without a key is skipped before the count rises, so the
    // limit counts replays, not runs: the 21st key found is the first deleted.
    for (auto it = history->runs.rbegin(); it != history->runs.rend(); ++it) {
        if (it->replayKey.empty() || ++withReplay <= MaxReplays) continue;
        GameSave::DeleteLocalSave(it->replayKey);
        it->replayKey.clear();
    }
    if (!GameSave::SaveToJson(*key, *history)) {
        Engine::Log::Error("탐험 기록을 저장하지 못했습니다: " + *key);
        return false;
    }
    return true;
}

std::optional<std::string> RunHistory::LoadReplay(const std::string& replayKey) {
    auto text = replayKey.empty() ? std::nullopt : GameSave::LoadLocalString(replayKey);
    if (!text || text->empty()) {
        Engine::Log::Error("리플레이가 없습니다: " + replayKey);
        return std::nullopt;
    }
    return text;
}

const std::vector<RecordMigration>& RunHistory::Migrations() {
    // Step 0 takes a record without a version to version 1. Raising FormatVersion needs a further
    // step at the end of this list.
    static const std::vector<RecordMigration> steps = {&RecordFormat::Unchanged};
    return steps;
}

const Engine::FieldList<RunHistory>& RunHistory::Fields() {
    static const auto list = Engine::FieldList<RunHistory>()
                                 .Add("runs", &RunHistory::runs)
                                 .Add("nextReplayNumber", &RunHistory::nextReplayNumber);
    return list;
}

} // namespace Korvane::Save
