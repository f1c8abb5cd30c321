#include "engine/ui/Localization.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <set>
#include <unordered_map>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

namespace Engine {
namespace {

// One table file as read. Its cells are decoded inside its own copy of the text (a decoded cell
// is never longer than as written), so every key and text is a view into `text` and a table
// costs a handful of allocations however many rows it has.
struct Table {
    std::string file;
    std::string text;
    std::vector<int> slotOfLanguage; // by language index; -1 when the header has no column for it
    size_t slots = 0;                // the distinct languages of the header
    std::vector<std::string_view> cells; // `slots` texts for each row kept
};

struct Entry {
    uint32_t table;
    uint32_t row;
};

struct State {
    bool loaded = false;
    std::vector<std::string> languages;
    std::deque<Table> tables; // a deque: the texts stay where they are as tables are added
    std::unordered_map<std::string_view, Entry> texts; // key (a view into its table) -> its row
    std::string current;
    bool largeText = false;
    int revision = 0;
    std::vector<ILocalizationParamsProvider*> providers;
    std::set<std::string> reported; // keys already logged as missing
    Event<> onLocalize;
};

State& S() {
    static State state;
    return state;
}

void EnsureLoaded() {
    if (!S().loaded) Localization::Load();
}

// The text of `entry` in language `language`; empty when its table has none.
std::string_view TextOf(const State& s, Entry entry, size_t language) {
    const Table& t = s.tables[entry.table];
    if (language >= t.slotOfLanguage.size() || t.slotOfLanguage[language] < 0) return {};
    return t.cells[entry.row * t.slots + static_cast<size_t>(t.slotOfLanguage[language])];
}

// Turns the two characters \n of a cell into a line break, in place.
std::string_view UnescapeInPlace(std::string_view cell) {
    const size_t first = cell.find("\\n");
    if (first == std::string_view::npos) return cell;
    char* const out = const_cast<char*>(cell.data()); // the cell lies in its table's own text
    size_t w = first;
    for (size_t i = first; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            out[w++] = '\n';
            ++i;
        } else {
            out[w++] = cell[i];
        }
    }
    return {out, w};
}

struct CsvRow {
    int line;
    size_t first; // index of its first cell in Csv::cells
    size_t count;
};

struct Csv {
    std::vector<std::string_view> cells;
    std::vector<CsvRow> rows;
};

std::string Where(std::string_view file, int line) {
    return "Localization " + std::string(file) + ":" + std::to_string(line);
}

// Splits CSV text into rows of cells: quoted cells may hold commas, quotes ("") and line breaks.
// A cell is decoded where it is written in `text`, and the cells are views into `text`.
bool ParseCsv(std::string_view file, std::string& text, Csv& csv) {
    char* const base = text.data();
    const size_t n = text.size();
    size_t i = 0;
    int line = 1;
    size_t lineStart = 0; // where the line being read begins, for the column of a fault
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3; // byte order mark
    static constexpr auto ends = [] {
        std::array<bool, 256> table{};
        table[','] = table['\n'] = table['\r'] = true;
        return table;
    }();
    auto endsCell = [](char c) { return ends[static_cast<unsigned char>(c)]; };
    while (i < n) {
        CsvRow row{line, csv.cells.size(), 0};
        for (;;) {
            const size_t start = i;
            size_t w = i;
            if (i < n && base[i] == '"') {
                const int startLine = line;
                const size_t startLineStart = lineStart;
                ++i;
                bool closed = false;
                while (i < n) {
                    if (base[i] == '"') {
                        if (i + 1 < n && base[i + 1] == '"') { base[w++] = '"'; i += 2; continue; }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (base[i] == '\n') ++line, lineStart = i + 1;
                    base[w++] = base[i++];
                }
                if (!closed) {
                    Log::Error(Where(file, startLine) + ":" + std::to_string(start - startLineStart + 1) +
                               ": quoted cell is never closed; the rest of the file is skipped");
                    return false;
                }
                while (i < n && !endsCell(base[i])) base[w++] = base[i++];
            } else {
                while (i < n && !endsCell(base[i])) ++i; // nothing to move: the cell is as written
                w = i;
            }
            csv.cells.emplace_back(base + start, w - start);
            ++row.count;
            if (i < n && base[i] == ',') { ++i; continue; }
            if (i < n && base[i] == '\r') ++i;
            if (i < n && base[i] == '\n') ++i, ++line, lineStart = i;
            break;
        }
        const bool blank = row.count == 1 && csv.cells.back().empty();
        if (blank) csv.cells.pop_back();
        else csv.rows.push_back(row);
    }
    return true;
}

// Adds one table read from `text`; errors name the file, the line and the column.
bool ReadTable(std::string_view fileName, std::string text) {
    State& s = S();
    s.loaded = true;
    const uint32_t tableIndex = static_cast<uint32_t>(s.tables.size());
    Table& t = s.tables.emplace_back();
    t.file = std::string(fileName);
    t.text = std::move(text);
    Csv csv;
    csv.cells.reserve(t.text.size() / 16);
    csv.rows.reserve(t.text.size() / 48);
    ParseCsv(fileName, t.text, csv);
    const auto cell = [&](const CsvRow& row, size_t c) { return csv.cells[row.first + c]; };
    if (csv.rows.empty() || csv.rows[0].count < 2 || cell(csv.rows[0], 0) != "Key") {
        s.tables.pop_back();
        Log::Error("Localization " + std::string(fileName) + ":1:1: the header must be Key,<language>,...");
        return false;
    }
    const CsvRow& header = csv.rows[0];
    // Columns map onto the known languages; a new language gets a column of its own. A language
    // named twice takes the later column.
    std::vector<size_t> slotOfColumn;
    for (size_t c = 1; c < header.count; ++c) {
        const std::string_view lang = cell(header, c);
        auto it = std::find(s.languages.begin(), s.languages.end(), lang);
        if (it == s.languages.end()) it = s.languages.emplace(s.languages.end(), lang);
        const size_t language = static_cast<size_t>(it - s.languages.begin());
        if (t.slotOfLanguage.size() <= language) t.slotOfLanguage.resize(language + 1, -1);
        if (t.slotOfLanguage[language] < 0) t.slotOfLanguage[language] = static_cast<int>(t.slots++);
        slotOfColumn.push_back(static_cast<size_t>(t.slotOfLanguage[language]));
    }
    if (s.current.empty()) s.current = s.languages.front();
    t.cells.reserve((csv.rows.size() - 1) * t.slots);
    s.texts.reserve(s.texts.size() + csv.rows.size());
    uint32_t rowIndex = 0;
    for (size_t r = 1; r < csv.rows.size(); ++r) {
        const CsvRow& row = csv.rows[r];
        const std::string_view key = cell(row, 0);
        if (key.empty()) {
            Log::Error(Where(fileName, row.line) + ":1: a row without a key is skipped");
            continue;
        }
        const auto [entry, added] = s.texts.try_emplace(key, Entry{tableIndex, rowIndex});
        if (!added) {
            Log::Error(Where(fileName, row.line) + ":1: key \"" + std::string(key) + "\" is already defined in " +
                       s.tables[entry->second.table].file + "; this row is skipped");
            continue;
        }
        ++rowIndex;
        if (row.count != header.count)
            Log::Error(Where(fileName, row.line) + ": " + std::to_string(row.count) + " cells where the header has " +
                       std::to_string(header.count));
        const size_t at = t.cells.size();
        t.cells.resize(at + t.slots);
        for (size_t c = 1; c < row.count && c - 1 < slotOfColumn.size(); ++c)
            t.cells[at + slotOfColumn[c - 1]] = UnescapeInPlace(cell(row, c));
    }
    ++s.revision;
    return true;
}

} // namespace

void Localization::Load() {
    State& s = S();
    s.loaded = true;
    const std::filesystem::path dir = Assets::Root() / "Localization";
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".csv") files.push_back(entry.path());
    if (ec || files.empty()) Log::Error("Localization: no text tables (*.csv) in " + dir.string());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        auto text = Assets::ReadFile(file);
        if (!text) Log::Error("Localization: cannot read " + file.string());
        else ReadTable(file.filename().string(), std::move(*text));
    }
    if (s.current.empty() && !s.languages.empty()) {
        const std::string stored = Preferences::GetString(Prefs_Language);
        const bool known = std::find(s.languages.begin(), s.languages.end(), stored) != s.languages.end();
        s.current = known ? stored : s.languages.front();
    }
}

bool Localization::LoadTable(std::string_view fileName, std::string_view text) {
    return ReadTable(fileName, std::string(text));
}

void Localization::Clear() {
    State& s = S();
    const int revision = s.revision + 1;
    auto providers = std::move(s.providers);
    s = State{};
    s.providers = std::move(providers);
    s.revision = revision;
}

const std::vector<std::string>& Localization::Languages() {
    EnsureLoaded();
    return S().languages;
}

const std::string& Localization::CurrentLanguage() {
    EnsureLoaded();
    return S().current;
}

bool Localization::SetLanguage(std::string_view language) {
    EnsureLoaded();
    State& s = S();
    if (std::find(s.languages.begin(), s.languages.end(), language) == s.languages.end()) {
        Log::Error("Localization: unknown language \"" + std::string(language) + "\"");
        return false;
    }
    s.current = std::string(language);
    Preferences::SetString(Prefs_Language, s.current);
    LocalizeAll();
    return true;
}

std::string Localization::LanguageOfLocale(std::string_view locale) {
    static constexpr std::pair<std::string_view, std::string_view> codes[] = {{"ko", "Korean"}, {"en", "English"}};
    for (const auto& [code, language] : codes)
        if (locale.substr(0, 2) == code && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' ||
                                             locale[2] == '-' || locale[2] == ':'))
            return std::string(language);
    return {};
}

const std::string& Localization::UseSystemLanguage() {
    EnsureLoaded();
    State& s = S();
    if (Preferences::HasKey(Prefs_Language)) return s.current;
    auto known = [&](const std::string& language) {
        return std::find(s.languages.begin(), s.languages.end(), language) != s.languages.end();
    };
    // The first variable that is set decides, as for any program; a system in a language the
    // tables lack (or the plain "C" locale) gets English, the language most players can read.
    std::string chosen = FallbackLanguage;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        if (const std::string language = LanguageOfLocale(value); !language.empty()) chosen = language;
        break;
    }
    if (known(chosen) && chosen != s.current) {
        s.current = chosen;
        LocalizeAll();
    }
    return s.current;
}

bool Localization::HasKey(std::string_view key) {
    EnsureLoaded();
    return S().texts.count(key) > 0;
}

std::vector<std::string> Localization::Keys() {
    EnsureLoaded();
    std::vector<std::string> keys;
    keys.reserve(S().texts.size());
    for (const auto& [key, entry] : S().texts) keys.emplace_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::optional<std::string> Localization::Find(std::string_view key) {
    const std::string_view text = CurrentText(key);
    if (text.empty()) return std::nullopt;
    return std::string(text);
}

// Get and GetRaw read the table's text where it lies and copy it once, into what they return:
// every localized text of the game passes through here.
std::string Localization::Get(std::string_view key) { return ApplyParameters(RawText(key)); }

std::string Localization::GetRaw(std::string_view key) { return std::string(RawText(key)); }

std::string_view Localization::CurrentText(std::string_view key) {
    EnsureLoaded();
    State& s = S();
    auto it = s.texts.find(key);
    if (it == s.texts.end()) return {};
    auto lang = std::find(s.languages.begin(), s.languages.end(), s.current);
    return TextOf(s, it->second, static_cast<size_t>(lang - s.languages.begin()));
}

std::string_view Localization::RawText(std::string_view key) {
    if (const std::string_view text = CurrentText(key); !text.empty()) return text;
    State& s = S();
    const std::string k(key);
    auto it = s.texts.find(k);
    const bool first = s.reported.insert(k + "\x1f" + s.current).second;
    if (it == s.texts.end()) {
        if (first) Log::Error("Localization: no text for key \"" + k + "\"");
        return key;
    }
    if (first) Log::Error("Localization: key \"" + k + "\" has no " + s.current + " text");
    for (size_t language = 0; language < s.languages.size(); ++language)
        if (const std::string_view other = TextOf(s, it->second, language); !other.empty()) return other;
    return key;
}

std::string Localization::ApplyParameters(std::string_view text) {
    State& s = S();
    if (s.providers.empty() || text.find("{[") == std::string_view::npos) return std::string(text);
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find("{[", i);
        const size_t close = open == std::string_view::npos ? open : text.find("]}", open + 2);
        if (close == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, open - i));
        const std::string_view param = text.substr(open + 2, close - open - 2);
        std::optional<std::string> value;
        const auto providers = s.providers; // a provider may unregister while answering
        for (ILocalizationParamsProvider* p : providers)
            if ((value = p->GetParameterValue(param))) break;
        // An unanswered parameter stays as written, so the fault shows.
        out += value ? *value : std::string(text.substr(open, close + 2 - open));
        i = close + 2;
    }
    return out;
}

void Localization::AddParameterProvider(ILocalizationParamsProvider* provider) {
    auto& list = S().providers;
    if (provider && std::find(list.begin(), list.end(), provider) == list.end()) list.push_back(provider);
}

void Localization::RemoveParameterProvider(ILocalizationParamsProvider* provider) {
    auto& list = S().providers;
    list.erase(std::remove(list.begin(), list.end(), provider), list.end());
}

bool Localization::IsLargeText() { return S().largeText; }

void Localization::SetLargeText(bool large) {
    if (S().largeText == large) return;
    S().largeText = large;
    LocalizeAll();
}

void Localization::LocalizeAll() {
    ++S().revision;
    S().onLocalize.Raise();
}

int Localization::Revision() { return S().revision; }

Event<>& Localization::OnLocalize() { return S().onLocalize; }

} // namespace Engine
