// The run history window, opened by the village's "Runs" button: the totals of the profile's
// expeditions (runs, clears, best clear time, loot brought home) and every run, newest first,
// with its spot, result, cause, rooms, length, damage and loot, and a Replay button for the runs
// whose replay is still kept. A replay plays over the village and reports how it ended.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/BaseUI.h"
#include "save/RunRecord.h"

namespace Engine {
class Text;
}

namespace Korvane {

class RunHistoryUI : public Nuvio::BaseUI {
public:
    static constexpr std::string_view LayoutWidgets[] = {
        "textTitle",     "CloseButton",   "textRuns",     "textClears",   "textBest",     "textLoot",
        "runList",       "runRow",        "textRunTitle", "textRunDetail", "textRunCause", "textRunDate",
        "ReplayButton",  "textEmpty",     "textDamaged"};

    RunHistoryUI() : Nuvio::BaseUI("RunHistoryUI") {}

    void OnLayoutLoaded() override;
    void OnOpenStart() override;
    bool OnBackButton() override;

    // "m:ss" (or "h:mm:ss") of game seconds.
    static std::string DurationText(float seconds);
    // The localized line of why a run ended.
    static std::string CauseText(const Save::RunRecord& run);
    // Plays the run's replay; false (with a popup) when it cannot be opened.
    static bool Replay(const Save::RunRecord& run);
    size_t RowCount() const { return _rows.size(); }

private:
    void Refresh();
    void AddRow(const Save::RunRecord& run, size_t number);

    Engine::Widget* _list = nullptr;
    std::vector<Engine::Widget*> _rows;
};

} // namespace Korvane
