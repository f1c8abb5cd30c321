// The expedition's seed, small at the foot of the pause window and the clear screens, so a player
// can note a run worth sharing or replaying (the world map sets out from a typed seed).
#pragma once

namespace Engine {
class Text;
}

namespace Korvane {

class BattleController;

class SeedLabel {
public:
    static constexpr const char* LocalKey = "Seed/Shown";
    // Shows "Seed {0}" with the expedition's seed; hidden when no expedition is under way.
    static void Fill(Engine::Text* label, const BattleController* battle);
};

} // namespace Korvane
