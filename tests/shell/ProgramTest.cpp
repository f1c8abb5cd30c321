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
#include <sys/wait.h>

namespace {

// Holds what one run left behind. The status is the raw value from pclose, still in wait-status
// encoding, so an exit code has to be read through ExitStatus. It stays -1 when the pipe could not
// be opened.
struct ProgramRun {
    int status = -1;
    std::string out; // stdout and stderr together
};

// The program with exactly these arguments, its saves in `saves`.
ProgramRun KorvaneWith(const std::filesystem::path& saves, const std::string& arguments,
                       const std::string& environment = {}) {
    // The assignments stand before the program's path, so the shell sets them for this one command
    // and the test process keeps its own environment. Paths are wrapped in single quotes to
    // survive spaces. The arguments are pasted in as they are, so a caller must quote any value
    // that holds spaces or semicolons.
    const std::string command = environment + " KORVANE_DEV_SAVE='" + saves.string() + "' XDG_DATA_HOME='" +
                                (saves / "xdg").string() + "' '" KORVANE_PROGRAM "' " + arguments + " 2>&1";
    ProgramRun run;
    // The pointer owns the pipe, so it is closed even if storing the output throws.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return run;
    // The output is read to its end before waiting for the program, since a child that fills the
    // pipe with nobody reading would block for good. Each chunk is appended by its length because
    // fread adds no terminating zero.
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe.get())) run.out.append(buffer.data(), n);
    // The pipe is released from its owner first, otherwise the deleter would close it a second
    // time. pclose waits for the child and returns its wait status.
    run.status = pclose(pipe.release());
    return run;
}

// Most scripted tests want no window. Tests that check the option itself, or that need an extra
// environment, call KorvaneWith and write --headless where they want it.
ProgramRun Korvane(const std::filesystem::path& saves, const std::string& arguments) {
    return KorvaneWith(saves, "--headless " + arguments);
}

// On Linux an exit code of 2 arrives as the raw status 512, which this turns back into 2. A run
// that did not exit normally gives -1, a value no exit code can have.
int ExitStatus(const ProgramRun& run) { return WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1; }

// The summary line "frames N, game seconds S, wall seconds W" that ends the output, or none.
struct Summary {
    // Negative defaults mark "no summary", since a real run cannot count -1 frames or take -1
    // seconds.
    long frames = -1;
    double gameSeconds = -1, wallSeconds = -1;
};
// Searches from the end, so an earlier mention of "frames " in the log is passed over. Anything
// that does not parse as a whole gives the default Summary, not one filled halfway.
Summary LastSummary(const std::string& out) {
    Summary s;
    const size_t at = out.rfind("frames ");
    // The order of the two checks matters: back() is undefined on an empty string, and an empty
    // output has already returned through npos.
    if (at == std::string::npos || out.back() != '\n') return s;
    char tail = 0;
    // Four conversions are required: the three numbers and the character right after them. That
    // character must be the line break, so "wall seconds 1.2s" is turned down although its numbers
    // parse.
    if (std::sscanf(out.c_str() + at, "frames %ld, game seconds %lf, wall seconds %lf%c", &s.frames, &s.gameSeconds,
                    &s.wallSeconds, &tail) != 4 ||
        tail != '\n')
        return {};
    return s;
}

// Gives each test its own save folder. SetUp only clears the path and does not create it, so a
// test that writes there itself must make the folder first, and a test may take its existence as
// proof that the program wrote something.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so two tests of this fixture do not share a store
        // even when run at the same time.
        saves = std::filesystem::path(KORVANE_TEST_OUTPUT_DIR) /
                ("program_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left; removing a path that does not
        // exist is no error.
        std::filesystem::remove_all(saves);
    }
    void TearDown() override { std::filesystem::remove_all(saves); }
    std::filesystem::path saves;
};

} // namespace

TEST_F(ProgramTest, HeadlessBootsToTheTitleAndEndsWithItsSummaryLine) {
    const ProgramRun run = Korvane(saves, "--frames 30");
    // A raw wait status of 0 means a normal exit with code 0, so it needs no decoding here.
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Korvane 시작"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Village 씬이 로드 되었습니다."), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("[E]"), std::string::npos) << run.out;
    const Summary summary = LastSummary(run.out);
    EXPECT_EQ(summary.frames, 30) << run.out;
    // 30 frames make half a second of game time, which is a fixed step of 1/60 second whatever the
    // machine's speed.
    EXPECT_DOUBLE_EQ(summary.gameSeconds, 0.5) << run.out;
    // Real time varies by machine, so only its sign is checked; the default of -1 would fail.
    EXPECT_GE(summary.wallSeconds, 0.0) << run.out;
    // Parsing cannot tell 0.5 from 0.500, so the printed form is looked up in the text itself.
    EXPECT_NE(run.out.find("game seconds 0.500, wall seconds "), std::string::npos) << "three decimals";
}

TEST_F(ProgramTest, ASecondRunFindsTheProfileTheFirstOneMadeAndQuitsWhenAsked) {
    // The new profile reads its intro (three pages) and the first village visit (two).
    const ProgramRun first = Korvane(saves, "--frames 200 --script 'type inputField 용사 \"K\"/..; click CreateButton; "
                                            "click TutorialButton; click TutorialButton; click TutorialButton; "
                                            "click TutorialButton; click TutorialButton'");
    // The second run needs the profile from this one, so a failure here ends the test.
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(first.out.find("[E]"), std::string::npos) << first.out;

    // The start group shows (a hidden button could not be pressed), the village opens with its
    // next menu's tutorial (the first back closes it), and the exit question ends the run early.
    const ProgramRun second = Korvane(saves, "--frames 600 --script 'click StartButton; back; back; click YesButton'");
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_EQ(second.out.find("[E]"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("게임 종료"), std::string::npos) << second.out;
    const Summary summary = LastSummary(second.out);
    // Rules out the -1 of an absent summary, which the upper bound below would accept.
    EXPECT_GT(summary.frames, 0) << second.out;
    EXPECT_LT(summary.frames, 600) << "the run ended when the player quit";
}

TEST_F(ProgramTest, ASaveFolderThatCannotBeUsedIsToldOnceAndLeftAsItIs) {
    // Only the parent is created, because the save path itself has to be a plain file. The braces
    // around the write close that file before the program starts.
    std::filesystem::create_directories(saves.parent_path());
    { std::ofstream(saves) << "not a folder"; }
    // Both steps press the same button, so the second one works only if another notice is open.
    const ProgramRun run = Korvane(saves, "--frames 60 --script 'click OKButton; click OKButton'");
    // The second press finds no notice: the script fails there, and says so by its exit status.
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.out;
    EXPECT_NE(run.out.find("script: step 2 'click OKButton' failed"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("no save store could be opened"), std::string::npos) << run.out;
    // The first press closes the notice; there is no second one.
    EXPECT_EQ(run.out.find("UIProbe: cannot click OKButton"), run.out.rfind("UIProbe: cannot click OKButton")) << run.out;
    // The equality above also holds when neither search finds anything, so presence is checked on
    // its own. Together they mean exactly one failed press.
    EXPECT_NE(run.out.find("UIProbe: cannot click OKButton"), std::string::npos) << run.out;
    // Reading the file back shows that the program neither replaced it with a folder nor wrote
    // into it.
    std::ifstream in(saves);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "not a folder");
}

TEST_F(ProgramTest, AReplayPlaysToItsEndAndLeavesThePlayersSavesAlone) {
    // The replay folder is a string literal joined at compile time, and the single quotes keep its
    // path one argument for the shell.
    const ProgramRun run = Korvane(saves, "--replay '" KORVANE_REPLAYS_DIR "/defeat.replay'");
    EXPECT_EQ(ExitStatus(run), 0) << run.out;
    EXPECT_NE(run.out.find("replay: Failed, spot 1, seed 7"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("the recorded end\n"), std::string::npos) << run.out;
    // Nothing in this test creates the folder, so its existence would mean the program did.
    EXPECT_FALSE(std::filesystem::exists(saves)) << "a replay opened the player's store";
}

TEST_F(ProgramTest, QuittingDuringAReplayOfTheHistoryKeepsThePlayersStoreAsItWas) {
    // A run to replay: the recording script of the stored replay, into this store.
    const ProgramRun played = Korvane(saves, "--seed 7 --frames 8000 --script-file '" KORVANE_REPLAYS_DIR "/clear-by-keys.kscript'");
    ASSERT_EQ(ExitStatus(played), 0) << played.out;
    // Reads the whole record whose file name starts with the prefix; rfind at position 0 is the
    // starts-with test. The "<absent>" answer keeps a record that does not exist apart from an
    // empty one. Directory order is unspecified, so a prefix should match a single file.
    auto stored = [this](const std::string& prefix) {
        for (const auto& entry : std::filesystem::directory_iterator(saves))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) {
                std::ifstream in(entry.path());
                return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            }
        return std::string("<absent>");
    };
    const std::string history = stored("RunHistory_");
    // Without a stored run there is nothing to replay, and the later comparisons would prove
    // nothing. "<absent>" fails here too.
    ASSERT_NE(history.find("\"result\":0"), std::string::npos) << history;
    // Mid-fight of the replay the game is left; the player's store is given back before it ends.
    const ProgramRun quit = Korvane(saves, "--frames 900 --script 'click StartButton; wait 10; click TutorialButton; wait 10; "
                                           "click RunHistoryButton; wait 10; click ReplayButton1; wait 400; quit'");
    EXPECT_EQ(ExitStatus(quit), 0) << quit.out;
    EXPECT_NE(quit.out.find("리플레이 시작"), std::string::npos) << quit.out;
    // Compares the full text from before and after, so an added, dropped or rewritten entry shows.
    EXPECT_EQ(stored("RunHistory_"), history);
    EXPECT_EQ(stored("BattleSave_"), "<absent>") << "the replay's resume record reached the player's store";
    // A third start proves the store still loads. The expected coins differ from the x20.00K of a
    // new profile, so a store silently begun afresh would fail as well.
    const ProgramRun again = Korvane(saves, "--frames 60 --script 'click StartButton; wait 10; expect text textCoin x20.24K'");
    EXPECT_EQ(ExitStatus(again), 0) << again.out;
}

TEST_F(ProgramTest, AReplayThatCannotBeReadPlaysNothingAndSaysWhy) {
    // The replay files are written here before the program runs, so the folder must exist.
    std::filesystem::create_directories(saves);
    struct Case {
        const char* name;
        const char* content; // null: no such file
        const char* message;
    };
    // The first two rows fail at different stages, reading and parsing. The third has its own
    // message because an empty file is not reported as bad JSON.
    const Case cases[] = {
        {"missing.replay", nullptr, "cannot read the file"},
        {"garbage.replay", "\x01\x02 not a replay", "is not a whole replay, so it is not played: not valid JSON"},
        {"empty.replay", "", "is not a whole replay, so it is not played: the replay is empty"},
    };
    for (const Case& c : cases) {
        const auto path = saves / c.name;
        // Only a null content skips the file; the empty string is not null, so empty.replay is
        // created with zero bytes. The temporary stream closes at the end of the statement, before
        // the program reads the file.
        if (c.content) std::ofstream(path) << c.content;
        // The store lies one level below, apart from the replay files the test wrote.
        const ProgramRun run = Korvane(saves / "store", "--replay '" + path.string() + "'");
        // A replay that cannot be played exits with 1, while a command line that cannot be
        // followed exits with 2.
        EXPECT_EQ(ExitStatus(run), 1) << c.name << "\n" << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.name << "\n" << run.out;
        EXPECT_EQ(run.out.find("리플레이 시작"), std::string::npos) << c.name << " was played";
    }
}

TEST_F(ProgramTest, ACommandLineItCannotFollowIsRefusedWithStatus2) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    // Each message is a part of the expected output, not the whole line. An option's name is not
    // taken as a value, so "--frames --seed 3" is refused at --frames, and "--seed -1" is reported
    // as a seed without a value.
    const Case cases[] = {
        {"--screenshot --headless", "--screenshot needs a value (found the option '--headless' instead)"},
        {"--frames --seed 3", "--frames needs a value"},
        {"--script", "--script needs a value"},
        {"--seed -1", "--seed needs a value"},
        {"--board --popup-demo", "each run on their own"},
        {"--frame-clock --headless", "--frame-clock is a window scene"},
        {"--frame-clock --script 'wait 1'", "--frame-clock shows none"},
        {"--check-data --board", "each run on their own"},
        {"--headless --autoplay", "--autoplay works with --board, --fight, --spot or --campaign"},
        {"--autoplay --campaign", "--campaign runs as --headless --autoplay --campaign"},
        {"--headless --campaign", "--campaign runs as --headless --autoplay --campaign"},
        {"--headless --autoplay --campaign --spot 2", "leave out the other modes and --spot"},
        {"--headless --autoplay --campaign --script 'wait 1'", "it runs no script"},
        {"--expeditions 3", "--expeditions goes with --campaign"},
        {"--headless --autoplay --campaign --expeditions 0", "--expeditions takes a number from 1"},
        {"--script 'wait 1' --script-file x", "give the steps one way"},
        {"--frames ten", "--frames takes a whole number"},
        {"--fullscreen", "unknown option '--fullscreen'"},
        {"--replay x.replay --seed 3", "--replay plays its recording on its own"},
        {"--replay x.replay --board", "--replay plays its recording on its own"},
        // The balance report's options.
        {"--runs 5", "--runs, --jobs, --out and --pace go with --simulate"},
        {"--simulate --jobs 0", "--jobs takes a number from 1"},
        {"--simulate --pace 0.01", "--pace takes the seconds between moves"},
        {"--simulate --spot 2 --autoplay", "--simulate plays every spot itself"},
        {"--simulate --walk --spot 1", "each run on their own"},
    };
    std::filesystem::create_directories(saves);
    // A default directory_iterator is the end iterator, so this counts the entries. The count is
    // taken before the loop and compared after all cases have run.
    const auto before = std::distance(std::filesystem::directory_iterator(saves), {});
    for (const Case& c : cases) {
        // KorvaneWith adds no --headless, which matters because several cases are about that
        // option being there or not.
        const ProgramRun run = KorvaneWith(saves, c.arguments);
        EXPECT_EQ(ExitStatus(run), 2) << c.arguments << "\n" << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.arguments << "\n" << run.out;
        // The summary line contains these words, so their absence shows that no game loop ran to
        // its end.
        EXPECT_EQ(run.out.find("game seconds"), std::string::npos) << "nothing ran: " << c.arguments;
    }
    // The path is relative, and the program inherits this test's working directory. A parser that
    // took "--headless" as the value of --screenshot could have written its picture there.
    EXPECT_FALSE(std::filesystem::exists("--headless")) << "no file is named after an option";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves), {}), before) << "no save was made";
}

TEST_F(ProgramTest, AScriptWorksInEveryModeWithWindowsAndItsFailureIsTheExitStatus) {
    struct Case {
        const char* arguments;
        int status;
        const char* output;
    };
    // Rows with status 0 must reach the end of their script; rows with status 1 name the step or
    // value that stopped it. The limit of 300 frames bounds a script that does not finish.
    const Case cases[] = {
        {"--frames 300 --script 'expect window TitleUI; lang English'", 0, "script: finished"},
        {"--board --frames 300 --script 'expect window PuzzleUI'", 0, "script: finished"},
        {"--popup-demo --frames 300 --script 'expect window PopupUI'", 0, "script: finished"},
        {"--frames 300 --script 'jump high'", 1, "step 1 'jump high' failed: unknown step"},
        {"--frames 300 --script 'click Nowhere'", 1, "cannot click Nowhere"},
        {"--frames 300 --script 'wait soon'", 1, "not a number of frames: 'soon'"},
        {"--frames 300 --script 'drag far'", 1, "not a number of units: 'far'"},
        {"--frames 300 --script 'lang Elvish'", 1, "no language 'Elvish'"},
        {"--frames 300 --script 'type nothing here'", 1, "no input field nothing"},
        {"--frames 300 --script-file /nonexistent/steps.kscript", 1, "cannot read the script file"},
    };
    for (const Case& c : cases) {
        // Each case starts on an empty store. Otherwise the language chosen by the first script
        // would be stored and found by the cases after it.
        std::filesystem::remove_all(saves);
        const ProgramRun run = Korvane(saves, c.arguments);
        EXPECT_EQ(ExitStatus(run), c.status) << c.arguments << "\n" << run.out;
        EXPECT_NE(run.out.find(c.output), std::string::npos) << c.arguments << "\n" << run.out;
    }
}

TEST_F(ProgramTest, AGivenSeedReplaysTheBoardAndNoSeedDrawsAFreshRun) {
    // Returns the last line without its line breaks. For "a\nbc\n" the end is index 3, the break
    // before it index 1, and substr(2, 2) gives "bc". With empty output the length wraps round to
    // 0, so the result is empty.
    auto lastLine = [](const std::string& out) {
        const size_t end = out.find_last_not_of('\n');
        const size_t start = out.rfind('\n', end);
        return out.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
    };
    const std::string seeded = "--board --autoplay --frames 1200 --seed 1";
    const std::string first = lastLine(Korvane(saves, seeded).out);
    // Checks the shape first, so that two equal error lines or two empty outputs cannot pass as a
    // repeated board.
    EXPECT_EQ(first.rfind("turns ", 0), 0u) << first;
    // The store is kept between the two runs, so the result must depend on the seed and not on
    // what an earlier run saved.
    EXPECT_EQ(lastLine(Korvane(saves, seeded).out), first);
    const std::string unseeded = "--board --autoplay --frames 1200";
    EXPECT_NE(lastLine(Korvane(saves, unseeded).out), lastLine(Korvane(saves, unseeded).out))
        << "two runs without a seed draw different boards";
}

TEST_F(ProgramTest, AnUnreadableLayoutShowsTheErrorScreenWhoseQuitEndsTheRun) {
    // A copy of the assets whose title layout was cut short.
    const std::filesystem::path assets = saves / "assets";
    // The recursive copy makes the target folder but not its parents, so the save folder has to be
    // there first.
    std::filesystem::create_directories(saves);
    std::filesystem::copy(KORVANE_ASSET_DIR, assets, std::filesystem::copy_options::recursive);
    // Truncating replaces the copied layout with JSON that breaks off inside an array. Only the
    // copy is touched, and TearDown removes it with the saves.
    std::ofstream(assets / "UI/BaseUI/TitleUI.json", std::ios::trunc) << "{\"children\": [";
    // The language is set first because the expected text is English. The doubled backslashes
    // reach the script as a backslash and an n, which single quotes carry through the shell
    // unchanged.
    const ProgramRun run = KorvaneWith(saves,
                                       "--headless --frames 600 --script 'lang English; expect window LayoutErrorUI; "
                                       "expect text textDesc A game file is damaged or missing:\\nUI/BaseUI/TitleUI.json\\n"
                                       "Please reinstall the game.; click QuitButton'",
                                       "KORVANE_ASSETS='" + assets.string() + "'");
    EXPECT_EQ(ExitStatus(run), 0) << run.out;
    EXPECT_NE(run.out.find("UI를 로드할 수 없습니다 : TitleUI"), std::string::npos) << run.out;
    EXPECT_LT(LastSummary(run.out).frames, 600) << "the screen's quit ended the run";
}

TEST_F(ProgramTest, TheFirstStartSpeaksTheSystemsLanguageAndAStoredChoiceWinsLater) {
    // LC_ALL, LC_MESSAGES and LANGUAGE can override LANG, so they are emptied; otherwise the
    // settings of the machine running the test could decide the result.
    const std::string korean = "LANG=ko_KR.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=";
    const std::string french = "LANG=fr_FR.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=";
    // Korean system: Korean. A system in neither language: English, until the player chooses.
    EXPECT_EQ(ExitStatus(KorvaneWith(saves, "--headless --frames 100 --script 'expect text CreateTitle 새 프로필 만들기'", korean)), 0);
    // Makes the next run a first start again, with no stored choice from the Korean one.
    std::filesystem::remove_all(saves);
    // The order of the steps matters: the text is checked while the system alone decides, and only
    // then is Korean chosen for the next run to find.
    const ProgramRun first = KorvaneWith(
        saves, "--headless --frames 100 --script 'expect text CreateTitle Create a Profile; lang Korean'", french);
    EXPECT_EQ(ExitStatus(first), 0) << first.out;
    // The environment is still French and the store is kept, so Korean text can come only from the
    // stored choice.
    const ProgramRun second = KorvaneWith(saves, "--headless --frames 100 --script 'expect text CreateTitle 새 프로필 만들기'", french);
    EXPECT_EQ(ExitStatus(second), 0) << "the stored choice wins over the system\n" << second.out;
}

TEST_F(ProgramTest, ACursedBoardRunSumsUpItsStatusesTheSameForASeed) {
    const std::string cursed = "--board --autoplay --curse all --frames 2400 --seed 4";
    const ProgramRun first = Korvane(saves, cursed);
    EXPECT_EQ(first.status, 0);
    EXPECT_NE(first.out.find(", curses cast "), std::string::npos) << first.out;
    EXPECT_NE(first.out.find(" bursts "), std::string::npos) << first.out;
    // Compares the whole output, not just the last line, so a board run must not print anything
    // that differs between runs, such as wall time.
    EXPECT_EQ(Korvane(saves, cursed).out, first.out);
    // One row names a curse that is refused, the other gives a curse without --board. Either way
    // the message has to name the option.
    for (const char* wrong : {"--board --curse gravity", "--curse all"}) {
        const ProgramRun refused = Korvane(saves, wrong);
        EXPECT_NE(refused.status, 0) << wrong;
        EXPECT_NE(refused.out.find("--curse"), std::string::npos) << wrong << ": " << refused.out;
    }
}

TEST_F(ProgramTest, TheBalanceReportWritesItsFolderAndRefusesOneItCannotMakeBeforeAnyRun) {
    std::filesystem::create_directories(saves);
    const auto report = saves / "report";
    // One run per pairing is spread over three jobs, so the line count below also shows that no
    // result is lost or doubled between them.
    const ProgramRun run = KorvaneWith(saves, "--simulate --runs 1 --jobs 3 --out '" + report.string() + "'");
    ASSERT_EQ(ExitStatus(run), 0) << run.out;
    EXPECT_NE(run.out.find("spot 5:"), std::string::npos) << run.out;
    std::ifstream csv(report / "runs.csv");
    int lines = 0;
    for (std::string line; std::getline(csv, line);) ++lines;
    // 1 header and 5 spots times 6 rungs at one run each make 31 lines. A change to --runs, the
    // spots or the rungs changes this number.
    EXPECT_EQ(lines, 1 + 5 * 6) << "the header, then a run for each spot and rung";
    std::ifstream page(report / "index.html");
    const std::string html((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
    EXPECT_NE(html.find("<svg"), std::string::npos);

    // A file where the folder should be: told at once, before any run.
    const auto blocked = saves / "blocked";
    std::ofstream(blocked) << "x";
    const ProgramRun refused = KorvaneWith(saves, "--simulate --runs 50 --out '" + blocked.string() + "'");
    // The command line is well formed, so this is a failure with status 1 and not a refusal with
    // 2.
    EXPECT_EQ(ExitStatus(refused), 1);
    EXPECT_NE(refused.out.find("cannot make the report folder"), std::string::npos) << refused.out;
    // The 50 runs asked for would end in win rates, so their absence shows the folder is checked
    // first.
    EXPECT_EQ(refused.out.find("win rates"), std::string::npos) << "nothing was played";
}
