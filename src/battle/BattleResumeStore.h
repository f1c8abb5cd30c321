// Where the resume record of an expedition lives: "BattleSave_{0}" of the current profile in the
// local store (an empty string there means none). It also copies the running expedition into the
// record (board, party, room number) and checks a loaded record before it is resumed: a record
// the game could not rebuild as it was is refused with a clear message, never half-loaded.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "battle/BattleSave.h"

namespace Korvane {

class BattleController;

class BattleResumeStore {
public:
    // The board every room is played on; a record of another size does not fit it.
    static constexpr int BoardColumns = 7;
    static constexpr int BoardRows = 5;

    // The current profile's key, or none without a current profile.
    static std::optional<std::string> Key();
    // The stored record; none when there is none. A record that does not parse or does not fit
    // is none too, with the reason in `error` (and logged).
    static std::shared_ptr<BattleSave> Load(std::string* error = nullptr);
    static bool Save(BattleSave& save);
    static void ClearSaveData();
    // Takes the board, the room number and (takeParty) the party's HP and shield of the running
    // expedition into its record and stores it. A room start keeps the figures from before the
    // room's own shield, so a resumed room starts from the same ones.
    static bool Write(const BattleController& battle, bool takeParty);
    // What keeps the record from being resumed, empty when it fits.
    static std::string Problem(const BattleSave& save);
};

} // namespace Korvane
