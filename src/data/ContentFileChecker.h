// The checks of the content's files as files, beside ContentChecker's checks of what the tables
// mean (level runs among them): every table's rows have the cells its header names and the file
// does not stop inside a row; every art and sound path that a table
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

    // Appends what it finds in the folder that Engine::Assets reads from.
    void Check(std::vector<DataProblem>& problems);

private:
    void CheckTableShape(const std::string& file);
    void CheckLayouts();
    void CheckLayoutFile(const std::string& file, const std::vector<std::string>* needed);
    void CheckJsonPaths(const std::string& file, bool layout);
    // An "Art/..." string that names no file.
    void CheckPath(const std::string& path, const std::string& file, int line, int column, bool layout);
    std::vector<std::string> FilesUnder(const std::string& folder, std::string_view extension) const;

    void Problem(const std::string& file, int line, int column, std::string message, bool warning = false);

    std::filesystem::path _root;
    std::vector<DataProblem>* _problems = nullptr;
};

} // namespace Korvane
