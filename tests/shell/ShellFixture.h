// The whole game headless on the real assets: boots the first scene with a fresh in-memory save
// store (kept across a "restart" within the test), steps frames, finds, reads and presses widgets
// of the open windows by name.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/FolderCloudStore.h"
#include "engine/GameLoop.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Motion.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/services/Analytics.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/GameServices.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "framework/StaticInstance.h"
#include "framework/ui/PopupUI.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIProbe.h"
#include "save/FileTime.h"
#include "save/GameSave.h"
#include "save/SaveStatus.h"
#include "shell/GameManager.h"
#include "shell/MainScene.h"
#include "shell/tutorial/TutorialUI.h"

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleEnabled(false);
        _folder = std::filesystem::temp_directory_path() /
                  ("korvane_shell_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_folder);
        Engine::Preferences::SetBackend(nullptr);
        Engine::GameServices::Instance().Reset();
        Engine::CrashReporter::Instance().Reset();
        Engine::Analytics::Instance().Reset();
        Engine::Localization::SetLanguage("Korean");
        Engine::Localization::SetLargeText(false);
        Engine::Motion::Reset();
        Engine::Application::Reset();
        Korvane::Save::SaveStatus::Reset();
        Korvane::Save::FileTime::SetClock([this] { return _now += 10000000; });
    }
    void TearDown() override {
        ShutDown();
        Engine::Preferences::SetBackend(nullptr);
        Engine::Localization::SetLanguage("Korean");
        Engine::Localization::SetLargeText(false);
        Korvane::Save::FileTime::SetClock(nullptr);
        Korvane::Save::SaveStatus::Reset();
        Engine::Motion::Reset();
        Engine::Application::Reset();
        std::filesystem::remove_all(_folder);
    }

    // Starts the game as the program does and runs until the title screen has refreshed.
    void Boot() {
        Engine::GameLoop::Instance().Reset();
        Korvane::GameSave::Reset();
        cloud = std::make_unique<Engine::FolderCloudStore>(_folder / "cloud");
        cloud->AttachToLoop();
        Korvane::GameManager::environment = {cloud.get(), {}};
        Korvane::MainScene::Boot();
        Frames(10);
    }
    // Ends this run of the game; the save store stays, as it does between two runs of the program.
    void ShutDown() {
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::GameLoop::Instance().Reset();
        cloud.reset();
        Korvane::GameSave::Reset();
        Korvane::GameManager::environment = {};
    }
    void Restart() {
        ShutDown();
        Boot();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::GameLoop::Instance().Step(Engine::Time::fixedStep);
    }
    // Presses a widget and lets the windows finish opening and closing.
    bool Click(const std::string& name) {
        const bool clicked = Nuvio::UIProbe::Click(name);
        Frames(3);
        return clicked;
    }
    template <typename T = Engine::Widget>
    T* Find(const std::string& name) {
        return dynamic_cast<T*>(Nuvio::UIProbe::Find(name));
    }
    bool Visible(const std::string& name) {
        auto* w = Find(name);
        return w && w->IsVisible();
    }
    std::string TextOf(const std::string& name) { return Nuvio::UIProbe::TextOf(name).value_or("<none>"); }
    void Type(const std::string& text) {
        auto* field = Find<Engine::InputField>("inputField");
        ASSERT_NE(field, nullptr);
        field->SetText(text);
    }
    // Creates and starts a profile. Unless the test is about them, the new profile has every
    // tutorial seen: the intro is read through and nothing covers the screens under test.
    void CreateProfile(const std::string& name, bool seeTutorials = false) {
        Type(name);
        Click("CreateButton");
        if (seeTutorials) return;
        if (auto* data = Korvane::GameSave::CurrentPlayData.get())
            for (const auto& [typeName, type] : Engine::EnumNames<Korvane::Tutorial::TutorialType>::List())
                data->tutorial.TutorialDone(type);
        ReadTutorials();
    }
    // From a fresh start to spot 1's area map (a new profile, its tutorials seen); false when a
    // step on the way failed.
    bool SetOutForSpotOne(const std::string& profileName = "Aria") {
        Boot();
        CreateProfile(profileName);
        return Click("WorldMapButton") && Click("SpotNameButton");
    }
    // Presses through every page of the open tutorial windows.
    void ReadTutorials() {
        for (int i = 0; i < 20 && Window<Korvane::Tutorial::TutorialUI>(); ++i) Click("TutorialButton");
    }
    template <typename T>
    T* Window() {
        return Nuvio::UIManager::Instance ? Nuvio::UIManager::Instance->GetUI<T>() : nullptr;
    }
    Nuvio::PopupUI* Popup() { return Window<Nuvio::PopupUI>(); }
    std::string PopupText() {
        auto* popup = Popup();
        return popup && popup->textDesc ? popup->textDesc->GetText() : "<no popup>";
    }
    void Back() {
        Engine::Input::Instance().PushBackKey();
        Frames(3);
    }
    static std::string L(const std::string& key) { return Engine::Localization::Get(key); }

    std::unique_ptr<Engine::FolderCloudStore> cloud;
    static bool QuitAsked() { return Engine::Application::QuitRequested(); }
    Engine::LogCapture log;

private:
    std::filesystem::path _folder;
    std::int64_t _now = Korvane::Save::FileTime::FromUnixSeconds(1767225600);
};
