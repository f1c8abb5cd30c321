// A throw-away assets folder for one test: write table files into it, and the asset root points
// there until the object goes.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/Assets.h"

class TempAssets {
public:
    TempAssets() : _previous(Engine::Assets::Root()) {
        static int counter = 0;
        _root = std::filesystem::temp_directory_path() /
                ("korvane_data_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(_root / "Data");
        Engine::Assets::SetRoot(_root);
    }
    ~TempAssets() {
        Engine::Assets::SetRoot(_previous);
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes `text` byte for byte at the asset-relative file name ("Data/NpcList.csv").
    void Write(std::string_view file, std::string_view text) const {
        const auto path = _root / std::string(file);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _previous;
    std::filesystem::path _root;
};
