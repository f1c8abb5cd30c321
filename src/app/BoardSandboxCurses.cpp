/*
 * Turns a curse name into a list of kinds, casts them one after another on the board as turns
 * pass, and tallies what the board reports back. Parse builds the list, the constructor subscribes
 * to the board's events, and from then on OnTurn drives the casts, cleanses and hammers from the
 * board's turn count. Cast only asks the board for a curse; the tallies for statuses, stones,
 * bursts and cleanses come from the events, so they follow what really happened on the board.
 * Summary and Draw read this state without changing it.
 */
#include "BoardSandboxCurses.h"

#include <algorithm>
#include <cctype>

#include "engine/EnumNames.h"
#include "engine/TextFormat.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

namespace {

using Kind = BoardSandboxCurses::Kind;
using Korvane::PuzzleBlockStatus;

struct KindName {
    Kind kind;
    const char* name;    // as --curse takes it
    const char* korean;  // as the banner shows it
    const char* english;
};

// The row order matters: "all" casts the kinds in this order. A kind without a row could not be
// asked for by name, and NameOf would show it as the first row.
constexpr KindName KindNames[] = {
    {Kind::Stone, "stone", "석화", "Stone"},          {Kind::StoneBomb, "stonebomb", "석화 폭탄", "Stone bomb"},
    {Kind::Lock, "lock", "잠금", "Lock"},             {Kind::Pollution, "pollution", "오염", "Pollution"},
    {Kind::Bedbug, "bedbug", "빈대", "Bedbug"},       {Kind::Paralysis, "paralysis", "마비", "Paralysis"},
    {Kind::Hacking, "hacking", "해킹", "Hacking"},    {Kind::Blackening, "blackening", "흑화", "Blackening"},
};

// Sets which statuses the summary prints and in what order; petrified blocks and bursts have
// counters of their own.
constexpr PuzzleBlockStatus CountedStatuses[] = {PuzzleBlockStatus::Lock,      PuzzleBlockStatus::Paralysis,
                                                 PuzzleBlockStatus::Pollution, PuzzleBlockStatus::Hacking,
                                                 PuzzleBlockStatus::StoneBomb, PuzzleBlockStatus::빈대};

const KindName& NameOf(Kind kind) {
    for (const KindName& k : KindNames)
        if (k.kind == kind) return k;
    return KindNames[0];
}

// The sandbox's pollution hit: a hundredth of a party of 100 HP.
constexpr float PollutionHit = 1.0f;

} // namespace

// Latin names match in any case: "Lock" becomes "lock" and gives one kind, while "ALL" gives all
// eight. The Korean name is compared with the text as given, since the lowering works on single
// bytes and not on whole characters.
std::optional<std::vector<Kind>> BoardSandboxCurses::Parse(const std::string& name) {
    std::string lower = name;
    // The unsigned char parameter keeps the bytes of Korean text from reaching tolower as negative
    // values, which is undefined behaviour.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::vector<Kind> kinds;
    for (const KindName& k : KindNames)
        if (lower == "all" || lower == k.name || name == k.korean) kinds.push_back(k.kind);
    if (kinds.empty()) return std::nullopt;
    return kinds;
}

const char* BoardSandboxCurses::Names() {
    return "stone, stonebomb, lock, pollution, bedbug, paralysis, hacking, blackening or all";
}

BoardSandboxCurses::BoardSandboxCurses(Korvane::PuzzleBoard* board, std::vector<Kind> kinds)
    : Engine::SceneObject("BoardSandboxCurses"), _board(board), _kinds(std::move(kinds)) {
    // A child of the board: it goes with the board, so the board's events never outlive it.
    _board->OnTurnUpdated.Subscribe([this] { OnTurn(); });
    _board->OnBlockStatusApplied.Subscribe([this](Korvane::PuzzleBlock* b) { ++_applied[b->BlockStatus]; });
    _board->OnBlockPetrified.Subscribe([this](Korvane::PuzzleBlock*) { ++_stones; });
    _board->OnStoneBombBurst.Subscribe([this](Korvane::PuzzleBlock*) { ++_bursts; });
    _board->OnBlockCleansed.Subscribe([this](Korvane::PuzzleBlock*, PuzzleBlockStatus) { ++_cleansed; });
    // This is a slot and not an event: the board takes the damage from the returned value, and
    // each call counts as one hit.
    _board->pollutionDamage = [this] {
        ++_pollutionHits;
        return PollutionHit;
    };
}

void BoardSandboxCurses::CastNext() {
    // An empty list would make both the index and the modulo below invalid.
    if (_kinds.empty()) return;
    Cast(_kinds[_next]);
    // Wraps round: with eight kinds, 7 is followed by 0; with a single kind it stays at 0 and the
    // same curse repeats.
    _next = (_next + 1) % _kinds.size();
}

void BoardSandboxCurses::OnTurn() {
    const int turn = _board->TurnCount;
    // The three checks are independent and run in this order. On turn 30 a curse is cast and then
    // up to three blocks are cleansed, which may include fresh ones; on turn 48 the hammer follows
    // the cast.
    if (turn % CastEvery == 0) CastNext();
    if (turn % CleanseEvery == 0) _board->CleanseBlockStatus(3);
    if (turn % HammerEvery == 0) _board->RemoveAllStoneBlock();
}

void BoardSandboxCurses::Mark(const std::vector<Korvane::PuzzleBlock*>& blocks) const {
    for (Korvane::PuzzleBlock* block : blocks) block->AttackStatusTargetEffect();
}

// The numbers stand in for an enemy skill's data.
void BoardSandboxCurses::Cast(Kind kind) {
    // Counts the attempt, whether or not the board finds a block to curse.
    ++_casts;
    switch (kind) {
    case Kind::Stone:
        Mark(_board->ChangeBlock_Stone(2));
        _board->CurseStone(1);
        break;
    case Kind::StoneBomb:
        Mark(_board->SetStatus_StonBomb(1, 4));
        _board->CurseStoneBomb(1, 5);
        break;
    case Kind::Lock: Mark(_board->ChangeBlock_Lock(2)); break;
    case Kind::Pollution: Mark(_board->SetStatus_Pollution(1, 3)); break;
    case Kind::Bedbug:
        // Bedbugs feed on power blocks only: a board without any gets two, as a player would have
        // made by then, so the curse can be seen at once.
        if (_board->CountPowerBlocks(Korvane::PuzzleBlockType::All, 2) == 0) _board->EnhanceRandomBlock(2, 2);
        Mark(_board->SetStatus_Vindae(2));
        break;
    case Kind::Paralysis: _board->CurseParalysis(4); break;
    case Kind::Hacking: _board->CurseHacking(4.5f); break;
    case Kind::Blackening: _board->CurseBlackening(5); break;
    }
}

int BoardSandboxCurses::Applied(PuzzleBlockStatus status) const {
    auto it = _applied.find(status);
    return it == _applied.end() ? 0 : it->second;
}

std::string BoardSandboxCurses::Summary() const {
    std::string applied;
    // Each entry brings its own leading space, so the list joins straight onto "applied"; statuses
    // that never occurred are printed with 0.
    for (PuzzleBlockStatus status : CountedStatuses)
        applied += Engine::TextFormat::Of(" {0} {1}", Engine::EnumToString(status), Applied(status));
    return Engine::TextFormat::Of("curses cast {0}, applied{1}, stones {2}, bursts {3}, cleansed {4}, pollution hits {5}",
                                  _casts, applied, _stones, _bursts, _cleansed, _pollutionHits);
}

void BoardSandboxCurses::Draw(Engine::IRenderer& r) {
    if (_kinds.empty()) return;
    const KindName& next = NameOf(_kinds[_next]);
    // Runs from 3 down to 1, never 0: on turn 4 it is 3 - 1 = 2, and on turn 3, whose cast is
    // already done, it is back to 3.
    const int inTurns = CastEvery - _board->TurnCount % CastEvery;
    // Fits between the HUD's figure boxes, which end at y 220, and the end of its top strip at
    // 260.
    const Engine::Rect band{40, 228, Engine::CanvasWidth - 80, 28};
    r.DrawText(Engine::TextFormat::Of("다음 저주: {0} · {1}턴 뒤", next.korean, inTurns), {band.x, band.y, band.w * 0.5f, band.h},
               22, Engine::Color{232, 201, 135, 255}, Engine::TextAlign::Left, true);
    r.DrawText(Engine::TextFormat::Of("Next curse: {0} in {1}", next.english, inTurns),
               {band.x + band.w * 0.5f, band.y, band.w * 0.5f, band.h}, 22, Engine::Color{168, 159, 140, 255},
               Engine::TextAlign::Right, false);
}
