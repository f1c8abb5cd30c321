// Fresh windows for every test: the UI manager and the sound manager on the real assets' layouts
// and texts, in Korean unless a test switches.
#pragma once
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/SoundManager.h"
#include "framework/ui/PopupUI.h"
#include "framework/ui/UIManager.h"

class WindowFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ui = Nuvio::UIManager::Load();
        sound = Nuvio::SoundManager::Load();
        Engine::Localization::SetLanguage("Korean");
    }
    template <typename T = Engine::Widget>
    T* Find(Engine::Widget* root, const char* name) {
        T* found = root ? root->FindByName<T>(name) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void Click(Engine::Widget* root, const char* name) {
        if (auto* b = Find<Engine::Button>(root, name)) b->SimulateClick();
    }

    Nuvio::UIManager* ui = nullptr;
    Nuvio::SoundManager* sound = nullptr;
};
