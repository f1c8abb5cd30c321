/*
 * Passes each enemy skill on to the puzzle board, and does nothing when there is no board.
 * ChangeToStone and ChangeToLock also run a deadlock check after changing blocks; the other calls
 * go straight through.
 */
#include "battle/EnemySkillBoard.h"

#include "puzzle/PuzzleBoard.h"

namespace Korvane {

void EnemySkillBoard::Stone(int count) {
    if (_board) _board->CurseStone(count);
}

void EnemySkillBoard::StoneBomb(int count, int time) {
    if (_board) _board->CurseStoneBomb(count, time);
}

void EnemySkillBoard::ChangeToStone(int count) {
    if (!_board) return;
    _board->ChangeBlock_Stone(count);
    // Must follow the change, since the check has to see the board with its new stones, which may
    // have taken the last possible match.
    _board->DeadlockCheckAndResolve();
}

void EnemySkillBoard::ChangeToLock(int count) {
    if (!_board) return;
    _board->ChangeBlock_Lock(count);
    _board->DeadlockCheckAndResolve();
}

void EnemySkillBoard::Pollution(int count, int spreadTime) {
    if (_board) _board->SetStatus_Pollution(count, spreadTime); // no deadlock check: polluted blocks still match
}

void EnemySkillBoard::Paralysis(int duration) {
    if (_board) _board->CurseParalysis(duration);
}

void EnemySkillBoard::ParalysisInfinite() {
    if (_board) _board->CurseParalysisInfinite();
}

void EnemySkillBoard::Hacking(float duration) {
    if (_board) _board->CurseHacking(duration);
}

void EnemySkillBoard::Blackening(int duration) {
    if (_board) _board->CurseBlackening(duration);
}

void EnemySkillBoard::Vindae(int count) {
    if (_board) _board->SetStatus_Vindae(count);
}

} // namespace Korvane
