// The enemy skills' way into the board: one small function per curse kind, so each board operation
// is wired in one place.
#pragma once

namespace Korvane {

class PuzzleBoard;

class EnemySkillBoard {
public:
    explicit EnemySkillBoard(PuzzleBoard* board) : _board(board) {}

    void Stone(int count);
    void StoneBomb(int count, int time);
    void ChangeToStone(int count);
    void ChangeToLock(int count);
    void Pollution(int count, int spreadTime);
    void Paralysis(int duration);
    void ParalysisInfinite();
    void Hacking(float duration);
    void Blackening(int duration);
    void Vindae(int count);

private:
    PuzzleBoard* _board;
};

} // namespace Korvane
