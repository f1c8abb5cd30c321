// A clean save store for each test: an in-memory (or given) preference back end, a steady clock
// that moves one second per reading, and no profile loaded.
#pragma once
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "save/FileTime.h"
#include "save/GameSave.h"
#include "save/SaveStatus.h"

class SaveFixture : public ::testing::Test {
protected:
    // 2026-01-01 00:00 UTC.
    static inline const std::int64_t kStart = Korvane::Save::FileTime::FromUnixSeconds(1767225600);

    void SetUp() override {
        Engine::Log::SetConsoleEnabled(false);
        now = kStart;
        Korvane::Save::FileTime::SetClock([this] { return now += 10000000; });
        Engine::Preferences::SetBackend(nullptr);
        Korvane::GameSave::Reset();
        Korvane::Save::SaveStatus::Reset();
    }
    void TearDown() override {
        Korvane::GameSave::Reset();
        Korvane::Save::SaveStatus::Reset();
        Engine::Preferences::SetBackend(nullptr);
        Korvane::Save::FileTime::SetClock(nullptr);
    }
    static Engine::IPreferenceBackend& Store() { return Engine::Preferences::Backend(); }
    static std::string Stored(const std::string& key) { return Store().Get(key).value_or("<absent>"); }
    static Korvane::ProfileInfo& Profile(const std::string& name) {
        return *Korvane::GameSave::UserProfile.profiles.Find(name);
    }

    std::int64_t now = kStart;
    Engine::LogCapture log;
};
