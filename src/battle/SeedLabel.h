// The expedition's seed, small at the foot of the pause window and the clear screens, so a player
// can note a run worth sharing or replaying (the world map sets out from a typed seed).
#pragma once

namespace Engine {
class Text;
class Widget;
} // namespace Engine

namespace Korvane {

class BattleController;

class SeedLabel {
public:
    static constexpr const char* LocalKey = "Seed/Shown";
    // Shows "Seed {0}" with the expedition's seed; hidden (with `frame`, its backing, when it has
    // one) when no expedition is under way.
    static void Fill(Engine::Text* label, const BattleController* battle, Engine::Widget* frame = nullptr);
};

} // namespace Korvane
