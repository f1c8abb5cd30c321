/*
 * Picks a template label for a combo count, takes a copy from that template's pool and remembers
 * it while it is on show. Init must register the templates before labels are spawned, and
 * CreateDefault does so once its own are built. Spawn only sets the count and the hud; the label's
 * time on show starts with its own Show call.
 */
#include "puzzle/PuzzleComboHud.h"

#include <algorithm>

#include "engine/TextFormat.h"
#include "framework/PoolManager.h"

namespace Korvane {

PuzzleComboHud::PuzzleComboHud(std::string name) : Engine::SceneObject(std::move(name)) {}

void PuzzleComboHud::Init() {
    if (!Nuvio::PoolManager::Instance) return;
    // Only the last unit label can serve many counts, as the fallback for large ones, so it gets
    // the bigger pool.
    for (size_t i = 0; i < unitLabels.size(); ++i) {
        const bool last = i + 1 == unitLabels.size();
        Nuvio::PoolManager::Instance->RegistPool(unitLabels[i], last ? 10 : 1, last ? 5 : 1);
    }
    for (PuzzleCombo* label : rangeLabels) Nuvio::PoolManager::Instance->RegistPool(label, 10, 5);
}

PuzzleCombo* PuzzleComboHud::TemplateFor(int count) const {
    if (count < 1) return nullptr;
    if (count < RangeStarts[0] || rangeLabels.empty()) {
        if (unitLabels.empty()) return nullptr;
        // Count 1 is at index 0. With nine unit labels and no range labels, a count of 12 gives
        // min(12, 9) - 1 = 8, the last one.
        return unitLabels[std::min<size_t>(static_cast<size_t>(count), unitLabels.size()) - 1];
    }
    // Ends at the last start not above the count: 35 passes 10, 20 and 30, giving index 2. With
    // fewer range labels than starts, the last label serves the rest.
    size_t range = 0;
    for (size_t i = 0; i < std::size(RangeStarts); ++i)
        if (count >= RangeStarts[i]) range = i;
    return rangeLabels[std::min(range, rangeLabels.size() - 1)];
}

PuzzleCombo* PuzzleComboHud::Spawn(int count) {
    PuzzleCombo* source = TemplateFor(count);
    if (!source || !Nuvio::PoolManager::Instance) return nullptr;
    auto* label = Nuvio::PoolManager::Instance->Spawn<PuzzleCombo>(source);
    if (!label) return nullptr;
    label->SetComboCount(count);
    label->hud = this;
    // A label reused from its pool may still be listed from its earlier showing; erasing it first
    // keeps one entry per label.
    std::erase(_handedOut, label);
    _handedOut.push_back(label);
    return label;
}

std::vector<const PuzzleCombo*> PuzzleComboHud::ShownLabels() const {
    // Labels are not reported when they despawn, so stale entries are dropped here, which is why
    // the list is mutable.
    std::erase_if(_handedOut, [](const PuzzleCombo* l) { return !l->IsSpawned || !l->ActiveInHierarchy(); });
    std::vector<const PuzzleCombo*> shown(_handedOut.begin(), _handedOut.end());
    std::stable_sort(shown.begin(), shown.end(), [](const PuzzleCombo* a, const PuzzleCombo* b) { return a->ShownAt() < b->ShownAt(); });
    return shown;
}

PuzzleComboHud* PuzzleComboHud::CreateDefault(Engine::SceneObject* parent) {
    auto* hud = parent->AddChild<PuzzleComboHud>();
    for (int i = 1; i <= 9; ++i) {
        // Falls from 241 at 1 to 129 at 9, within a byte.
        const auto warmth = static_cast<std::uint8_t>(255 - i * 14);
        auto* label = hud->AddChild<PuzzleCombo>(Engine::TextFormat::Of("Combo{0}", i),
                                                 Engine::Color{255, warmth, 60, 255}, 30.0f + 2.0f * i);
        label->SetActive(false);
        hud->unitLabels.push_back(label);
    }
    for (int start : RangeStarts) {
        auto* label = hud->AddChild<PuzzleCombo>(Engine::TextFormat::Of("Combo{0}+", start),
                                                 Engine::Color{255, 90, 200, 255}, 52.0f);
        label->SetActive(false);
        hud->rangeLabels.push_back(label);
    }
    hud->Init();
    return hud;
}

} // namespace Korvane
