// Recording and playing back the frame's input: what a recording keeps (and what it does not: the
// input that started it), and that playback hands out the same inputs in the same frames on the
// recording's clock, with the live mouse and keys kept away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameLoop.h"
#include "engine/Input.h"
#include "engine/InputPlayback.h"
#include "engine/InputRecordText.h"
#include "engine/InputRecorder.h"
#include "engine/Time.h"

namespace {

class InputRecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameLoop::Instance().Reset();
        Listen();
    }
    void TearDown() override { Engine::GameLoop::Instance().Reset(); }
    void Frame() { Engine::GameLoop::Instance().Step(Engine::Time::fixedStep); }
    // What the game heard, as "frame:what" words.
    void Listen() {
        auto& input = Engine::Input::Instance();
        auto note = [this](const std::string& what) { heard.push_back(std::to_string(Engine::Time::frameCount) + ":" + what); };
        subs.push_back(input.onPointer.SubscribeScoped([note](const Engine::PointerEvent& e) {
            note(e.phase == Engine::PointerPhase::Up ? "up" : "down");
        }));
        subs.push_back(input.onKey.SubscribeScoped([note](Engine::Key key) { note(Engine::EnumToString(key)); }));
        subs.push_back(input.onChoice.SubscribeScoped([note](const std::string& c) { note(c); }));
    }
    std::vector<std::string> heard;
    std::vector<Engine::Subscription> subs;
};

std::vector<std::string> Lines(const std::vector<Engine::InputRecord>& records) {
    std::vector<std::string> lines;
    for (const auto& r : records) lines.push_back(Engine::InputRecordText::Write(r));
    return lines;
}

} // namespace

TEST_F(InputRecordingTest, ARecordingKeepsWhatCameAfterItsStartCountedFromThere) {
    auto& input = Engine::Input::Instance();
    Engine::InputRecorder recorder;
    // The choice that starts the recording is not part of it, nor what its frame handed out before
    // it (pointers and keys go first).
    auto start = input.onChoice.SubscribeScoped([&](const std::string& c) {
        if (c == "start") recorder.Start();
    });
    Frame();
    input.PushChoice("start");
    input.PushKey(Engine::Key::Left);
    input.PushPointer({0, Engine::PointerPhase::Down, {10.5f, 20.25f}});
    Frame();
    Frame();
    input.PushBackKey();
    input.PushChoice("click StartButton");
    Frame();
    recorder.Stop();
    input.PushKey(Engine::Key::Up);
    Frame();
    EXPECT_EQ(Lines(recorder.Records()), (std::vector<std::string>{"2 back", "2 choice click StartButton"}));
    EXPECT_EQ(recorder.StartFrame(), 2);
}

TEST_F(InputRecordingTest, PlaybackHandsOutTheRecordedInputOnTheRecordingsClock) {
    auto& input = Engine::Input::Instance();
    std::vector<Engine::InputRecord> records;
    std::string error;
    for (const char* line : {"0 key Confirm", "2 down 0 5 6", "2 up 0 5 6", "4 choice click X"})
        records.push_back(*Engine::InputRecordText::Read(line, error));
    Engine::InputPlayback playback(records, 100, 50.0);
    std::vector<std::string> started;
    Frame();
    playback.Begin([&] { started.push_back(std::to_string(Engine::Time::frameCount)); });
    input.PushKey(Engine::Key::Down); // the player's own key while it plays: not heard
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(started, std::vector<std::string>{"100"});
    EXPECT_EQ(heard, (std::vector<std::string>{"100:Confirm", "102:down", "102:up", "104:click X"}));
    EXPECT_DOUBLE_EQ(Engine::Time::time, 50.0 + 4 * Engine::Time::fixedStep);
    EXPECT_TRUE(playback.Done());
    EXPECT_FALSE(playback.StopAsked());
    // The back key is the player's way out: it asks the playback to stop, and is not handed out.
    input.PushBackKey();
    Frame();
    EXPECT_TRUE(playback.StopAsked());
    EXPECT_FALSE(input.BackKeyReleased());
    playback.End();
    input.PushKey(Engine::Key::Up);
    Frame();
    EXPECT_EQ(heard.back(), "106:Up");
}
