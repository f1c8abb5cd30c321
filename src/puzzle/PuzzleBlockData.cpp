/*
 * Builds the look records for block kinds and statuses from two constant tables, and creates the
 * source object behind each effect and trail. The constructor fills the maps, while MakeEffect and
 * MakeTrail also add what they create to _sources. RegistPools, PreloadPools and the destructor
 * walk that same list, so a source made any other way would get no pool. Registration has to come
 * before preloading, which skips sources that have no pool yet.
 */
#include "puzzle/PuzzleBlockData.h"

#include "framework/PoolManager.h"

namespace Korvane {
namespace {

// Effect lengths in seconds; the break length is how long a broken block stays in its cell.
constexpr float BreakTime = 0.25f;
constexpr float BreakPowerTime = 0.35f;
constexpr float PowerUpTime = 0.3f;
// This length and HintCycle go with lasting = true; the other lengths go with lasting = false.
constexpr float StatusCycle = 1.2f;
constexpr float StatusEndTime = 0.35f;
constexpr float HintCycle = 0.8f;
constexpr float TargetMarkTime = 0.6f;
constexpr float BurstTime = 0.5f;

// The name becomes part of the asset path, so it must match the picture files: "Grape" gives
// "Art/Blocks/Grape" and "Art/Blocks/Grape_Power".
struct KindLook {
    PuzzleBlockType type;
    const char* name;
    Engine::Color color;
};

// Colours chosen to stay apart for the common colour-vision deficiencies; the shapes differ as well.
constexpr KindLook Kinds[] = {
    {PuzzleBlockType::Attack1, "Attack1", {226, 74, 51, 255}},  // red sword, diamond
    {PuzzleBlockType::Attack2, "Attack2", {245, 166, 35, 255}}, // orange star
    {PuzzleBlockType::Shield, "Shield", {52, 120, 246, 255}},   // blue shield
    {PuzzleBlockType::Pickax, "Pickax", {140, 140, 150, 255}},  // grey hexagon gem
    {PuzzleBlockType::Grape, "Grape", {142, 68, 173, 255}},     // purple circle of grapes
    {PuzzleBlockType::Stone, "Stone", {110, 98, 86, 255}},
};

struct StatusLook {
    PuzzleBlockStatus status;
    const char* name;
    Engine::Color color;
};

// Normal has no row, so FindStatus returns null for it.
constexpr StatusLook Statuses[] = {
    {PuzzleBlockStatus::Lock, "Lock", {200, 200, 210, 255}},
    {PuzzleBlockStatus::Paralysis, "Paralysis", {250, 230, 60, 255}},
    {PuzzleBlockStatus::Pollution, "Pollution", {90, 200, 70, 255}},
    {PuzzleBlockStatus::Hacking, "Hacking", {40, 230, 200, 255}},
    {PuzzleBlockStatus::StoneBomb, "StoneBomb", {230, 60, 40, 255}},
    {PuzzleBlockStatus::빈대, "빈대", {150, 90, 50, 255}},
};

} // namespace

// The pollution trail and the burst repeat the Pollution and StoneBomb colours from the status
// table; change them together.
PuzzleBlockData::PuzzleBlockData() : Nuvio::StaticInstance<PuzzleBlockData>("PuzzleBlockData") {
    BuildKinds();
    BuildStatuses();
    trail.commonTrail = MakeTrail("Trail_Common", {255, 255, 255, 255}, false);
    trail.pollutionTrail = MakeTrail("Trail_Pollution", {90, 200, 70, 255}, false);
    statusTargetEffect =
        MakeEffect("Effect_StatusTarget", PuzzleEffect::EffectKind::StatusTarget, TargetMarkTime, {255, 80, 80, 255}, false);
    hintEffect = MakeEffect("Effect_Hint", PuzzleEffect::EffectKind::Hint, HintCycle, {255, 255, 200, 255}, true);
    stoneBombBurstEffect =
        MakeEffect("Effect_StoneBombBurst", PuzzleEffect::EffectKind::Burst, BurstTime, {230, 60, 40, 255}, false);
}

// The null test covers a pool manager that is already gone, when there is nothing left to
// unregister.
PuzzleBlockData::~PuzzleBlockData() {
    // The pools copy from our sources: they must not outlive them.
    if (Nuvio::PoolManager::Instance)
        for (Nuvio::IPoolObject* source : _sources) Nuvio::PoolManager::Instance->RemovePool(source);
}

PuzzleBlockData& PuzzleBlockData::Get() { return *CreateInstance(); }

// The source is switched off because it is only a template for pool copies. _sources keeps a plain
// pointer and deletes nothing itself.
PuzzleEffect* PuzzleBlockData::MakeEffect(const std::string& name, PuzzleEffect::EffectKind kind, float duration,
                                          Engine::Color color, bool lasting) {
    auto* effect = AddChild<PuzzleEffect>(name, kind, duration, color, lasting);
    effect->SetActive(false);
    _sources.push_back(effect);
    return effect;
}

PuzzleTrail* PuzzleBlockData::MakeTrail(const std::string& name, Engine::Color color, bool power) {
    auto* made = AddChild<PuzzleTrail>(name, color, power);
    made->SetActive(false);
    _sources.push_back(made);
    return made;
}

void PuzzleBlockData::BuildKinds() {
    using Kind = PuzzleEffect::EffectKind;
    for (const KindLook& look : Kinds) {
        const std::string name = look.name;
        PuzzleBlockImage image;
        image.image = "Art/Blocks/" + name;
        image.imagePowerUp = "Art/Blocks/" + name + "_Power";
        image.color = look.color;
        image.breakEffect = MakeEffect("Break_" + name, Kind::Break, BreakTime, look.color, false);
        image.breakEffectPower = MakeEffect("BreakPower_" + name, Kind::BreakPower, BreakPowerTime, look.color, false);
        // A stone keeps null for powerUpEffect, trail and trailPower, so code using a record must
        // test these before spawning.
        if (look.type != PuzzleBlockType::Stone) {
            image.powerUpEffect = MakeEffect("PowerUp_" + name, Kind::PowerUp, PowerUpTime, look.color, false);
            image.trail = MakeTrail("Trail_" + name, look.color, false);
            image.trailPower = MakeTrail("TrailPower_" + name, look.color, true);
        } else {
            image.imagePowerUp = image.image; // a stone never carries power
        }
        blockImages[look.type] = image;
    }
}

void PuzzleBlockData::BuildStatuses() {
    using Kind = PuzzleEffect::EffectKind;
    for (const StatusLook& look : Statuses) {
        const std::string name = look.name;
        PuzzleBlockStatusImage record;
        record.baseEffect = MakeEffect("Status_" + name, Kind::Status, StatusCycle, look.color, true);
        // The status is set on the source itself, before any pool is registered, so that copies
        // can carry it.
        record.baseEffect->status = look.status;
        record.endEffect = MakeEffect("StatusEnd_" + name, Kind::StatusEnd, StatusEndTime, look.color, false);
        record.endEffect->status = look.status;
        blockStatus[look.status] = record;
    }
}

// The pointer leads into the map itself and stays valid while other kinds are added, but not once
// the entry or this object is gone.
const PuzzleBlockImage* PuzzleBlockData::FindImage(PuzzleBlockType blockType) const {
    auto it = blockImages.find(blockType);
    return it == blockImages.end() ? nullptr : &it->second;
}

const PuzzleBlockStatusImage* PuzzleBlockData::FindStatus(PuzzleBlockStatus status) const {
    auto it = blockStatus.find(status);
    return it == blockStatus.end() ? nullptr : &it->second;
}

// Gives the normal picture even for a power block, and an empty path for a kind without a record.
std::string PuzzleBlockData::GetPuzzleBlockImage(PuzzleBlockType blockType) const {
    const PuzzleBlockImage* image = FindImage(blockType);
    return image ? image->image : std::string();
}

// Kinds without a record come out opaque white, so callers need no null test.
Engine::Color PuzzleBlockData::GetPuzzleBlockColor(PuzzleBlockType blockType) const {
    const PuzzleBlockImage* image = FindImage(blockType);
    return image ? image->color : Engine::Color{255, 255, 255, 255};
}

// The tables yield 44 sources: five kinds with 5 each, the stone with 2, six statuses with 2 each,
// and 5 single ones. Without a pool manager the call does nothing and is not retried later.
void PuzzleBlockData::RegistPools() {
    if (!Nuvio::PoolManager::Instance) return;
    for (Nuvio::IPoolObject* source : _sources) Nuvio::PoolManager::Instance->RegistPool(source, 10, 5);
}

// The count applies to each pool separately, so 50 asks for up to 2,200 objects over the 44 pools.
void PuzzleBlockData::PreloadPools(int perPool) {
    if (!Nuvio::PoolManager::Instance) return;
    for (Nuvio::IPoolObject* source : _sources)
        if (Nuvio::BasePool* pool = Nuvio::PoolManager::Instance->GetRegisteredPool(source)) pool->Preload(perPool);
}

} // namespace Korvane
