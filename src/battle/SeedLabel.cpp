/*
 * Writes the expedition's seed into a label, or hides label and frame when no battle is playing or
 * it has no save to read the seed from.
 */
#include "battle/SeedLabel.h"

#include "battle/BattleController.h"
#include "battle/BattleSave.h"
#include "engine/SeedText.h"
#include "engine/ui/Text.h"

namespace Korvane {

void SeedLabel::Fill(Engine::Text* label, const BattleController* battle, Engine::Widget* frame) {
    if (!label) return;
    const bool known = battle && battle->NowPlaying() && battle->battleSave;
    label->Show(known);
    if (frame) frame->Show(known);
    if (known) label->SetLocalKey(LocalKey, {Engine::SeedText::Format(battle->battleSave->seed)});
}

} // namespace Korvane
