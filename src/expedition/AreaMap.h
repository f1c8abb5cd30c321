// The area map of one expedition as a plain object: the chosen stage graph, one AreaSpot per node
// with the lines between them, the current spot, and the rules of choosing, clearing and resuming.
// It runs with no window; the area window listens to OnChanged and draws it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "expedition/AreaRecord.h"
#include "expedition/AreaSpot.h"
#include "expedition/SpotLine.h"
#include "expedition/StageNodeGraph.h"

namespace Engine {
class Random;
}

namespace Korvane {

class SpotAreaSave;

class AreaMap {
public:
    struct Context {
        SpotAreaSave* areaSave = nullptr;          // the play data's record of graph choices
        std::function<void()> savePlayData;        // writes the play data at once
        AreaRecord record;                         // the resume record's map part
        Engine::Random* random = nullptr;          // the rules stream
    };

    AreaMap() = default;
    explicit AreaMap(Context context) : _context(std::move(context)) {}
    void SetContext(Context context) { _context = std::move(context); }

    // Builds the map of a spot. False, with the reason logged and kept in LastError(), when the
    // spot has no room rows or no sound graph (or the stored graph is broken); the play data is
    // then left as it was.
    bool LoadArea(int spotId);
    // Builds the map from a graph already read and checked, as graph `areaIndex` of the spot.
    void BuildArea(int spotId, std::unique_ptr<StageNodeGraph> graph, int areaIndex);
    // Enters `spot` when it follows the current spot and may be chosen; false (and nothing
    // changes) otherwise, also while a room is being entered.
    bool SpotStart(AreaSpot& spot);
    // Back on the map after a room (isInit: the first showing after loading, nothing recorded).
    void SetSpotClear(bool resetPosition, bool isInit);
    // A resumed expedition: the cleared nodes of the record; the last one cleared becomes current.
    void SetLoadedClearArea();
    // A resumed save written while a room was played: enters that node again, when it follows the
    // current one.
    void EnterLastSelected();
    // Leaving the expedition: the spot's graph choice and kept kinds go, so the next one draws anew;
    // the play data's next save (the loot's hand-over) writes it.
    void ForgetArea();

    bool HasNextSpot() const { return CurrentSpot && !CurrentSpot->NextSpots().empty(); }
    bool IsLoaded() const { return _graph != nullptr; }
    // A node's room is being started (SpotStart or EnterLastSelected is under way).
    bool IsEntering() const { return _entering; }
    AreaSpot* CurrentSpot = nullptr;
    AreaSpot* FindSpot(int nodeId) const;
    const std::vector<std::unique_ptr<AreaSpot>>& Spots() const { return _spots; }
    const std::vector<std::unique_ptr<SpotLine>>& Lines() const { return _spotLines; }
    // The Seletable successors of the current spot, in connection order.
    std::vector<AreaSpot*> SelectableSpots() const;
    const StageNodeGraph* Graph() const { return _graph.get(); }
    int SpotId() const { return _spotId; }
    int AreaIndex() const { return _areaIndex; }
    const std::string& LastError() const { return _lastError; }
    // Bounds of the spots' positions (min x, min y, max x, max y).
    float contentRect[4] = {0, 0, 0, 0};

    // Raised after every change of states; `resetPosition` asks the view to recentre.
    Engine::Event<bool> OnChanged;

private:
    bool Refuse(std::string reason);
    int ChooseGraph(const std::vector<bool>& sound, int graphCount);
    void ResolveRoomKinds();
    void PlaceSpots();

    Context _context;
    std::unique_ptr<StageNodeGraph> _graph;
    std::vector<std::unique_ptr<AreaSpot>> _spots;
    std::vector<std::unique_ptr<SpotLine>> _spotLines;
    int _spotId = 0;
    int _areaIndex = -1;
    bool _entering = false;
    std::string _lastError;
};

} // namespace Korvane
