// The board's look per block kind and status: pictures, colours, break and power-up effects, trails,
// the status marks, the hint glow and the skill-target mark. Loaded once; its effects are pool sources.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/BlockTypes.h"
#include "engine/Renderer.h"
#include "framework/StaticInstance.h"
#include "puzzle/PuzzleEffect.h"
#include "puzzle/PuzzleTrail.h"

namespace Korvane {

struct PuzzleBlockImage {
    std::string image;        // asset path of the normal picture
    std::string imagePowerUp; // asset path of the power block's picture
    PuzzleEffect* breakEffect = nullptr;
    PuzzleEffect* breakEffectPower = nullptr;
    PuzzleEffect* powerUpEffect = nullptr;
    Engine::Color color;
    PuzzleTrail* trail = nullptr;
    PuzzleTrail* trailPower = nullptr;
};

struct PuzzleBlockStatusImage {
    PuzzleEffect* baseEffect = nullptr;
    PuzzleEffect* endEffect = nullptr;
};

struct PuzzleBlockTrailSet {
    PuzzleTrail* commonTrail = nullptr;
    PuzzleTrail* pollutionTrail = nullptr;
};

class PuzzleBlockData : public Nuvio::StaticInstance<PuzzleBlockData> {
public:
    static constexpr const char* DataPath = "Data/PuzzleBlocks";
    static constexpr bool HasCSV = false;

    PuzzleBlockData();
    ~PuzzleBlockData() override;

    std::map<PuzzleBlockType, PuzzleBlockImage> blockImages;
    std::map<PuzzleBlockStatus, PuzzleBlockStatusImage> blockStatus;
    PuzzleBlockTrailSet trail;
    PuzzleEffect* statusTargetEffect = nullptr;
    PuzzleEffect* hintEffect = nullptr;
    // The stone bomb's burst over its square.
    PuzzleEffect* stoneBombBurstEffect = nullptr;

    // The visual record of a kind; none for items and kinds without pictures.
    const PuzzleBlockImage* FindImage(PuzzleBlockType blockType) const;
    const PuzzleBlockStatusImage* FindStatus(PuzzleBlockStatus status) const;
    std::string GetPuzzleBlockImage(PuzzleBlockType blockType) const;
    Engine::Color GetPuzzleBlockColor(PuzzleBlockType blockType) const;

    // Registers every effect and trail as a pool (10 copies, growing by 5), once.
    void RegistPools();
    // Fills every registered effect and trail pool to `perPool` copies (a board's cells).
    void PreloadPools(int perPool);

    // The instance, made on first use.
    static PuzzleBlockData& Get();

private:
    PuzzleEffect* MakeEffect(const std::string& name, PuzzleEffect::EffectKind kind, float duration,
                             Engine::Color color, bool lasting);
    PuzzleTrail* MakeTrail(const std::string& name, Engine::Color color, bool power);
    void BuildKinds();
    void BuildStatuses();

    std::vector<Nuvio::IPoolObject*> _sources;
};

} // namespace Korvane
