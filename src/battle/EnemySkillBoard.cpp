#include "battle/EnemySkillBoard.h"

#include <string>

#include "engine/Log.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

void EnemySkillBoard::NotYet(const char* operation) const {
    Engine::Log::Warning(std::string("EnemySkillBoard: the board has no ") + operation + " yet; the skill changes nothing");
}

void EnemySkillBoard::Stone(int count) {
    if (_board) _board->CurseStone(count);
}

void EnemySkillBoard::StoneBomb(int count, int time) {
    if (_board) _board->CurseStoneBomb(count, time);
}

void EnemySkillBoard::ChangeToStone(int) {
    if (!_board) return;
    NotYet("ChangeBlock_Stone");
    _board->DeadlockCheckAndResolve();
}

void EnemySkillBoard::ChangeToLock(int) {
    if (!_board) return;
    NotYet("ChangeBlock_Lock");
    _board->DeadlockCheckAndResolve();
}

void EnemySkillBoard::Pollution(int, int) {
    if (_board) NotYet("SetStatus_Pollution");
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

void EnemySkillBoard::Vindae(int) {
    if (_board) NotYet("SetStatus_Vindae");
}

} // namespace Korvane
