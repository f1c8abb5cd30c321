// The board sandbox's stand-in for an enemy: casts a board curse every few turns (one kind, or all
// of them in turn), now and then cleanses like the cleanse item, and counts what the curses did, so
// each status can be tried by hand and a headless run can report it.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/BlockTypes.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace Korvane {
class PuzzleBlock;
class PuzzleBoard;
} // namespace Korvane

class BoardSandboxCurses : public Engine::SceneObject, public Engine::Drawable {
public:
    enum class Kind { Stone, StoneBomb, Lock, Pollution, Bedbug, Paralysis, Hacking, Blackening };

    static constexpr int CastEvery = 3;     // turns between casts
    static constexpr int CleanseEvery = 10; // turns between cleanses (three blocks each)
    static constexpr int HammerEvery = 16;  // turns between hammers, so stones never clog the board

    // The kinds a name asks for: one kind, or every kind for "all"; none for an unknown name.
    static std::optional<std::vector<Kind>> Parse(const std::string& name);
    // The names --curse takes, for the usage text and errors.
    static const char* Names();

    // Made as a child of the board it curses.
    BoardSandboxCurses(Korvane::PuzzleBoard* board, std::vector<Kind> kinds);

    // Casts the next curse of the list; the sandbox casts the first as the board starts, so it shows
    // before any turn is played.
    void CastNext();
    // "curses cast C, applied Lock a ..., stones s, bursts b, cleansed c, pollution hits h"
    std::string Summary() const;
    int Casts() const { return _casts; }
    int Bursts() const { return _bursts; }
    int Cleansed() const { return _cleansed; }
    int Applied(Korvane::PuzzleBlockStatus status) const;

    void Draw(Engine::IRenderer& renderer) override;

private:
    void OnTurn();
    void Cast(Kind kind);
    void Mark(const std::vector<Korvane::PuzzleBlock*>& blocks) const;

    Korvane::PuzzleBoard* _board;
    std::vector<Kind> _kinds;
    size_t _next = 0;
    int _casts = 0, _stones = 0, _bursts = 0, _cleansed = 0, _pollutionHits = 0;
    std::map<Korvane::PuzzleBlockStatus, int> _applied;
};
