/*
 * Plays the match rules on a flat array of small integers. MarkMatches rebuilds `_marked` from
 * `_kinds`; FreshBoard and FirstSwap use only its verdict, while SwapAndCascade lets Collapse act
 * on the marks. Collapse and FreshBoard both draw from the one stream in Next, so the order of
 * calls decides which kinds appear.
 */
#include "PureCascade.h"

#include <utility>

// The state must never be zero, or it would stay zero; the constructor's `seed | 1` ensures that.
std::int8_t PureCascade::Next() {
    // xorshift64*: cheap and good enough to pick one of five kinds.
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    // Keeps the top 31 bits of the product, which are better mixed than the low ones, giving 0 to
    // 4.
    return static_cast<std::int8_t>(((_state * 2685821657736338717ull) >> 33) % Kinds);
}

PureCascade::Grid PureCascade::FreshBoard() {
    do {
        for (std::int8_t& kind : _kinds) kind = Next();
    } while (MarkMatches());
    return _kinds;
}

// Only reads `_kinds`, so lines and squares that overlap are all found. Negative kinds match
// nothing.
bool PureCascade::MarkMatches() {
    _marked.fill(false);
    bool any = false;
    auto mark = [&](std::size_t i) { _marked[i] = any = true; };
    auto at = [&](int h, int v) { return _kinds[Index(h, v)]; };
    for (int v = 0; v < Rows; ++v)
        for (int h = 0; h + 2 < Columns; ++h) {
            const std::int8_t k = at(h, v);
            if (k < 0 || at(h + 1, v) != k || at(h + 2, v) != k) continue;
            for (int x = h; x < Columns && at(x, v) == k; ++x) mark(Index(x, v));
        }
    for (int h = 0; h < Columns; ++h)
        for (int v = 0; v + 2 < Rows; ++v) {
            const std::int8_t k = at(h, v);
            if (k < 0 || at(h, v + 1) != k || at(h, v + 2) != k) continue;
            for (int y = v; y < Rows && at(h, y) == k; ++y) mark(Index(h, y));
        }
    for (int h = 0; h + 1 < Columns; ++h)
        for (int v = 0; v + 1 < Rows; ++v) {
            const std::int8_t k = at(h, v);
            if (k < 0 || at(h + 1, v) != k || at(h, v + 1) != k || at(h + 1, v + 1) != k) continue;
            for (std::size_t i : {Index(h, v), Index(h + 1, v), Index(h, v + 1), Index(h + 1, v + 1)}) mark(i);
        }
    return any;
}

void PureCascade::Collapse() {
    for (int h = 0; h < Columns; ++h) {
        // `to` never passes `v`, so no unread block is overwritten. A column 2,3,3,3,1 with its
        // threes marked becomes 2,1 and three new kinds.
        int to = 0;
        for (int v = 0; v < Rows; ++v)
            if (!_marked[Index(h, v)])
                _kinds[Index(h, to++)] = _kinds[Index(h, v)];
        while (to < Rows) _kinds[Index(h, to++)] = Next();
    }
}

// Expects a board with no ready match, as any swap of unlike kinds would otherwise pass. The
// outputs are written only on success, and `_kinds` is restored after each try.
bool PureCascade::FirstSwap(int& h, int& v, bool& up) {
    const Grid kept = _kinds;
    for (int x = 0; x < Columns; ++x)
        for (int y = 0; y < Rows; ++y)
            for (bool u : {false, true}) {
                const int tx = u ? x : x + 1, ty = u ? y + 1 : y;
                if (tx >= Columns || ty >= Rows || _kinds[Index(x, y)] ==
                                                       _kinds[Index(tx, ty)])
                    continue;
                std::swap(_kinds[Index(x, y)], _kinds[Index(tx, ty)]);
                const bool matches = MarkMatches();
                _kinds = kept;
                if (!matches) continue;
                h = x, v = y, up = u;
                return true;
            }
    return false;
}

// The neighbour must lie on the board. A swap without a match stays swapped and returns 0.
int PureCascade::SwapAndCascade(int h, int v, bool up) {
    std::swap(_kinds[Index(h, v)], _kinds[Index(up ? h : h + 1, up ? v + 1 : v)]);
    int removed = 0;
    while (MarkMatches()) {
        // Counts cells, not shapes: two crossing lines of three add 5.
        for (bool m : _marked) removed += m;
        Collapse();
    }
    return removed;
}
