// Connects the tutorials to the screens and the battle below the shell, which only hold hooks:
// the world and area maps, the battle's room start, enemy telegraphs and the ending.
#pragma once

namespace Korvane::Tutorial {

class TutorialHooks {
public:
    static void Install();
    static void Uninstall();
    // The village screen opened: the next village tutorial of the list, one per opening.
    static void OnVillageOpened();
};

} // namespace Korvane::Tutorial
