// The checks of the content's files as files, beside ContentChecker's checks of what the tables
// mean: every table's rows have the cells its header names and the file does not stop inside a
// row; level tables climb one level a row up to their last; every art and sound path that a table
// or a layout names exists; every window layout parses and holds the widgets its window's code
// looks up (Nuvio::WindowLayoutNeeds). Together they catch a table or layout cut in half.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataProblem.h"

namespace Korvane {

class ContentFileChecker {
public:
    // Folder of the window layouts under the assets root.
    static constexpr const char* LayoutFolder = "UI/BaseUI";
    // Extensions an art path may have on disk, and a sound path.
    static constexpr std::string_view ArtExtensions[] = {".svg", ".png"};
    static constexpr std::string_view SoundExtensions[] = {".wav", ".ogg"};

    // A level table ("Data/LevelData_MaxHP.csv"); with a group column, each group climbs on its own.
    struct LevelTable {
        std::string file;
        std::string groupColumn;
    };

    // Appends what it finds in the folder that Engine::Assets reads from.
    void Check(std::vector<DataProblem>& problems, const std::vector<LevelTable>& levelTables);

private:
    void CheckTableShape(const std::string& file);
    void CheckLevelRun(const std::string& file, const std::string& groupColumn);
    void CheckLayouts();
    void CheckLayoutFile(const std::string& file, const std::vector<std::string>* needed);
    void CheckJsonPaths(const std::string& file, bool layout);
    // An "Art/..." or "Sound/..." string that names no file (nor synthesised sound).
    void CheckPath(const std::string& path, const std::string& file, int line, int column, bool layout);
    std::vector<std::string> FilesUnder(const std::string& folder, std::string_view extension) const;

    void Problem(const std::string& file, int line, int column, std::string message, bool warning = false);

    std::filesystem::path _root;
    std::vector<std::string> _synthesised;
    std::vector<DataProblem>* _problems = nullptr;
};

} // namespace Korvane
