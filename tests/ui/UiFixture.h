// The framework fixture plus a temporary assets folder for layouts and tables a test writes.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Assets.h"
#include "engine/Preferences.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Palette.h"
#include "harness/FrameworkFixture.h"

class UiFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        _savedRoot = Engine::Assets::Root();
        Engine::Preferences::SetBackend(nullptr); // a fresh store: no language or volume stored
        Engine::Localization::Clear();
    }
    void TearDown() override {
        FrameworkFixture::TearDown();
        Engine::Assets::SetRoot(_savedRoot);
        Engine::Palette::Reload();
        Engine::Localization::Clear();
        if (!_temp.empty()) std::filesystem::remove_all(_temp);
    }
    // Switches the assets root to a fresh folder that holds a copy of the palette.
    void UseTempAssets() {
        _temp = std::filesystem::temp_directory_path() /
                ("korvane_ui_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_temp);
        std::filesystem::create_directories(_temp / "UI" / "BaseUI");
        std::filesystem::create_directories(_temp / "Localization");
        std::filesystem::copy_file(_savedRoot / "UI" / "Palette.json", _temp / "UI" / "Palette.json");
        Engine::Assets::SetRoot(_temp);
    }
    void CopyRealAsset(const std::string& relative) {
        std::filesystem::copy_file(_savedRoot / relative, _temp / relative,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void WriteAsset(const std::string& relative, const std::string& text) {
        std::ofstream(_temp / relative, std::ios::binary) << text;
    }
    const std::filesystem::path& RealAssets() const { return _savedRoot; }

private:
    std::filesystem::path _savedRoot, _temp;
};
