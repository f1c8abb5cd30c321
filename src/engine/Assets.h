// Resolves asset paths such as "Data/SpotList" to files under the assets folder
// ("assets/Data/SpotList.csv") and reads them. A missing asset is logged with its path.
#pragma once
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Assets {
public:
    // The folder holding Data/, UI/, Localization/ ...; defaults to $KORVANE_ASSETS or the build's own.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    // An installed program (bin/korvane) reads share/korvane beside its bin folder, wherever it was
    // installed and from whichever folder it is started; $KORVANE_ASSETS still wins, and a program
    // with no such folder beside it (the build tree) keeps the build's own assets. Returns the root.
    static const std::filesystem::path& FindRootBesideProgram(const char* argv0);
    // Where an installed program's assets are, relative to its bin folder.
    static constexpr const char* InstalledRoot = "../share/korvane";

    // The file for `assetPath`, trying each extension in turn (".csv", ".json", ...).
    static std::optional<std::filesystem::path> Resolve(std::string_view assetPath,
                                                        std::initializer_list<std::string_view> extensions);
    static bool Exists(std::string_view assetPath, std::initializer_list<std::string_view> extensions);

    // Reads the asset as text; logs an error naming the path when there is none.
    static std::optional<std::string> LoadText(std::string_view assetPath,
                                               std::initializer_list<std::string_view> extensions);

    static std::optional<std::string> ReadFile(const std::filesystem::path& file);

    // A relative path that stays inside the assets folder.
    static bool IsSafeAssetPath(std::string_view assetPath);
};

} // namespace Engine
