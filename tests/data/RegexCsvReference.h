// The table dialect read literally through its two regular expressions, with the split semantics
// of a .NET-style Regex.Split (empty leading and trailing pieces kept). The reader must agree
// with it cell for cell; the benchmark measures the reader against it.
#pragma once
#include <regex>
#include <string>
#include <vector>

#include "data/CsvReader.h"

namespace RegexCsvReference {

inline const std::regex& LineRegex() {
    static const std::regex re{std::string(Nuvio::CsvReader::lineSplitRegex)};
    return re;
}

inline const std::regex& CellRegex() {
    static const std::regex re{std::string(Nuvio::CsvReader::splitRegex)};
    return re;
}

inline std::vector<std::string> Split(const std::string& text, const std::regex& re) {
    std::vector<std::string> pieces;
    auto it = text.cbegin();
    std::smatch m;
    while (std::regex_search(it, text.cend(), m, re)) {
        pieces.emplace_back(it, m[0].first);
        it = m[0].second;
    }
    pieces.emplace_back(it, text.cend());
    return pieces;
}

inline std::string Clean(std::string cell) {
    const auto first = cell.find_first_not_of('"');
    if (first == std::string::npos) return {};
    cell = cell.substr(first, cell.find_last_not_of('"') - first + 1);
    std::string out;
    for (char c : cell)
        if (c != '\\') out += c;
    return out;
}

// Lines, then cells, as the reader would bind them (cleaned), header included.
inline std::vector<std::vector<std::string>> ReadCells(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Split(text, LineRegex())) rows.push_back(Split(line, CellRegex()));
    return rows;
}

// A full record read by the regular expressions, binding through the same field list.
template <typename T>
std::vector<T> Read(const std::string& text) {
    std::vector<T> result;
    const auto lines = Split(text, LineRegex());
    const auto header = Split(lines.front(), CellRegex());
    std::string error;
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto cells = Split(lines[i], CellRegex());
        if (cells.empty() || cells.front().empty()) continue;
        T record{};
        for (size_t c = 0; c < header.size() && c < cells.size(); ++c)
            if (const auto* field = T::Fields().Find(header[c])) field->fromText(record, Clean(cells[c]), error);
        result.push_back(std::move(record));
    }
    return result;
}

} // namespace RegexCsvReference
