#include "puzzle/PuzzleMatch.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "framework/BasePool.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

PuzzleMatch::PuzzleMatch(PuzzleBoard* board) : _board(board) { ReserveForBoard(); }

void PuzzleMatch::ReserveForBoard() {
    // Room for the whole board up front, so a record never grows in the middle of play: a removal
    // lists at most every cell, a line at most a row or a column, a square four cells.
    const size_t columns = _board ? static_cast<size_t>(std::max(0, _board->horizonCount)) : 0;
    const size_t rows = _board ? static_cast<size_t>(std::max(0, _board->verticalCount)) : 0;
    const size_t cells = columns * rows;
    despawnList.reserve(cells);
    despawnWalk.reserve(cells);
    _chainingMatch.reserve(cells);
    _chainStack.reserve(cells);
    _claims.reserve(cells);
    _neighborStones.reserve(cells);
    _horizontalMatch.reserve(columns);
    _verticalMatch.reserve(rows);
    _rectMatch.reserve(4);
    // The groups are disjoint and each holds three blocks or more, so a board of cells holds at
    // most cells / 3 of them. They are made ahead but join the list only when a match needs one
    // more, so the scans over the list see no more groups than play has used.
    const size_t groups = cells / 3;
    matchingGroups.reserve(groups);
    _spareGroups.reserve(groups);
    while (_spareGroups.size() < groups) _spareGroups.push_back(std::make_unique<PuzzleMatchGroup>(cells));
}

std::unique_ptr<PuzzleMatchGroup> PuzzleMatch::TakeSpareGroup() {
    if (_spareGroups.empty()) return std::make_unique<PuzzleMatchGroup>(despawnList.capacity());
    std::unique_ptr<PuzzleMatchGroup> group = std::move(_spareGroups.back());
    _spareGroups.pop_back();
    return group;
}

PuzzleMatch::~PuzzleMatch() = default;

int PuzzleMatch::objectID() {
    static const int id = [] {
        std::uint32_t h = 2166136261u;
        for (unsigned char c : std::string("PuzzleMatch")) h = (h ^ c) * 16777619u;
        return static_cast<int>(h);
    }();
    return id;
}

Nuvio::IPoolObject* PuzzleMatch::Instanciate(Nuvio::BasePool& pool) {
    auto copy = std::make_unique<PuzzleMatch>(_board);
    PuzzleMatch* raw = copy.get();
    pool.AdoptPlain(std::move(copy));
    return raw;
}

void PuzzleMatch::OnSpawn(Nuvio::BasePool&) {
    removalRunning = false;
    trailPending = false;
}

void PuzzleMatch::OnDespawn(Nuvio::BasePool&) {
    Reset();
    removalRunning = false;
    trailPending = false;
}

PuzzleBlock* PuzzleMatch::At(int h, int v) const {
    // GetBlock's answer, read straight from the grid: the scans ask for a cell many times a match.
    const std::vector<PuzzleBlock*>& grid = _board->Grid();
    if (!_board->IsInside(h, v) || grid.empty()) return nullptr;
    return grid[static_cast<size_t>(h * _board->verticalCount + v)];
}

bool PuzzleMatch::Joins(int h, int v, PuzzleBlockType type) const {
    return PuzzleBlock::CheckBlockMatch(At(h, v), type);
}

bool PuzzleMatch::RectCell(int h, int v, PuzzleBlockType type) const {
    if (!_board->IsInside(h, v)) {
        Engine::Log::Error(Engine::TextFormat::Of("[{0},{1}] 사각 매치 비교 에러", h, v));
        return false;
    }
    return Joins(h, v, type);
}

void PuzzleMatch::ProcessMatch(PuzzleBlock* block, int indexH, int indexV, BlockSwapDirection swapDirection,
                               bool isMatchTest) {
    if (!block || indexH < 0 || indexV < 0) return;
    if (swapDirection != BlockSwapDirection::None) {
        CollectMatchInfo(block, indexH, indexV, swapDirection);
        AnalysisMatch(isMatchTest);
        return;
    }
    CollectChain(block);
    if (_chainingMatch.size() < 3) return SettleWithoutMatch(isMatchTest);
    CollectMatchInfo(block, indexH, indexV, BlockSwapDirection::None);
    AnalysisMatch(isMatchTest);
    CheckRemainBlock(isMatchTest);
    AnalysisMatch(isMatchTest);
}

void PuzzleMatch::SettleWithoutMatch(bool isMatchTest) {
    // Every line and square through the block lies inside its chain (the joinable blocks of its
    // kind linked to it), and the rest of the area is what the lines leave of that chain: with
    // fewer than three there is no line, no square and no rest to look at, and the full pass would
    // end with the lists empty and this record's blocks flagged as matching again.
    _horizontalMatch.clear();
    _verticalMatch.clear();
    _rectMatch.clear();
    _chainingMatch.clear();
    if (!isMatchTest)
        for (PuzzleBlock* b : despawnList) b->SetMatching(true);
}

void PuzzleMatch::CollectMatchInfo(PuzzleBlock* block, int h, int v, BlockSwapDirection direction) {
    _horizontalMatch.clear();
    _verticalMatch.clear();
    _rectMatch.clear();
    if (!IsBaseBlockType(block->BlockType) || !At(h, v)) return;
    const PuzzleBlockType type = block->BlockType;

    _horizontalMatch.push_back(block);
    if (direction != BlockSwapDirection::Right)
        for (int x = h - 1; x >= 0 && Joins(x, v, type); --x) _horizontalMatch.push_back(At(x, v));
    if (direction != BlockSwapDirection::Left)
        for (int x = h + 1; x < _board->horizonCount && Joins(x, v, type); ++x) _horizontalMatch.push_back(At(x, v));

    _verticalMatch.push_back(block);
    if (direction != BlockSwapDirection::Up)
        for (int y = v - 1; y >= 0 && Joins(h, y, type); --y) _verticalMatch.push_back(At(h, y));
    if (direction != BlockSwapDirection::Down)
        for (int y = v + 1; y < _board->verticalCount && Joins(h, y, type); ++y) _verticalMatch.push_back(At(h, y));

    CollectRect(type, h, v, direction);
    if (!_rectMatch.empty()) _rectMatch.insert(_rectMatch.begin(), block);
}

void PuzzleMatch::CollectRect(PuzzleBlockType type, int h, int v, BlockSwapDirection direction) {
    auto take = [&](std::initializer_list<std::pair<int, int>> cells) {
        for (auto [x, y] : cells) _rectMatch.push_back(At(x, y));
    };
    // A pair of cells that both lie inside and can join.
    auto pair = [&](int x1, int y1, int x2, int y2) {
        return _board->IsInside(x1, y1) && _board->IsInside(x2, y2) && RectCell(x1, y1, type) && RectCell(x2, y2, type);
    };
    auto beyond = [&](int x, int y) { return _board->IsInside(x, y) && RectCell(x, y, type); };

    switch (direction) {
    case BlockSwapDirection::Right:
    case BlockSwapDirection::Left: {
        const int side = direction == BlockSwapDirection::Right ? h + 1 : h - 1;
        if (!beyond(side, v)) return;
        if (pair(h, v + 1, side, v + 1)) take({{side, v}, {h, v + 1}, {side, v + 1}});
        else if (pair(h, v - 1, side, v - 1)) take({{side, v}, {h, v - 1}, {side, v - 1}});
        return;
    }
    case BlockSwapDirection::Up:
    case BlockSwapDirection::Down: {
        const int side = direction == BlockSwapDirection::Up ? v + 1 : v - 1;
        if (!beyond(h, side)) return;
        if (pair(h + 1, v, h + 1, side)) take({{h, side}, {h + 1, v}, {h + 1, side}});
        else if (pair(h - 1, v, h - 1, side)) take({{h, side}, {h - 1, v}, {h - 1, side}});
        return;
    }
    case BlockSwapDirection::None:
        for (RectMatchDirection corner : {RectMatchDirection::LeftUpper, RectMatchDirection::RightUpper,
                                          RectMatchDirection::LeftLower, RectMatchDirection::RightLower})
            if (TryCorner(type, h, v, corner)) return;
        return;
    }
}

bool PuzzleMatch::TryCorner(PuzzleBlockType type, int h, int v, RectMatchDirection corner) {
    const bool right = corner == RectMatchDirection::RightUpper || corner == RectMatchDirection::RightLower;
    const bool upper = corner == RectMatchDirection::RightUpper || corner == RectMatchDirection::LeftUpper;
    // Corners that would leave the board are not tried at all.
    if (right ? h >= _board->horizonCount - 1 : h < 1) return false;
    if (upper ? v >= _board->verticalCount - 1 : v < 1) return false;
    const int x = right ? h + 1 : h - 1;
    const int y = upper ? v + 1 : v - 1;
    if (!RectCell(h, y, type) || !RectCell(x, v, type) || !RectCell(x, y, type)) return false;
    _rectMatch.push_back(At(h, y));
    _rectMatch.push_back(At(x, v));
    _rectMatch.push_back(At(x, y));
    return true;
}

bool PuzzleMatch::CheckProcessedMatch(MatchType type, const std::vector<PuzzleBlock*>& blocks) const {
    for (const auto& group : matchingGroups)
        if (!group->isEmpty && group->IsSameMatch(type, blocks)) return true;
    return false;
}

void PuzzleMatch::AnalysisMatch(bool isMatchTest) {
    if (_horizontalMatch.size() >= 3 && !CheckProcessedMatch(MatchType::Horizon, _horizontalMatch))
        AddMatchGroup(MatchType::Horizon, _horizontalMatch, isMatchTest);
    if (_verticalMatch.size() >= 3 && !CheckProcessedMatch(MatchType::Vertical, _verticalMatch))
        AddMatchGroup(MatchType::Vertical, _verticalMatch, isMatchTest);
    if (_rectMatch.size() == 4 && !CheckProcessedMatch(MatchType::Rect, _rectMatch))
        AddMatchGroup(MatchType::Rect, _rectMatch, isMatchTest);
}

void PuzzleMatch::Claim(PuzzleBlock* block, bool isMatchTest) {
    if (std::find(despawnList.begin(), despawnList.end(), block) == despawnList.end()) {
        despawnList.push_back(block);
        _claims.push_back({block->SpawnSerial(), !isMatchTest});
    }
    if (!isMatchTest) block->SetMatching(true);
}

void PuzzleMatch::AddMatchGroup(MatchType matchType, const std::vector<PuzzleBlock*>& newMatch, bool isMatchTest) {
    if (newMatch.empty()) return;
    const PuzzleBlockType kind = newMatch.front()->BlockType;
    PuzzleMatchGroup* group = nullptr;
    for (const auto& candidate : matchingGroups) {
        if (candidate->isEmpty || (candidate->BlockType() == kind && candidate->IsLinkedMatch(newMatch))) {
            group = candidate.get();
            break;
        }
    }
    if (!group) group = matchingGroups.emplace_back(TakeSpareGroup()).get();
    group->matchType = matchType;
    for (PuzzleBlock* block : newMatch) {
        group->AddMatchBlock(block);
        Claim(block, isMatchTest);
    }
    MatchGrade grade = MatchGrade::None;
    const size_t count = group->blocks.size();
    if (group->matchType == MatchType::Rect) grade = MatchGrade::Rect;
    else if (count >= 5) grade = MatchGrade::Match5;
    else if (count == 4) grade = MatchGrade::Match4;
    else if (count == 3) grade = MatchGrade::Match3;
    group->SetGrade(grade);
}

void PuzzleMatch::CollectChain(PuzzleBlock* block) {
    _chainingMatch.clear();
    const PuzzleBlockType type = block->BlockType;
    if (!IsBaseBlockType(type)) return;
    // Depth first, neighbours in the order left, right, lower, upper.
    auto inChain = [&](PuzzleBlock* b) {
        return std::find(_chainingMatch.begin(), _chainingMatch.end(), b) != _chainingMatch.end();
    };
    std::vector<ChainFrame>& stack = _chainStack; // kept by the pooled record: no allocation per match
    stack.clear();
    _chainingMatch.push_back(block);
    stack.push_back({block, 0});
    static constexpr int dh[] = {-1, 1, 0, 0};
    static constexpr int dv[] = {0, 0, -1, 1};
    while (!stack.empty()) {
        ChainFrame& top = stack.back();
        if (top.next >= 4) {
            stack.pop_back();
            continue;
        }
        const int i = top.next++;
        const int h = top.block->IndexH + dh[i];
        const int v = top.block->IndexV + dv[i];
        if (!_board->IsInside(h, v) || !Joins(h, v, type)) continue;
        PuzzleBlock* next = At(h, v);
        if (inChain(next)) continue;
        _chainingMatch.push_back(next);
        stack.push_back({next, 0});
    }
}

void PuzzleMatch::CheckRemainBlock(bool isMatchTest) {
    auto listed = [&](PuzzleBlock* b) {
        auto in = [b](const std::vector<PuzzleBlock*>& list) {
            return std::find(list.begin(), list.end(), b) != list.end();
        };
        return in(_horizontalMatch) || in(_verticalMatch) || in(_rectMatch);
    };
    _chainingMatch.erase(std::remove_if(_chainingMatch.begin(), _chainingMatch.end(), listed), _chainingMatch.end());
    // Lines of the rest of the area may run through blocks an earlier line claimed. A test scan
    // never claimed anything, so it must not touch the flags at all.
    if (!isMatchTest)
        for (PuzzleBlock* b : despawnList) b->SetMatching(false);
    // The lists now speak for the rest of the area only: with nothing left they hold nothing, so
    // lines already grouped are not merged into their group a second time.
    _horizontalMatch.clear();
    _verticalMatch.clear();
    _rectMatch.clear();
    for (PuzzleBlock* b : _chainingMatch) CollectMatchInfo(b, b->IndexH, b->IndexV, BlockSwapDirection::None);
    if (!isMatchTest)
        for (PuzzleBlock* b : despawnList) b->SetMatching(true);
}

void PuzzleMatch::AnalysisNeighborBreak() {
    static constexpr int dh[] = {-1, 1, 0, 0};
    static constexpr int dv[] = {0, 0, -1, 1};
    std::vector<PuzzleBlock*>& stones = _neighborStones; // kept by the pooled record
    stones.clear();
    for (const auto& group : matchingGroups) {
        if (group->isEmpty) continue;
        for (PuzzleBlock* block : group->blocks)
            for (int i = 0; i < 4; ++i) {
                PuzzleBlock* n = At(block->IndexH + dh[i], block->IndexV + dv[i]);
                if (n && n->BlockType == PuzzleBlockType::Stone) stones.push_back(n);
            }
    }
    for (PuzzleBlock* stone : stones) Claim(stone, false);
}

bool PuzzleMatch::HasMatchedBlock() const {
    return std::any_of(matchingGroups.begin(), matchingGroups.end(), [](const auto& g) { return !g->isEmpty; });
}

bool PuzzleMatch::HasSameMatchBlock(const std::vector<PuzzleBlock*>& compareList) const {
    for (const auto& group : matchingGroups) {
        if (group->isEmpty || group->blocks.size() != compareList.size()) continue;
        return std::all_of(compareList.begin(), compareList.end(), [&](PuzzleBlock* b) { return group->Contains(b); });
    }
    return false;
}

bool PuzzleMatch::IsOwnClaim(size_t index) const {
    return index < despawnList.size() && despawnList[index]->SpawnSerial() == _claims[index].serial;
}

bool PuzzleMatch::NowBreaking() const {
    for (size_t i = 0; i < despawnList.size(); ++i)
        if (IsOwnClaim(i) && despawnList[i]->IsSpawned && despawnList[i]->IsBreaking) return true;
    return false;
}

void PuzzleMatch::RemoveDespawn(PuzzleBlock* block) {
    auto it = std::find(despawnList.begin(), despawnList.end(), block);
    if (it == despawnList.end()) return;
    const auto index = it - despawnList.begin();
    despawnList.erase(it);
    _claims.erase(_claims.begin() + index);
}

PuzzleMatchGroup* PuzzleMatch::FirstGroup() const {
    for (const auto& group : matchingGroups)
        if (!group->isEmpty) return group.get();
    return nullptr;
}

int PuzzleMatch::GroupCount() const {
    return static_cast<int>(std::count_if(matchingGroups.begin(), matchingGroups.end(),
                                          [](const auto& g) { return !g->isEmpty; }));
}

void PuzzleMatch::Reset() {
    // Only flags this record set, on blocks that are still the ones it claimed.
    for (size_t i = 0; i < despawnList.size(); ++i)
        if (_claims[i].flagged && IsOwnClaim(i)) despawnList[i]->SetMatching(false);
    despawnList.clear();
    _claims.clear();
    for (auto& group : matchingGroups) group->Reset();
    _horizontalMatch.clear();
    _verticalMatch.clear();
    _rectMatch.clear();
    _chainingMatch.clear();
}

} // namespace Korvane
