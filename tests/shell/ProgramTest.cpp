// The program as a player starts it, headless: it boots the game to the title screen, keeps its
// one summary line, and a second run finds what the first one saved.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

struct ProgramRun {
    int status = -1;
    std::string out; // stdout and stderr together
};

ProgramRun Korvane(const std::filesystem::path& saves, const std::string& arguments) {
    const std::string command = "KORVANE_DEV_SAVE='" + saves.string() + "' XDG_DATA_HOME='" +
                                (saves / "xdg").string() + "' '" KORVANE_PROGRAM "' --headless " + arguments +
                                " 2>&1";
    ProgramRun run;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe.get())) run.out.append(buffer.data(), n);
    run.status = pclose(pipe.release());
    return run;
}

// The summary line "frames N, game seconds S, wall seconds W" that ends the output, or none.
struct Summary {
    long frames = -1;
    double gameSeconds = -1, wallSeconds = -1;
};
Summary LastSummary(const std::string& out) {
    Summary s;
    const size_t at = out.rfind("frames ");
    if (at == std::string::npos || out.back() != '\n') return s;
    char tail = 0;
    if (std::sscanf(out.c_str() + at, "frames %ld, game seconds %lf, wall seconds %lf%c", &s.frames, &s.gameSeconds,
                    &s.wallSeconds, &tail) != 4 ||
        tail != '\n')
        return {};
    return s;
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        saves = std::filesystem::path(KORVANE_TEST_OUTPUT_DIR) /
                ("program_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(saves);
    }
    void TearDown() override { std::filesystem::remove_all(saves); }
    std::filesystem::path saves;
};

} // namespace

TEST_F(ProgramTest, HeadlessBootsToTheTitleAndEndsWithItsSummaryLine) {
    const ProgramRun run = Korvane(saves, "--frames 30");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Korvane 시작"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Village 씬이 로드 되었습니다."), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("[E]"), std::string::npos) << run.out;
    const Summary summary = LastSummary(run.out);
    EXPECT_EQ(summary.frames, 30) << run.out;
    EXPECT_DOUBLE_EQ(summary.gameSeconds, 0.5) << run.out;
    EXPECT_GE(summary.wallSeconds, 0.0) << run.out;
    EXPECT_NE(run.out.find("game seconds 0.500, wall seconds "), std::string::npos) << "three decimals";
}

TEST_F(ProgramTest, ASecondRunFindsTheProfileTheFirstOneMadeAndQuitsWhenAsked) {
    const ProgramRun first = Korvane(saves, "--frames 200 --script 'type inputField 용사 \"K\"/..; click CreateButton'");
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(first.out.find("[E]"), std::string::npos) << first.out;

    // The start group shows (a hidden button could not be pressed), the village opens, and the
    // exit question ends the run early.
    const ProgramRun second = Korvane(saves, "--frames 600 --script 'click StartButton; back; click YesButton'");
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_EQ(second.out.find("[E]"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("게임 종료"), std::string::npos) << second.out;
    const Summary summary = LastSummary(second.out);
    EXPECT_GT(summary.frames, 0) << second.out;
    EXPECT_LT(summary.frames, 600) << "the run ended when the player quit";
}

TEST_F(ProgramTest, ASaveFolderThatCannotBeUsedIsToldOnceAndLeftAsItIs) {
    std::filesystem::create_directories(saves.parent_path());
    { std::ofstream(saves) << "not a folder"; }
    const ProgramRun run = Korvane(saves, "--frames 60 --script 'click OKButton; click OKButton'");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("no save store could be opened"), std::string::npos) << run.out;
    // The first press closes the notice; there is no second one.
    EXPECT_EQ(run.out.find("cannot click OKButton"), run.out.rfind("cannot click OKButton")) << run.out;
    EXPECT_NE(run.out.find("cannot click OKButton"), std::string::npos) << run.out;
    std::ifstream in(saves);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "not a folder");
}

TEST_F(ProgramTest, AGivenSeedReplaysTheBoardAndNoSeedDrawsAFreshRun) {
    auto lastLine = [](const std::string& out) {
        const size_t end = out.find_last_not_of('\n');
        const size_t start = out.rfind('\n', end);
        return out.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
    };
    const std::string seeded = "--board --autoplay --frames 1200 --seed 1";
    const std::string first = lastLine(Korvane(saves, seeded).out);
    EXPECT_EQ(first.rfind("turns ", 0), 0u) << first;
    EXPECT_EQ(lastLine(Korvane(saves, seeded).out), first);
    const std::string unseeded = "--board --autoplay --frames 1200";
    EXPECT_NE(lastLine(Korvane(saves, unseeded).out), lastLine(Korvane(saves, unseeded).out))
        << "two runs without a seed draw different boards";
}
