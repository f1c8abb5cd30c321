/*
 * Finds the point for a pointer on the area map by walking from the open AreaUI to its current
 * spot and on to the first entry of that spot's next spots. Both parts need that next spot, so a
 * spot with no way on gives no point for either. Nothing is cached: each call follows the player's
 * present spot.
 */
#include "shell/tutorial/TutorialPosition_AreaSpot.h"

#include "expedition/AreaGraphView.h"
#include "expedition/AreaSpot.h"
#include "expedition/AreaUI.h"
#include "framework/ui/UIManager.h"

namespace Korvane::Tutorial {

std::optional<Engine::Vector2> TutorialPosition_AreaSpot::CalcPosition() const {
    AreaUI* area = Nuvio::UIManager::Instance ? Nuvio::UIManager::Instance->GetUI<AreaUI>() : nullptr;
    if (!area || !area->GraphView() || !area->IsVisible()) return std::nullopt;
    const AreaSpot* current = area->Map().CurrentSpot;
    if (!current || current->NextSpots().empty() || !current->NextSpots().front()) return std::nullopt;
    const Engine::Vector2 next = area->GraphView()->ScreenPosition(*current->NextSpots().front());
    if (_part == Part::NextSpot) return next;
    const Engine::Vector2 from = area->GraphView()->ScreenPosition(*current);
    // The middle of the path: spots at (100, 200) and (300, 400) give (200, 300).
    return Engine::Vector2{(from.x + next.x) * 0.5f, (from.y + next.y) * 0.5f};
}

} // namespace Korvane::Tutorial
