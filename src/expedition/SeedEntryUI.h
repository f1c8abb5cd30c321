// The small window over the world map that sets out for the chosen spot from a seed the player
// types: the same seed gives the same area map and the same draws as any expedition with it. A
// text that is not a seed stays in the field with the reason under it; nothing sets out. The field
// has no length limit: cutting a long paste to the largest seed's 20 digits would set out with a
// seed nobody typed, where the whole text is refused as too large.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/SeedText.h"
#include "framework/ui/BaseUI.h"

namespace Engine {
class InputField;
class Text;
} // namespace Engine

namespace Korvane {

class SeedEntryUI : public Nuvio::BaseUI {
public:
    static constexpr std::string_view LayoutWidgets[] = {"seedField", "textSeedDesc", "textSeedProblem", "SeedGoButton",
                                                         "SeedCancelButton"};
    SeedEntryUI() : Nuvio::BaseUI("SeedEntryUI") {}

    // The spot's name (shown in the text) and what setting out does with a valid seed.
    void Prepare(const std::string& spotName, std::function<void(std::uint64_t seed)> setOut);

    void OnLayoutLoaded() override;
    bool OnBackButton() override;

    // The field's text checked: a seed closes the window and sets out, anything else is explained.
    void Confirm();
    static const char* ProblemKey(Engine::SeedText::Problem problem);

private:
    Engine::InputField* _field = nullptr;
    Engine::Text* _problem = nullptr;
    std::function<void(std::uint64_t)> _setOut;
};

} // namespace Korvane
