/*
 * Lists the stored runs with their totals and starts replays from them. Each opening calls
 * Refresh, which reloads the history from storage, rebuilds the rows and scrolls to the top. A
 * row's button hands its run to Replay, which loads the recorded text and passes it to
 * ReplaySession; TellReplayEnd then reports the outcome in a popup.
 */
#include "shell/history/RunHistoryUI.h"

#include <cmath>
#include <cstdio>

#include "data/DataManager.h"
#include "data/NpcListData.h"
#include "data/SpotListData.h"
#include "engine/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "framework/ui/PopupUI.h"
#include "save/FileTime.h"
#include "save/RunHistory.h"
#include "shell/ReplaySession.h"

namespace Korvane {

namespace {

void SetKey(Engine::Widget* root, std::string_view name, std::string key, std::vector<Engine::FormatArg> args = {}) {
    // A missing row or text is passed over, so a layout may leave out some of the fields.
    if (auto* text = root ? root->FindByName<Engine::Text>(name) : nullptr) text->SetLocalKey(std::move(key), std::move(args));
}

std::string SpotName(int spotId) {
    auto* spots = DataManager::Instance ? DataManager::Instance->GetSpotListData() : nullptr;
    const SpotData* spot = spots ? spots->GetSpotData(spotId) : nullptr;
    // An unknown spot is shown by its number, so the row title keeps its place name slot filled.
    return spot ? spot->LocalizedName() : std::to_string(spotId);
}

// The enumerator's name becomes part of the localization key, so renaming one means renaming its
// key too.
std::string ResultKey(Save::RunResult result) { return "RunHistory/Result_" + Engine::EnumToString(result); }

void TellReplayEnd(const ReplaySession::Outcome& outcome) {
    // Stopped is tested first, because a replay broken off early says nothing about a match.
    const char* key = outcome.stopped   ? "RunHistory/ReplayStopped"
                      : outcome.matched ? "RunHistory/ReplayMatched"
                                        : "RunHistory/ReplayDiffered";
    Nuvio::PopupUI::Show(Nuvio::PopupUI::PopupType::OK, Engine::Localization::Get(key));
}

} // namespace

void RunHistoryUI::OnLayoutLoaded() {
    _list = FindByName("runList");
    if (auto* close = FindByName<Engine::Button>("CloseButton")) close->onClick.Subscribe([this] { Close(); });
}

void RunHistoryUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart();
    Refresh();
}

bool RunHistoryUI::OnBackButton() {
    Close();
    return true;
}

std::string RunHistoryUI::DurationText(float seconds) {
    // Negative, infinite and NaN durations become 0, and fractions are cut off. 3725.9 gives 3725
    // seconds and reads 1:02:05; 125 has no hour part and reads 2:05.
    const long long total = std::isfinite(seconds) && seconds > 0.0f ? static_cast<long long>(seconds) : 0;
    const long long h = total / 3600, m = total / 60 % 60, s = total % 60;
    char text[32];
    if (h > 0) std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", h, m, s);
    else std::snprintf(text, sizeof text, "%lld:%02lld", m, s);
    return text;
}

std::string RunHistoryUI::CauseText(const Save::RunRecord& run) {
    // Only a defeat can name an enemy, so other causes are answered before the NPC list is needed.
    if (run.endCause != Save::RunEndCause::Defeated) return Engine::Localization::Get("RunHistory/Cause_" + Engine::EnumToString(run.endCause));
    if (!NpcListData::LoadedData) NpcListData::Load();
    // A negative id means no enemy was recorded. That case and an id missing from the list both
    // end in the text without a name.
    const NpcData* npc = run.causeNpcId >= 0 && NpcListData::LoadedData ? NpcListData::LoadedData->GetNpcData(run.causeNpcId) : nullptr;
    if (!npc) return Engine::Localization::Get("RunHistory/Cause_DefeatedNone");
    return Engine::TextFormat::Of(Engine::Localization::Get("RunHistory/Cause_Defeated"), npc->name.Text());
}

void RunHistoryUI::Refresh() {
    // The window can be opened repeatedly, so the old rows go first or each run would appear
    // twice.
    for (Engine::Widget* row : _rows) row->Destroy();
    _rows.clear();
    std::string error;
    const auto history = Save::RunHistory::Load(&error);
    // A damaged history is set aside at the next run's end; until then it shows as none.
    if (auto* damaged = FindByName("textDamaged")) damaged->Show(!history);
    // A failed load becomes an empty history, so the totals are still filled in and textEmpty
    // appears along with the damage notice.
    const Save::RunHistory shown = history.value_or(Save::RunHistory{});
    const auto totals = shown.Sum();
    SetKey(this, "textRuns", "RunHistory/Runs", {totals.runs});
    SetKey(this, "textClears", "RunHistory/Clears", {totals.clears});
    // A negative best time means no run was cleared, so a dash is shown in place of 0:00.
    SetKey(this, "textBest", "RunHistory/Best",
           {totals.bestClearSeconds < 0.0f ? std::string("—") : DurationText(totals.bestClearSeconds)});
    SetKey(this, "textLoot", "RunHistory/Loot", {static_cast<std::int64_t>(totals.loot)});
    if (auto* empty = FindByName("textEmpty")) empty->Show(shown.runs.empty());
    // Counts down, so the last stored run comes first: three runs give rows 3, 2, 1. With no runs
    // the test fails at once, before the unsigned index can wrap.
    for (size_t i = shown.runs.size(); i-- > 0;) AddRow(shown.runs[i], i + 1);
    if (auto* scroll = dynamic_cast<Engine::ScrollList*>(_list)) {
        // The rows have just changed, so they are laid out before the scroll position is set.
        scroll->Layout();
        scroll->ScrollTo(0.0f);
    }
}

void RunHistoryUI::AddRow(const Save::RunRecord& run, size_t number) {
    Engine::Widget* row = _list ? InstantiateTemplate("runRow", _list) : nullptr;
    if (!row) return;
    row->SetName("runRow" + std::to_string(number));
    SetKey(row, "textRunTitle", "RunHistory/RowTitle",
           {static_cast<std::int64_t>(number), SpotName(run.spotID), Engine::Localization::Get(ResultKey(run.result))});
    SetKey(row, "textRunDetail", "RunHistory/RowDetail",
           {run.roomsPassed, DurationText(run.durationSeconds), static_cast<std::int64_t>(std::lround(run.damageDealt)),
            static_cast<std::int64_t>(std::lround(run.damageTaken)), run.LootTotal()});
    std::string cause = CauseText(run);
    if (run.resumed) cause.append(" ").append(Engine::Localization::Get("RunHistory/Resumed"));
    if (auto* text = row->FindByName<Engine::Text>("textRunCause")) text->SetText(cause);
    // An end time of zero or less counts as unknown and leaves the date blank.
    if (auto* date = row->FindByName<Engine::Text>("textRunDate"))
        date->SetText(run.endedAt > 0 ? Save::FileTime::ToShortLocalDate(run.endedAt) : std::string());
    if (auto* replay = row->FindByName<Engine::Button>("ReplayButton")) {
        replay->SetName("ReplayButton" + std::to_string(number)); // a script presses a run's own
        replay->Show(!run.replayKey.empty());
        // The run is captured by value, because the history it comes from is local to Refresh and
        // gone by the time the button is pressed.
        replay->onClick.Subscribe([run] { Replay(run); });
    }
    _rows.push_back(row);
}

bool RunHistoryUI::Replay(const Save::RunRecord& run) {
    const auto text = Save::RunHistory::LoadReplay(run.replayKey);
    // A recording that cannot be loaded and one that cannot be started give the same message. True
    // means the replay has started; how it ended arrives later through TellReplayEnd.
    if (!text || !ReplaySession::StartText(*text, TellReplayEnd)) {
        Nuvio::PopupUI::Show(Nuvio::PopupUI::PopupType::OK, Engine::Localization::Get("RunHistory/ReplayMissing"));
        return false;
    }
    return true;
}

} // namespace Korvane
