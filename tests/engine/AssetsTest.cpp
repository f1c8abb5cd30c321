/*
 * Checks how Engine::Assets turns asset-relative names into files and reads them. The fixture
 * points the global asset root at a folder of its own under the temp directory and puts the old
 * root back afterwards, so each test starts with a single known table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace {

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleEnabled(false);
        _saved = Engine::Assets::Root();
        // The process id keeps test programs running side by side out of each other's folder.
        _root = std::filesystem::temp_directory_path() / ("korvane_assets_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "Data");
        // The unnamed stream closes at the end of the statement, so the text is on disk before a
        // test reads it.
        std::ofstream(_root / "Data" / "SpotList.csv") << "id\n1\n";
        Engine::Assets::SetRoot(_root);
    }
    void TearDown() override {
        Engine::Assets::SetRoot(_saved);
        std::filesystem::remove_all(_root);
    }
    std::filesystem::path _root, _saved;
};

} // namespace

TEST_F(AssetsTest, ResolvesAPathWithItsExtension) {
    // There is no SpotList.json, so the search has to go on to the second extension.
    auto file = Engine::Assets::Resolve("Data/SpotList", {".json", ".csv"});
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->filename(), "SpotList.csv");
    EXPECT_EQ(*Engine::Assets::LoadText("Data/SpotList", {".csv"}), "id\n1\n");
}

TEST_F(AssetsTest, MissingAssetLogsItsPath) {
    Engine::LogCapture capture;
    EXPECT_FALSE(Engine::Assets::LoadText("Data/Nothing", {".csv"}).has_value());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Data/Nothing"));
}

TEST_F(AssetsTest, PathsThatLeaveTheAssetFolderAreRefused) {
    // The file really exists where "../outside" leads, so an empty result means the path was
    // refused, not that nothing was found. It lies outside _root, so TearDown would leave it
    // behind.
    std::ofstream(_root.parent_path() / "outside.csv") << "x";
    for (const char* bad : {"../outside", "/etc/passwd", "Data/../../outside", "Data\\SpotList", ""})
        EXPECT_FALSE(Engine::Assets::Resolve(bad, {".csv", ""}).has_value()) << bad;
    std::filesystem::remove(_root.parent_path() / "outside.csv");
}

// Files come back byte for byte whatever their size (the reader takes a file's size as a hint
// only): empty, binary with NUL and CR, larger than any first guess, and files that report no
// size at all (/proc).
TEST_F(AssetsTest, FilesAreReadByteForByte) {
    std::string big;
    // 7 shares no factor with 256, so the pattern runs through all 256 byte values.
    for (int i = 0; i < 70000; ++i) big += static_cast<char>(i * 7 % 256);
    // The explicit length is needed: without it the string would end at the NUL, after "a".
    const std::string cases[] = {"", std::string("a\0b\r\n\xEF\xBB\xBF", 7), big};
    for (const std::string& text : cases) {
        std::ofstream(_root / "Data" / "File.bin", std::ios::binary) << text;
        const auto read = Engine::Assets::ReadFile(_root / "Data" / "File.bin");
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, text) << text.size() << " bytes";
    }
    const auto status = Engine::Assets::ReadFile("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(status->find("\nPid:"), std::string::npos) << "read to its end though it reports no size";
    EXPECT_FALSE(Engine::Assets::ReadFile(_root / "Data" / "Missing.csv").has_value());
}
