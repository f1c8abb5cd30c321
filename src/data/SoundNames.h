// The sound names the game's code plays (the tables and layouts name theirs: see
// SoundReferences; the framework's buttons and popups keep theirs in ButtonEx and PopupUI).
// Every one has a clip under assets/Sound/ (assets/Sound/README.md lists them all);
// `korvane --check-data` reports one that has none.
#pragma once
#include <array>
#include <string_view>
#include <vector>

namespace Korvane::SoundNames {

// The board (PuzzleBoard::UseStandardSounds): break sounds by combo count (their number is also
// the fever threshold), the end of a fall, a block's power-up; a swap that finds no match.
inline constexpr std::array<const char*, 6> BlockBreak = {"Sound/Puzzle/Break1", "Sound/Puzzle/Break2",
                                                          "Sound/Puzzle/Break3", "Sound/Puzzle/Break4",
                                                          "Sound/Puzzle/Break5", "Sound/Puzzle/Break6"};
inline constexpr const char* BlockMoveDone = "Sound/Puzzle/MoveDone";
inline constexpr const char* BlockPowerUp = "Sound/Puzzle/PowerUp";
inline constexpr const char* BlockSwapBack = "Sound/Puzzle/SwapBack";

// Music.
inline constexpr const char* TitleBGM = "Sound/BGM/Title";
inline constexpr const char* VillageBGM = "Sound/BGM/Village";
inline constexpr const char* ChestBGM = "Sound/BGM/Chest";
inline constexpr const char* BossBGM = "Sound/BGM/Boss";
inline constexpr const char* FeverBGM = "Sound/BGM/Fever";
inline constexpr const char* ClearBGM = "Sound/BGM/Clear";
inline constexpr const char* IntroBGM = "Sound/BGM/Intro";
inline constexpr const char* EndingBGM = "Sound/BGM/Ending";

// Every name above.
inline std::vector<std::string_view> All() {
    std::vector<std::string_view> all(BlockBreak.begin(), BlockBreak.end());
    for (const char* n : {BlockMoveDone, BlockPowerUp, BlockSwapBack, TitleBGM, VillageBGM, ChestBGM, BossBGM, FeverBGM,
                          ClearBGM, IntroBGM, EndingBGM})
        all.emplace_back(n);
    return all;
}

} // namespace Korvane::SoundNames
