/*
 * Collects sound names from asset texts with their file, line and column. InAssets gathers the
 * JSON and CSV files and passes each text to InText, which searches it twice, by the "Sound/"
 * prefix and by JSON field name, and sorts what it found by place. Nothing here checks that a clip
 * exists.
 */
#include "data/SoundReferences.h"

#include <algorithm>
#include <regex>

#include "engine/Assets.h"

namespace Korvane {
namespace {

// Turns the offset of a name into a line and column, both counted from 1, by looking back from it
// to the start of its line.
void Add(const std::string& text, size_t at, std::string name, const std::string& file, std::vector<SoundReference>& out) {
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    const size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t from = lineStart == std::string::npos || at == 0 ? 0 : lineStart + 1;
    int column = 1 + static_cast<int>(at - from);
    if (file.ends_with(".csv")) {
        // A table's place is its cell, as the other table checks give it.
        column = 1;
        // Commas inside quotes do not end a cell: in 3,"a,b",Sound/X the name is in column 3, not
        // 4. A doubled quote flips the flag twice and so changes nothing.
        bool quoted = false;
        for (size_t i = from; i < at; ++i) {
            if (text[i] == '"') quoted = !quoted;
            else if (text[i] == ',' && !quoted) ++column;
        }
    }
    out.push_back({std::move(name), file, line, column});
}

} // namespace

void SoundReferences::InText(const std::string& text, const std::string& file, std::vector<SoundReference>& out) {
    // A name begins a quoted string or a CSV cell and runs to its end.
    static const std::regex path(R"((^|[",\n])(Sound/[^",\r\n]+))");
    // The key must be letters only and end in Sound or BGM, and the value must be a string; this
    // catches names without the "Sound/" prefix.
    static const std::regex field(R"xx("([A-Za-z]*(?:Sound|BGM))"\s*:\s*"([^"]*)")xx");
    const size_t first = out.size();
    // Offsets found by the first search. A field such as "clickSound": "Sound/X" matches both
    // patterns at the same offset and would otherwise be listed twice.
    std::vector<size_t> seen;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), path); it != std::sregex_iterator(); ++it) {
        const size_t at = static_cast<size_t>(it->position(2));
        seen.push_back(at);
        Add(text, at, (*it)[2].str(), file, out);
    }
    for (auto it = std::sregex_iterator(text.begin(), text.end(), field); it != std::sregex_iterator(); ++it) {
        const std::string value = (*it)[2].str();
        const size_t at = static_cast<size_t>(it->position(2));
        if (value.empty() || value == "none" || std::find(seen.begin(), seen.end(), at) != seen.end()) continue;
        Add(text, at, value, file, out);
    }
    // The second search appends after the first, so the two are merged by place here. Sorting
    // starts at first because out may already hold other files' entries.
    std::stable_sort(out.begin() + static_cast<long>(first), out.end(), [](const SoundReference& a, const SoundReference& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
}

std::vector<SoundReference> SoundReferences::InAssets(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code, a root that does not exist gives an empty result instead of an
    // exception.
    for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const auto& p = it->path();
        if (!it->is_regular_file() || (p.extension() != ".json" && p.extension() != ".csv")) continue;
        // Just the first folder below root counts: Sound/a.json is skipped, Data/Sound/a.json is
        // read.
        const std::string top = std::filesystem::relative(p, root, ec).begin()->string();
        if (top == "Sound" || top == "Localization") continue;
        files.push_back(p);
    }
    // Directory iteration has no defined order; sorting keeps the result the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<SoundReference> out;
    for (const auto& p : files)
        if (auto text = Engine::Assets::ReadFile(p))
            InText(*text, std::filesystem::relative(p, root, ec).generic_string(), out);
    return out;
}

} // namespace Korvane
