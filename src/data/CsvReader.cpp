/*
 * Splits CSV text into lines and cells, strips quotes and backslashes from cells, and words the
 * log messages for reading and writing. The splitters return views into the caller's text, so that
 * text must outlive them; cleaning and header reading return owned strings.
 */
#include "data/CsvReader.h"

#include "engine/TextFormat.h"

namespace Nuvio {

std::vector<std::string_view> CsvReader::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        // A CR LF or an LF CR pair is one break; a second character of the same kind starts the next.
        const char pair = c == '\r' ? '\n' : '\r';
        i += (i + 1 < text.size() && text[i + 1] == pair) ? 2 : 1;
        start = i;
    }
    // The rest after the last break is added even when empty, so "a\n" gives "a" and "", and empty
    // text gives one empty line. Callers can therefore take front() without a check.
    lines.push_back(text.substr(start));
    return lines;
}

void CsvReader::SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    // Counting all quotes first, then subtracting those passed, gives the parity ahead of each
    // comma in two linear passes. In a,"b,c",d the commas see 2, 1 and 0 quotes ahead, so the
    // middle one stays inside its cell.
    size_t quotesAfter = 0;
    for (char c : line)
        if (c == '"') ++quotesAfter;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotesAfter;
        else if (line[i] == ',' && quotesAfter % 2 == 0) {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(line.substr(start));
}

std::string CsvReader::CleanCell(std::string_view cell) {
    while (!cell.empty() && cell.front() == trims) cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == trims) cell.remove_suffix(1);
    // Trimming is already done here, so a quote shielded by a backslash survives: "\"a" becomes "a
    // with its one leading quote.
    std::string out;
    out.reserve(cell.size());
    for (char c : cell)
        if (c != '\\') out += c;
    return out;
}

// Must return true for every cell that CleanCell would change, because ConvertCell passes the
// others on raw.
bool CsvReader::NeedsCleaning(std::string_view cell) {
    if (cell.empty()) return false;
    if (cell.front() == trims || cell.back() == trims) return true;
    return cell.find('\\') != std::string_view::npos;
}

std::vector<std::string> CsvReader::ReadHeader(std::string_view csvTxt) {
    std::vector<std::string_view> cells;
    SplitCells(SplitLines(csvTxt).front(), cells);
    return {cells.begin(), cells.end()};
}

void CsvReader::LogEmpty(std::string_view typeName, std::string_view source) {
    std::string text = Engine::TextFormat::Of("Csv Read 에러 - {0} 타입 데이터가 비어있습니다.", typeName);
    if (!source.empty()) {
        text += '\n';
        text += source;
    }
    Engine::Log::Error(text);
}

void CsvReader::LogCell(std::string_view typeName, std::string_view header, std::string_view source, int line,
                        int column, std::string_view error) {
    const std::string where = source.empty()
                                  ? Engine::TextFormat::Of("line {0}, column {1}: {2}", line, column, error)
                                  : Engine::TextFormat::Of("{0} line {1}, column {2}: {3}", source, line, column, error);
    Engine::Log::Warning(Engine::TextFormat::Of("Csv Read 에러 - {0} 타입에 {1}이름을 가진 property가 없습니다.\n{2}",
                                                typeName, header, where));
}

void CsvReader::LogWriteEmpty(std::string_view typeName) {
    Engine::Log::Error(Engine::TextFormat::Of("Csv Write 에러 - {0} 목록이 비어있습니다.", typeName));
}

} // namespace Nuvio
