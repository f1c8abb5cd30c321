/*
 * Builds the playable map of one area from a stage graph and moves the party across it. LoadArea
 * checks the graphs and picks one, then BuildArea settles the room kinds, saves the choice and
 * places spots and lines. From there SpotStart enters a room and SetSpotClear records it as done,
 * while SetLoadedClearArea and then EnterLastSelected restore a saved run. Progress is read and
 * written through optional pointers in `_context`, and OnChanged tells listeners of each step.
 */
#include "expedition/AreaMap.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/SpotRoomData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "expedition/StageGraphChecker.h"
#include "expedition/StageGraphLoader.h"
#include "expedition/StageNode_Room.h"
#include "save/SpotAreaSave.h"

namespace Korvane {

using Engine::TextFormat;

// Leaves the map empty rather than half built, and returns false so a caller can hand the refusal
// straight on.
bool AreaMap::Refuse(std::string reason) {
    Engine::Log::Error(reason);
    _lastError = std::move(reason);
    _graph.reset();
    _spots.clear();
    _spotLines.clear();
    CurrentSpot = nullptr;
    return false;
}

bool AreaMap::LoadArea(int spotId) {
    _spotId = spotId;
    _areaIndex = -1;
    _lastError.clear();
    const std::string table = TextFormat::Of(DataManager::spotRoomPath, spotId);
    auto roomTable = DataManager::Load<SpotRoomData>(table);
    if (!roomTable || roomTable->datas.empty())
        return Refuse(TextFormat::Of("{0}: 스팟 {1}의 방 정보가 없어 지역을 만들 수 없습니다. (no room rows)", table, spotId));

    // 1. Every graph of the spot, each checked; a broken one is never played.
    const auto files = StageGraphLoader::SpotGraphFiles(spotId);
    std::vector<std::unique_ptr<StageNodeGraph>> graphs;
    std::vector<bool> sound;
    // Every file adds an entry to `sound` and `graphs`, even one that gave no graph, so an index
    // means the same in all three lists and is the number that gets saved.
    for (const std::string& file : files) {
        auto result = StageGraphLoader::LoadFile(file);
        if (result.graph && result.problems.empty()) {
            auto shape = StageGraphChecker::Check(*result.graph, roomTable->datas, table);
            result.problems.insert(result.problems.end(), shape.begin(), shape.end());
        }
        for (const auto& problem : result.problems) Engine::Log::Error(problem.ToString());
        sound.push_back(result.graph && result.problems.empty());
        graphs.push_back(std::move(result.graph));
    }
    // 2. The stored choice, or a fresh draw among the sound graphs.
    const int index = ChooseGraph(sound, static_cast<int>(files.size()));
    if (index < 0) return false;
    BuildArea(spotId, std::move(graphs[static_cast<size_t>(index)]), index);
    return true;
}

void AreaMap::BuildArea(int spotId, std::unique_ptr<StageNodeGraph> graph, int areaIndex) {
    _spotId = spotId;
    _graph = std::move(graph);
    _areaIndex = areaIndex;
    // Kinds are settled before savePlayData runs, so one write holds both the chosen graph and the
    // kinds drawn for it.
    ResolveRoomKinds();
    // Recorded at once: a restart right after entering finds the same map and the same kinds.
    if (_context.areaSave) _context.areaSave->SaveArea(spotId, areaIndex);
    if (_context.savePlayData) _context.savePlayData();
    // 3, 4. Spots and lines.
    PlaceSpots();
    OnChanged.Raise(true);
}

int AreaMap::ChooseGraph(const std::vector<bool>& sound, int graphCount) {
    const std::string folder = TextFormat::Of(StageGraphLoader::areaPath, _spotId);
    const int stored = _context.areaSave ? _context.areaSave->GetAreaIndex(_spotId) : -1;
    // A stored index outside the list, -1 included, counts as no choice. With three files and only
    // graph 1 broken, a stored 0 is kept, a stored 1 is refused and a stored 5 leads to a draw
    // between 0 and 2.
    if (stored >= 0 && stored < graphCount) {
        if (sound[static_cast<size_t>(stored)]) return stored;
        // The expedition is bound to this graph; another would give its saved node ids other meanings.
        Refuse(TextFormat::Of("{0}: 저장된 지역 {1}번 그래프가 손상되었습니다. (the stored graph is broken)", folder, stored));
        return -1;
    }
    std::vector<int> candidates;
    for (int i = 0; i < graphCount; ++i)
        if (sound[static_cast<size_t>(i)]) candidates.push_back(i);
    if (candidates.empty()) {
        Refuse(TextFormat::Of("{0}: 사용할 수 있는 지역 그래프가 없습니다. (no sound stage graph)", folder));
        return -1;
    }
    Engine::Random fallback;
    Engine::Random& random = _context.random ? *_context.random : fallback;
    // The draw is a position in `candidates`, not a graph number: with graphs 0 and 2 sound,
    // position 1 gives graph 2.
    return candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

void AreaMap::ResolveRoomKinds() {
    Engine::Random fallback;
    Engine::Random& random = _context.random ? *_context.random : fallback;
    for (const auto& node : _graph->nodes) {
        auto* room = dynamic_cast<StageNode_Room*>(node.get());
        if (!room) continue;
        if (room->roomType != RoomType::Random) {
            room->GetSpotRoomType(random); // no draw for a fixed kind
            continue;
        }
        const RoomType* kept = _context.areaSave ? _context.areaSave->FindRoomKind(_spotId, room->nodeId) : nullptr;
        // A kept kind must lie in 0 to 8 and be neither Boss nor Random; otherwise a new one is
        // drawn and saved over it.
        const bool keptUsable = kept && *kept != RoomType::Boss && *kept != RoomType::Random &&
                                static_cast<int>(*kept) >= 0 && static_cast<int>(*kept) < 9;
        if (keptUsable) {
            room->SetSpotRoomType(*kept);
            continue;
        }
        const RoomType drawn = room->GetSpotRoomType(random);
        if (_context.areaSave) _context.areaSave->SaveRoomKind(_spotId, room->nodeId, drawn);
    }
}

// Works in two passes, because a node may connect to one later in the list. Spots and lines live
// behind unique_ptr, so the raw pointers handed out here survive the moves and the vectors'
// growth.
void AreaMap::PlaceSpots() {
    _spots.clear();
    _spotLines.clear();
    CurrentSpot = nullptr;
    std::fill(std::begin(contentRect), std::end(contentRect), 0.0f);
    for (const auto& node : _graph->nodes) {
        // With duplicate ids the first node wins, since rooms are looked up by id alone.
        if (FindSpot(node->nodeId)) continue;
        auto spot = std::make_unique<AreaSpot>();
        spot->Init(node.get(), this);
        const auto p = spot->Position();
        // The first spot seeds the bounds. Left at zero, rooms at x 300 to 900 would span 0 to
        // 900, and the view would draw the lowest one a third of the way up.
        if (_spots.empty()) contentRect[0] = contentRect[2] = p.x, contentRect[1] = contentRect[3] = p.y;
        contentRect[0] = std::min(contentRect[0], p.x);
        contentRect[1] = std::min(contentRect[1], p.y);
        contentRect[2] = std::max(contentRect[2], p.x);
        contentRect[3] = std::max(contentRect[3], p.y);
        if (node->IsStart()) {
            // A second start stays a plain spot: the first one found is where the party stands.
            if (CurrentSpot) Engine::Log::Error("Start 노드가 1개가 아닙니다.");
            else CurrentSpot = spot.get();
        }
        _spots.push_back(std::move(spot));
    }
    for (const auto& spot : _spots) {
        for (StageNode_Base* next : spot->Node()->next) {
            AreaSpot* target = FindSpot(next->nodeId);
            if (!target) {
                Engine::Log::Error(TextFormat::Of("{0} 잘못 된 연결 노드", spot->NodeId()));
                continue;
            }
            _spotLines.push_back(std::make_unique<SpotLine>(spot.get(), target));
            spot->AddNextSpot(target, _spotLines.back().get());
        }
    }
}

AreaSpot* AreaMap::FindSpot(int nodeId) const {
    for (const auto& spot : _spots)
        if (spot->NodeId() == nodeId) return spot.get();
    return nullptr;
}

std::vector<AreaSpot*> AreaMap::SelectableSpots() const {
    std::vector<AreaSpot*> out;
    if (!CurrentSpot) return out;
    for (AreaSpot* next : CurrentSpot->NextSpots())
        if (next->State() == AreaSpot::SpotState::Seletable) out.push_back(next);
    return out;
}

bool AreaMap::SpotStart(AreaSpot& spot) {
    // `_entering` is set while OnChanged listeners and StartRoom run, so a nested pick from either
    // is turned away.
    if (_entering) {
        Engine::Log::Warning(TextFormat::Of("지역 {0}: 방에 들어가는 중에는 다른 노드를 고를 수 없습니다.", spot.NodeId()));
        return false;
    }
    if (!CurrentSpot || !CurrentSpot->IsNext(&spot) || spot.State() != AreaSpot::SpotState::Seletable) {
        Engine::Log::Warning(TextFormat::Of("지역 {0}: 현재 노드 다음의 노드가 아닙니다. (node {0} does not follow node {1})",
                                            spot.NodeId(), CurrentSpot ? CurrentSpot->NodeId() : -1));
        return false;
    }
    // Written before the room starts, so EnterLastSelected can find it after an interrupted run;
    // SetSpotClear puts it back to -1.
    if (_context.record.lastSelectedArea) *_context.record.lastSelectedArea = spot.NodeId();
    CurrentSpot->SetNextSpotNomalize();
    CurrentSpot = &spot;
    _entering = true;
    OnChanged.Raise(false);
    spot.StartRoom();
    _entering = false;
    return true;
}

void AreaMap::SetSpotClear(bool resetPosition, bool isInit) {
    if (!CurrentSpot) return;
    // The start is not recorded as a cleared room, and an initial call must not wipe a pending
    // lastSelectedArea.
    if (!isInit && !CurrentSpot->IsStart()) {
        if (auto* cleared = _context.record.clearedArea) {
            // Ids are kept once and in clearing order, because SetLoadedClearArea takes the last
            // one it finds as the party's place.
            if (std::find(cleared->begin(), cleared->end(), CurrentSpot->NodeId()) == cleared->end())
                cleared->push_back(CurrentSpot->NodeId());
        }
        if (_context.record.lastSelectedArea) *_context.record.lastSelectedArea = -1;
        if (_context.record.resetRoomChoices) _context.record.resetRoomChoices();
    }
    CurrentSpot->SetLastClearedSpot();
    OnChanged.Raise(resetPosition);
}

void AreaMap::SetLoadedClearArea() {
    if (!_graph) return;
    // Only the current spot's successors may be chosen: whatever the first showing marked goes back.
    for (const auto& spot : _spots) spot->SetState(AreaSpot::SpotState::Normal);
    // A record of 3, 7, 12 marks all three cleared and leaves the party at 12. An empty one leaves
    // CurrentSpot alone, which after a fresh build is the start.
    if (auto* cleared = _context.record.clearedArea) {
        for (int id : *cleared) {
            AreaSpot* spot = FindSpot(id);
            if (!spot) continue; // the graph changed under the save: skipped
            spot->SetState(AreaSpot::SpotState::Cleared);
            CurrentSpot = spot;
        }
    }
    if (!CurrentSpot) return;
    CurrentSpot->SetLastClearedSpot();
    OnChanged.Raise(true);
}

// Resumes a room that was picked but not cleared. It has to follow SetLoadedClearArea, because
// IsNext is asked of CurrentSpot, which until then is still the start. The record already holds
// the id, so it is not written again.
void AreaMap::EnterLastSelected() {
    if (!CurrentSpot) return;
    const int selected = _context.record.lastSelectedArea ? *_context.record.lastSelectedArea : -1;
    if (selected == -1) return;
    AreaSpot* spot = FindSpot(selected);
    if (!spot || !CurrentSpot->IsNext(spot)) {
        Engine::Log::Warning(TextFormat::Of("지역: 저장된 노드 {0}는 현재 노드 다음이 아니어서 건너뜁니다.", selected));
        return;
    }
    CurrentSpot->SetNextSpotNomalize();
    CurrentSpot = spot;
    _entering = true;
    OnChanged.Raise(false);
    spot->StartRoom();
    _entering = false;
}

void AreaMap::ForgetArea() {
    if (!_context.areaSave) return;
    // An index of -1 is out of ChooseGraph's range and so leads to a new draw. The spots already
    // loaded stay as they are.
    _context.areaSave->SaveArea(_spotId, -1);
    _context.areaSave->RemoveArea(_spotId);
    // Not written here: the hand-over's save carries it with the loot and the day. Written on its
    // own, a stop before the hand-over left a record to resume on a map drawn anew, whose node ids
    // name other rooms.
}

} // namespace Korvane
