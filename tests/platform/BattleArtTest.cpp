// The battle's pictures read through the real SDL_image path: every enemy of the roster, every
// battle item, the party, the room objects and a backdrop per spot exist and rasterise to
// something visible. nanosvg skips what it cannot read without a word (text, <use>, filters,
// masks, CSS classes, embedded bitmaps), so a file using them is refused here rather than found
// half-drawn on screen.
//
// With KORVANE_ART_SHEETS=<folder> the contact sheets test also writes one PNG per art folder
// there, every picture of the folder side by side (enemies one spot a row), to look at the art
// as a player would: scripts/art-sheets.sh does it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "platform/sdl/SdlImageCache.h"

using Engine::Assets;
using Engine::Sdl::SdlImageCache;

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// First field of every row after the header of a table under Data/.
std::vector<std::string> FirstColumn(const std::string& table) {
    std::vector<std::string> keys;
    std::ifstream in(Assets::Root() / "Data" / (table + ".csv"));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string key = line.substr(0, line.find(','));
        if (!key.empty()) keys.push_back(key);
    }
    return keys;
}

Surface Rasterise(const std::string& asset, int side) {
    Surface surface(SdlImageCache::Rasterise(asset, side, side));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return surface;
}

// Share of pixels that are not fully transparent.
double CoveredShare(const SDL_Surface* s) {
    long covered = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) covered += row[x * 4 + 3] != 0;
    }
    return static_cast<double>(covered) / (static_cast<double>(s->w) * s->h);
}

::testing::AssertionResult Draws(const std::string& asset) {
    Surface surface = Rasterise(asset, 128);
    if (!surface) return ::testing::AssertionFailure() << asset << " does not rasterise: " << IMG_GetError();
    if (CoveredShare(surface.get()) < 0.02)
        return ::testing::AssertionFailure() << asset << " rasterises to (nearly) nothing";
    return ::testing::AssertionSuccess();
}

std::vector<std::filesystem::path> SvgFilesOf(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Root() / "Art" / folder, ec))
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

const char* const BattleFolders[] = {"Party", "Enemies", "Objects", "Items", "Battle", "Effects"};

constexpr int SheetPad = 8;

Surface NewSheet(int columns, int rows, int cellW, int cellH) {
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, columns * (cellW + SheetPad) + SheetPad,
                                                 rows * (cellH + SheetPad) + SheetPad, 32, SDL_PIXELFORMAT_RGBA32));
    if (sheet) SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 0x14, 0x12, 0x1C, 0xFF));
    return sheet;
}

bool SavePng(SDL_Surface* sheet, const std::filesystem::path& png) {
    if (IMG_SavePNG(sheet, png.string().c_str()) != 0) return false;
    std::printf("wrote %s\n", png.c_str());
    return true;
}

// Draws the asset into `sheet` to fit `w` x `h`, its bottom centre at (x, bottom).
void Place(SDL_Surface* sheet, const std::string& asset, int x, int bottom, int w, int h) {
    Surface picture(SdlImageCache::Rasterise(asset, w, h));
    if (!picture) return;
    SDL_Rect at{x - picture->w / 2, bottom - picture->h, picture->w, picture->h};
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(picture.get(), nullptr, sheet, &at);
}

// The folder's pictures in rows: enemies one spot a row (ids are 100 * spot + n), the rest six a row.
std::vector<std::vector<std::string>> SheetRows(const std::string& folder) {
    std::vector<std::vector<std::string>> rows;
    std::string lastGroup;
    for (const auto& file : SvgFilesOf(folder)) {
        const std::string stem = file.stem().string();
        const std::string group = folder == "Enemies" ? stem.substr(0, 5) : "";
        if (rows.empty() || group != lastGroup || rows.back().size() == 6) rows.emplace_back();
        rows.back().push_back(stem);
        lastGroup = group;
    }
    return rows;
}

bool WriteFolderSheet(const std::filesystem::path& out, const std::string& folder) {
    const bool backdrop = folder == "Battle";
    const int cellW = backdrop ? 288 : 200, cellH = backdrop ? 512 : 200;
    const auto rows = SheetRows(folder);
    size_t columns = 0;
    for (const auto& row : rows) columns = std::max(columns, row.size());
    Surface sheet = NewSheet(static_cast<int>(columns), static_cast<int>(rows.size()), cellW, cellH);
    if (!sheet) return false;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            SDL_Rect cell{SheetPad + static_cast<int>(c) * (cellW + SheetPad),
                          SheetPad + static_cast<int>(r) * (cellH + SheetPad), cellW, cellH};
            // A mid tone behind each picture, so the dark outline shows as it does on a backdrop.
            SDL_FillRect(sheet.get(), &cell, SDL_MapRGBA(sheet->format, 0x6E, 0x68, 0x80, 0xFF));
            Place(sheet.get(), "Art/" + folder + "/" + rows[r][c], cell.x + cellW / 2, cell.y + cellH, cellW, cellH);
            std::printf("%s: row %zu, column %zu: %s\n", folder.c_str(), r + 1, c + 1, rows[r][c].c_str());
        }
    }
    return SavePng(sheet.get(), out / (folder + ".png"));
}

// One row a spot: its backdrop with the party on the left and, in turn, its first normal enemy,
// its elite and its boss on the right, at the sizes the battle draws them relative to each other.
bool WriteScenes(const std::filesystem::path& out) {
    constexpr int W = 288, H = 512, Ground = 232;
    const auto spots = FirstColumn("SpotList");
    Surface sheet = NewSheet(3, static_cast<int>(spots.size()), W, H);
    if (!sheet) return false;
    const char* const tiers[] = {"01", "11", "21"};
    for (size_t s = 0; s < spots.size(); ++s) {
        for (int e = 0; e < 3; ++e) {
            const int x0 = SheetPad + e * (W + SheetPad), ground = SheetPad + static_cast<int>(s) * (H + SheetPad) + Ground;
            Place(sheet.get(), "Art/Battle/Spot_" + spots[s], x0 + W / 2, ground - Ground + H, W, H);
            Place(sheet.get(), "Art/Party/Pickax", x0 + 62, ground - 16, 48, 48);
            Place(sheet.get(), "Art/Party/Grape", x0 + 30, ground - 16, 48, 48);
            Place(sheet.get(), "Art/Party/Attack2", x0 + 36, ground, 58, 58);
            Place(sheet.get(), "Art/Party/Attack1", x0 + 72, ground, 58, 58);
            Place(sheet.get(), "Art/Party/Shield", x0 + 108, ground, 58, 58);
            Place(sheet.get(), "Art/Enemies/Npc_" + spots[s] + tiers[e], x0 + 210, ground + 4, 150, 150);
        }
    }
    return SavePng(sheet.get(), out / "Scenes.png");
}

class BattleArtTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetConsoleEnabled(false); }
};

} // namespace

TEST_F(BattleArtTest, EveryEnemyOfTheRosterHasAPicture) {
    const auto ids = FirstColumn("NpcList");
    ASSERT_FALSE(ids.empty());
    for (const auto& id : ids) EXPECT_TRUE(Draws("Art/Enemies/Npc_" + id));
}

TEST_F(BattleArtTest, EveryBattleItemHasAnIcon) {
    const auto types = FirstColumn("ItemBlocks");
    ASSERT_FALSE(types.empty());
    for (const auto& type : types) EXPECT_TRUE(Draws("Art/Items/" + type));
}

TEST_F(BattleArtTest, ThePartyTheRoomObjectsAndABackdropPerSpot) {
    for (const char* kind : {"Attack1", "Attack2", "Shield", "Pickax", "Grape"}) {
        EXPECT_TRUE(Draws(std::string("Art/Party/") + kind));
        EXPECT_TRUE(Draws(std::string("Art/Party/") + kind + "_Hit"));
    }
    for (const char* object : {"Chest", "Chest_Open", "OreVein", "FoodSource"})
        EXPECT_TRUE(Draws(std::string("Art/Objects/") + object));
    const auto spots = FirstColumn("SpotList");
    ASSERT_FALSE(spots.empty());
    for (const auto& spot : spots) EXPECT_TRUE(Draws("Art/Battle/Spot_" + spot));
}

// The item tables name the icons the slots, the board's item blocks and the shop draw.
TEST_F(BattleArtTest, EveryIconTheItemTablesNameExists) {
    const std::regex artPath("\"(Art/[^\"]+)\"");
    for (const char* table : {"ItemBlocks", "IngameShopData"}) {
        const auto text = Assets::ReadFile(Assets::Root() / "Data" / (std::string(table) + ".json"));
        ASSERT_TRUE(text) << table;
        int named = 0;
        for (std::sregex_iterator it(text->begin(), text->end(), artPath), end; it != end; ++it, ++named)
            EXPECT_TRUE(Draws((*it)[1].str())) << "named by Data/" << table;
        EXPECT_GT(named, 0) << table;
    }
}

// What nanosvg would drop without a word, and what makes a file heavy or unclean.
TEST_F(BattleArtTest, FilesUseOnlyWhatTheRasteriserReads) {
    const char* const refused[] = {"<text", "<use", "<image", "<filter", "filter=", "<mask", "mask=",
                                   "class=", "<style", "<clipPath", "clip-path", "data:", "<pattern"};
    for (const char* folder : BattleFolders) {
        for (const auto& file : SvgFilesOf(folder)) {
            const auto text = Assets::ReadFile(file);
            ASSERT_TRUE(text) << file;
            for (const char* word : refused)
                EXPECT_EQ(text->find(word), std::string::npos) << file.filename() << " uses " << word;
            EXPECT_LT(text->size(), 16u * 1024) << file.filename() << " is heavier than hand-drawn art should be";
            EXPECT_TRUE(Draws("Art/" + std::string(folder) + "/" + file.stem().string()));
        }
    }
}

TEST_F(BattleArtTest, ContactSheets) {
    const char* out = std::getenv("KORVANE_ART_SHEETS");
    if (!out || !*out) GTEST_SKIP() << "set KORVANE_ART_SHEETS=<folder> to write the contact sheets";
    std::filesystem::create_directories(out);
    for (const char* folder : BattleFolders) EXPECT_TRUE(WriteFolderSheet(out, folder)) << folder;
    EXPECT_TRUE(WriteScenes(out));
}
