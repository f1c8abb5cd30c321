// A small self-playing board for help pages: it lays out a fixed layout, marks the blocks of one
// kind, plays the one swap that makes exactly those blocks match, lets the cascade run on the
// board's own rules, and starts over every second once the board is still. It never shuffles,
// follows no battle and reports nothing of what it plays (no recorder, missions or achievements).
#pragma once
#include <string>
#include <vector>

#include "engine/FieldList.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

class PuzzleMiniBoard : public PuzzleBoard {
public:
    // One cell of the stored layout.
    struct BoardPreset {
        int x = 0; // column
        int y = 0; // row
        PuzzleBlockType blockType = PuzzleBlockType::Attack1;

        static const Engine::FieldList<BoardPreset>& Fields() {
            static const auto list = Engine::FieldList<BoardPreset>()
                                         .Add("x", &BoardPreset::x)
                                         .Add("y", &BoardPreset::y)
                                         .Add("blockType", &BoardPreset::blockType);
            return list;
        }
        bool operator==(const BoardPreset&) const = default;
    };
    using Layout = std::vector<std::vector<PuzzleBlockType>>; // [column][row]

    // The demonstration's step: the wait between its checks, and after each layout.
    static constexpr float WaitStable = 1.0f;
    // Blocks are drawn over the window the board sits in.
    static constexpr const char* BlockLayer = "UI Upper";

    explicit PuzzleMiniBoard(std::string name = "PuzzleMiniBoard");

    Layout boardPreset;
    PuzzleBlockType hintTarget = PuzzleBlockType::Attack1;

    bool IsMiniBoard() const override { return true; }
    // A fresh layout of the board's size, every cell Attack1.
    Layout CreateBoardPreset() const;
    // The stored form: one entry per cell, column by column.
    std::vector<BoardPreset> SerializablePreset() const;
    // Reads a stored layout into a fresh one; cells without an entry stay Attack1, entries outside
    // the board or of a kind that is not a block on its own (None, Item, All) are logged and skipped.
    void SetSerializablePreset(const std::vector<BoardPreset>& stored);

    // Creation: pools, grid and geometry, then the demonstration starts.
    void _InitMiniBoard();
    // Lays the preset out again on every cell; the blocks of the target kind become the hint list.
    void _InitBlock();
    void ShowHint() override;
    // Every cell holds a spawned block that is neither busy nor matching (quietly: it is asked each second).
    bool IsStableBoard() override;
    bool CheckDeadlock() override { return false; }
    // Starts the demonstration again from the layout (a page's replay button).
    void _Play();
    PuzzleBlock* _CreateBlockInstance() override;
    // Blocks falling in are flavour (the layout comes back anyway): drawn from the cosmetic
    // stream, so a help page opened over a seeded battle never shifts the battle's draws.
    PuzzleBlockType NextSpawnKind() const override;

    // The demonstration's move search on a fresh record: the first pair (column-major, right then
    // up) with a block of the target kind whose swap makes a group of exactly the hint list's
    // blocks; that swap starts. Returns the record (empty when no pair qualifies).
    PuzzleMatch* FindDemonstrationMove();
    const std::vector<PuzzleBlock*>& HintList() const { return _hintList; }
    // Swaps the demonstration has started, and layouts it has laid (tests, the page).
    int DemonstrationCount() const { return _demonstrations; }
    int LayoutCount() const { return _layouts; }

protected:
    void OnDestroy() override;

private:
    Engine::Routine _AutoPlay();
    PuzzleBlockType PresetAt(int h, int v) const;

    std::vector<PuzzleBlock*> _hintList;
    PuzzleMatch* _searchRecord = nullptr;
    Engine::RoutineHandle _loop;
    int _demonstrations = 0;
    int _layouts = 0;
};

} // namespace Korvane
