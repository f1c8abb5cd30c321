/*
 * Draws a new tip number on each enable and builds the localization key from it.
 */
#include "expedition/GameTip.h"

#include "engine/Random.h"
#include "engine/TextFormat.h"

namespace Korvane {

void GameTip::OnEnable() {
    Engine::Text::OnEnable();
    _tip = Engine::Random::Cosmetic().Range(0, TipCount);
    SetLocalKey(Engine::TextFormat::Of(TipKey, _tip));
}

} // namespace Korvane
