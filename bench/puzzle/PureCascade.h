// A 7 x 5 board of kinds and nothing else, with the board's match rules (lines of three or more
// across or along, two-by-two squares) and none of its timing, pools or effects: the yardstick a
// swap's whole cascade on the real board is measured against. New kinds come from its own seeded
// stream, so a run is the same every time.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

class PureCascade {
public:
    static constexpr int Columns = 7;
    static constexpr int Rows = 5;
    static constexpr int Kinds = 5;
    static constexpr int Cells = Columns * Rows;
    using Grid = std::array<std::int8_t, Cells>; // [h * Rows + v], v = 0 at the bottom

    explicit PureCascade(std::uint64_t seed) : _state(seed | 1) {}

    // A board with no ready match, drawn from the stream.
    Grid FreshBoard();
    void Set(const Grid& kinds) { _kinds = kinds; }
    const Grid& Board() const { return _kinds; }
    // The first swap with the right or upper neighbour that makes a match, column by column.
    bool FirstSwap(int& h, int& v, bool& up);
    // Swaps the pair, then removes, drops and refills until nothing matches; the blocks removed.
    int SwapAndCascade(int h, int v, bool up);

private:
    static std::size_t Index(int h, int v) { return static_cast<std::size_t>(h * Rows + v); }
    // Marks every block in a line or a square; whether any was marked.
    bool MarkMatches();
    // Marked blocks go, the rest fall, the top fills from the stream.
    void Collapse();
    std::int8_t Next();

    Grid _kinds{};
    std::array<bool, Cells> _marked{};
    std::uint64_t _state;
};
