// Watches a headless run frame by frame for the soak: the board's invariants (PuzzleBoardCheck)
// every frame, and how large every object pool grows (its copies, live and queued) every few
// frames, so a pool that grows without bound shows in its peak. Its summary line goes last.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/SceneObject.h"

class HeadlessCheck : public Engine::SceneObject {
public:
    static constexpr int PoolEvery = 10; // frames between two looks at the pools
    static constexpr size_t KeptProblems = 10;

    static HeadlessCheck* Start();
    static HeadlessCheck* Current();

    void Update() override;
    // "check: F frames, B board checks, P problems; pool peaks: name N, ..." then the problems kept.
    std::string Summary() const;
    bool Held() const { return _problemCount == 0; }

private:
    void LookAtPools(const Engine::SceneObject& node);

    std::int64_t _frames = 0, _boardChecks = 0, _problemCount = 0;
    std::vector<std::string> _problems;
    std::map<std::string, int> _poolPeaks;
};
