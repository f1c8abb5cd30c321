// The five item icons of a spot on the world map: common food, common ore, uncommon food,
// uncommon ore and the rare item. An item the catalogue does not hold keeps its icon hidden.
#pragma once
#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

namespace Korvane {

struct SpotData;

class SpotResourceInfo : public Engine::Widget {
public:
    static constexpr int IconCount = 5;
    static constexpr float IconSize = 64.0f;

    explicit SpotResourceInfo(std::string name = "SpotResourceInfo") : Engine::Widget(std::move(name)) {}

    void Build();
    // Shows the spot's icons; null hides them all.
    void SetSpot(const SpotData* spot);
    Engine::Image* Icon(int i) const { return _icons[static_cast<size_t>(i)]; }

private:
    std::array<Engine::Image*, IconCount> _icons{};
};

} // namespace Korvane
