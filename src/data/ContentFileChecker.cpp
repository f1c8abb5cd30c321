#include "data/ContentFileChecker.h"

#include <algorithm>

#include "data/CsvReader.h"
#include "data/JsonText.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "framework/ui/WindowLayoutNeeds.h"

namespace Korvane {
namespace {

using Engine::TextFormat;

bool Blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

bool EndsWithLineBreak(std::string_view text) {
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

bool NamesAnAsset(std::string_view text) {
    // Sounds and music are the sound check's (ContentChecker::CheckSounds, against the clip catalogue).
    return text.substr(0, 4) == "Art/";
}

// Every widget name of a layout node and its children (a widget's kind is its default name).
void CollectNames(const JsonText::Json& node, std::vector<std::string>& names) {
    if (!node.is_object()) return;
    if (auto name = node.find("name"); name != node.end() && name->is_string()) names.push_back(name->get<std::string>());
    else if (auto kind = node.find("kind"); kind != node.end() && kind->is_string()) names.push_back(kind->get<std::string>());
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children) CollectNames(child, names);
}

} // namespace

void ContentFileChecker::Check(std::vector<DataProblem>& problems) {
    _problems = &problems;
    _root = Engine::Assets::Root();
    for (const char* folder : {"Data", "Localization"})
        for (const std::string& file : FilesUnder(folder, ".csv")) CheckTableShape(file);
    for (const std::string& file : FilesUnder("Data", ".json")) CheckJsonPaths(file, /*layout=*/false);
    CheckLayouts();
    _problems = nullptr;
}

void ContentFileChecker::Problem(const std::string& file, int line, int column, std::string message, bool warning) {
    _problems->push_back({file, line, column, std::move(message), warning});
}

std::vector<std::string> ContentFileChecker::FilesUnder(const std::string& folder, std::string_view extension) const {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(_root / folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(fs::relative(entry.path(), _root).generic_string());
    std::sort(files.begin(), files.end()); // the same order on every disk
    return files;
}

void ContentFileChecker::CheckTableShape(const std::string& file) {
    const auto text = Engine::Assets::ReadFile(_root / file);
    if (!text || text->empty()) return; // the loaders report a missing or empty table
    const auto lines = Nuvio::CsvReader::SplitLines(*text);
    std::vector<std::string_view> cells;
    Nuvio::CsvReader::SplitCells(lines.front(), cells);
    const size_t columns = cells.size();
    size_t last = lines.size();
    while (last > 1 && Blank(lines[last - 1])) --last;
    // Every row of our tables ends with a line break, the last one too: a file that stops without
    // one was cut (an interrupted copy or save), even where the cut fell between two cells.
    const bool ended = EndsWithLineBreak(*text);
    if (last == 1 && !ended) Problem(file, 1, 0, "the file ends inside its header: it was cut short");
    for (size_t i = 1; i < last; ++i) {
        if (Blank(lines[i])) continue;
        Nuvio::CsvReader::SplitCells(lines[i], cells);
        const int line = static_cast<int>(i + 1);
        if (i + 1 == last && !ended)
            Problem(file, line, 0,
                    TextFormat::Of("the file ends inside this row ({0} of {1} cells, no line break): it was cut short",
                                   cells.size(), columns));
        else if (cells.size() < columns)
            Problem(file, line, 0,
                    TextFormat::Of("this row has {0} cells, the header {1}: the missing cells read as empty", cells.size(),
                                   columns),
                    /*warning=*/true);
    }
}

void ContentFileChecker::CheckPath(const std::string& path, const std::string& file, int line, int column, bool layout) {
    for (std::string_view ext : ArtExtensions)
        if (Engine::Assets::IsSafeAssetPath(path) && std::filesystem::is_regular_file(_root / (path + std::string(ext)))) return;
    // A missing picture is drawn as a lettered placeholder, so play goes on; a layout is the
    // game's own screen and must be whole.
    Problem(file, line, column, "the art \"" + path + "\" has no file (" + path + ".svg or .png)", /*warning=*/!layout);
}

void ContentFileChecker::CheckJsonPaths(const std::string& file, bool layout) {
    const auto text = Engine::Assets::ReadFile(_root / file);
    JsonText::Json json;
    Engine::LogCapture capture;
    if (!text || !JsonText::Parse(*text, file, json)) {
        // A layout's own check says so; a data file may be read only above the tables (the
        // tutorial pages' boards), so its damage is told here too.
        if (layout) return;
        std::string why = "cannot be read";
        for (const auto& logged : capture.Lines()) why = logged.text;
        Problem(file, 0, 0, "the data file does not parse: " + why);
        return;
    }
    JsonText::VisitMembers(json, *text, [&](std::string_view, const JsonText::Json& value, int line, int column) {
        if (value.is_string() && NamesAnAsset(value.get_ref<const std::string&>()))
            CheckPath(value.get<std::string>(), file, line, column, layout);
    });
}

void ContentFileChecker::CheckLayouts() {
    const auto& needs = Nuvio::WindowLayoutNeeds::All();
    const std::vector<std::string> files = FilesUnder(LayoutFolder, ".json");
    for (const std::string& file : files) {
        const std::string window = std::filesystem::path(file).stem().string();
        auto need = needs.find(window);
        CheckLayoutFile(file, need == needs.end() ? nullptr : &need->second);
    }
    for (const auto& [window, widgets] : needs) {
        const std::string file = std::string(LayoutFolder) + "/" + window + ".json";
        if (std::find(files.begin(), files.end(), file) == files.end())
            Problem(file, 0, 0, "the window " + window + " has no layout: it cannot open");
    }
}

void ContentFileChecker::CheckLayoutFile(const std::string& file, const std::vector<std::string>* needed) {
    const auto text = Engine::Assets::ReadFile(_root / file);
    JsonText::Json json;
    Engine::LogCapture capture;
    if (!text || !JsonText::Parse(*text, file, json)) {
        std::string why = "cannot be read";
        for (const auto& logged : capture.Lines()) why = logged.text;
        Problem(file, 0, 0, "the layout does not parse, so its window shows the error screen: " + why);
        return;
    }
    if (!json.is_object()) {
        Problem(file, 1, 1, "a layout is a JSON object with \"children\"");
        return;
    }
    CheckJsonPaths(file, /*layout=*/true);
    if (!needed) return;
    std::vector<std::string> names;
    CollectNames(json, names);
    for (const std::string& widget : *needed)
        if (std::find(names.begin(), names.end(), widget) == names.end())
            Problem(file, 0, 0, "the window's code looks up the widget \"" + widget + "\", which the layout lacks");
}

} // namespace Korvane
