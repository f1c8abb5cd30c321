/*
 * Checks the main thread queue and the services that answer through callbacks or write files.
 * Callbacks arrive during GameLoop::Step, so a test makes its request, steps a frame and then
 * reads the result. The services are singletons, so teardown resets them and removes the scratch
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/GameLoop.h"
#include "engine/MainThreadQueue.h"
#include "engine/services/Analytics.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/GameServices.h"

namespace {

class Services : public ::testing::Test {
protected:
    void TearDown() override {
        Engine::GameLoop::Instance().Reset();
        Engine::Analytics::Instance().Reset();
        Engine::CrashReporter::Instance().Reset();
        Engine::GameServices::Instance().Reset();
        std::filesystem::remove_all(_dir);
    }
    std::filesystem::path Dir() {
        // The process id keeps test runs going on at the same time apart. Tests within one process
        // share the path, so each must leave it removed.
        _dir = std::filesystem::temp_directory_path() / ("korvane-services-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        return _dir;
    }
    std::filesystem::path _dir;
};

TEST_F(Services, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    std::string order;
    Engine::MainThreadQueue::Post([&] {
        order += 'a';
        // Posted from inside a running task, so it must wait for the next drain; otherwise a task
        // that reposts itself would keep the frame from ending.
        Engine::MainThreadQueue::Post([&] { order += 'b'; });
    });
    Engine::GameLoop::Instance().Step(1.0f / 60);
    EXPECT_EQ(order, "a");
    Engine::GameLoop::Instance().Step(1.0f / 60);
    EXPECT_EQ(order, "ab");
}

TEST_F(Services, AnswersArriveOnTheFrameNotDuringTheCall) {
    auto& services = Engine::GameServices::Instance();
    services.signInSucceeds = false;
    services.signInError = "network";
    // Both flags start at the opposite of the expected answer, so a callback that never ran cannot
    // pass.
    bool answered = false, ok = true;
    std::string error;
    services.SignIn([&](bool success, const std::string& e) { answered = true, ok = success, error = e; });
    EXPECT_FALSE(answered);
    Engine::GameLoop::Instance().Step(1.0f / 60);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, "network");
    EXPECT_FALSE(services.IsSignedIn());

    Engine::CrashReporter::Instance().scriptedStatus = Engine::DependencyStatus::UnavailableMissing;
    Engine::DependencyStatus status = Engine::DependencyStatus::Available;
    Engine::CrashReporter::Instance().CheckDependencies([&](Engine::DependencyStatus s) { status = s; });
    Engine::GameLoop::Instance().Step(1.0f / 60);
    EXPECT_EQ(status, Engine::DependencyStatus::UnavailableMissing);
}

TEST_F(Services, AnalyticsAppendsOneJsonLinePerEvent) {
    auto file = Dir() / "analytics.log";
    auto& analytics = Engine::Analytics::Instance();
    analytics.SetLogFile(file);
    analytics.LogEvent("stage_clear_3");
    analytics.LogEvent("play_day", "day", std::int64_t{4});
    // The log is read while analytics still has it set, so each line must have reached the file by
    // the time LogEvent returns.
    std::ifstream in(file);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first, R"({"event":"stage_clear_3"})");
    EXPECT_EQ(second, R"({"event":"play_day","day":4})");
    ASSERT_EQ(analytics.Recorded().size(), 2u);
}

TEST_F(Services, CrashReportCarriesUserAndKeys) {
    auto& reporter = Engine::CrashReporter::Instance();
    reporter.Start(Dir());
    // A name outside ASCII must reach the report with its bytes unchanged.
    reporter.SetUserId("하늘");
    reporter.SetCustomKey("create_date", "2026-12-22");
    auto path = reporter.WriteReport("test");
    ASSERT_FALSE(path.empty());
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("user: 하늘"), std::string::npos);
    EXPECT_NE(text.find("create_date: 2026-12-22"), std::string::npos);
}

} // namespace
