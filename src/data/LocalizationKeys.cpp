/*
 * Reads the translation tables into one map of keys and records faults as DataProblems instead of
 * stopping at the first. Load lists the files, LoadFile checks the header and the rows, and
 * SplitRows splits the CSV without knowing about keys. The first table with an accepted header
 * sets _languages, and MissingLanguages matches a key's texts to it by position.
 */
#include "data/LocalizationKeys.h"

#include <algorithm>

#include "engine/Assets.h"

namespace Korvane {

std::vector<LocalizationKeys::Row> LocalizationKeys::SplitRows(std::string_view text) {
    std::vector<Row> rows;
    Row row{1, {std::string()}};
    int line = 1;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool crlf = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (c == '\n' || (c == '\r' && !crlf)) ++line;
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                row.cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                row.cells.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.cells.emplace_back();
        } else if (c == '\n' || c == '\r') {
            if (crlf) continue; // the LF ends the row
            rows.push_back(std::move(row));
            row = {line, {std::string()}};
        } else {
            row.cells.back() += c;
        }
    }
    // Pushed even without a final line break, so the result is never empty and LoadFile can take
    // rows.front(). Text ending in a line break yields a last row with one empty cell, which
    // LoadFile skips.
    rows.push_back(std::move(row));
    return rows;
}

void LocalizationKeys::Load(const std::filesystem::path& assetsRoot, std::vector<DataProblem>& problems) {
    const auto dir = assetsRoot / folder;
    std::vector<std::filesystem::path> files;
    // With the error code, a missing folder gives an empty listing rather than an exception, and
    // the empty check below reports it.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".csv") files.push_back(entry.path());
    // Directory order is unspecified; sorting fixes which file's row counts as first for a
    // repeated key.
    std::sort(files.begin(), files.end());
    if (files.empty()) problems.push_back({std::string(folder), 0, 0, "no text tables (*.csv)"});
    for (const auto& file : files) LoadFile(file, std::string(folder) + "/" + file.filename().string(), problems);
}

void LocalizationKeys::LoadFile(const std::filesystem::path& file, const std::string& name,
                                std::vector<DataProblem>& problems) {
    auto text = Engine::Assets::ReadFile(file);
    if (!text) {
        problems.push_back({name, 0, 0, "cannot be read"});
        return;
    }
    // A UTF-8 byte order mark would stick to the first cell and make the "Key" check fail.
    if (text->rfind("\xEF\xBB\xBF", 0) == 0) text->erase(0, 3);
    const auto rows = SplitRows(*text);
    const auto& header = rows.front().cells;
    if (header.size() < 2 || header[0] != "Key") {
        problems.push_back({name, 1, 1, "the header must be Key followed by one column per language"});
        return;
    }
    for (const char* required : {"Korean", "English"})
        if (std::find(header.begin(), header.end(), required) == header.end())
            problems.push_back({name, 1, 0, std::string("the header has no ") + required + " column"});
    if (_languages.empty()) _languages.assign(header.begin() + 1, header.end());
    for (size_t i = 1; i < rows.size(); ++i) {
        auto cells = rows[i].cells;
        const int lineNo = rows[i].line;
        if (cells.size() == 1 && cells[0].empty()) continue; // a blank line
        const std::string key = cells[0];
        if (key.empty()) {
            problems.push_back({name, lineNo, 1, "a row without a key"});
            continue;
        }
        if (auto it = _keys.find(key); it != _keys.end()) {
            problems.push_back({name, lineNo, 1,
                                "the key \"" + key + "\" is already in " + it->second.file + " line " +
                                    std::to_string(it->second.line)});
            continue;
        }
        cells.erase(cells.begin());
        // Short rows are padded and extra cells dropped. With Key,Korean,English, a row of key and
        // Korean text gets an empty second text, reported at column 3.
        cells.resize(header.size() - 1);
        for (size_t l = 0; l < cells.size(); ++l)
            if (cells[l].empty())
                problems.push_back({name, lineNo, static_cast<int>(l + 2),
                                    "the key \"" + key + "\" has no " + header[l + 1] + " text"});
        _keys[key] = {name, lineNo, std::move(cells)};
    }
}

// An unknown key lacks every language.
std::vector<std::string> LocalizationKeys::MissingLanguages(const std::string& key) const {
    std::vector<std::string> missing;
    auto it = _keys.find(key);
    for (size_t l = 0; l < _languages.size(); ++l)
        if (it == _keys.end() || l >= it->second.texts.size() || it->second.texts[l].empty())
            missing.push_back(_languages[l]);
    return missing;
}

} // namespace Korvane
