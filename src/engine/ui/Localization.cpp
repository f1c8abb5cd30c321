#include "engine/ui/Localization.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <unordered_map>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

namespace Engine {
namespace {

struct State {
    bool loaded = false;
    std::vector<std::string> languages;
    std::unordered_map<std::string, std::vector<std::string>> texts; // key -> one text per language
    std::unordered_map<std::string, std::string> keyFile;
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

std::string Unescape(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(cell[i]);
        }
    }
    return out;
}

struct Row {
    int line;
    std::vector<std::string> cells;
};

// Splits CSV text into rows of cells: quoted cells may hold commas, quotes ("") and line breaks.
bool ParseCsv(std::string_view file, std::string_view text, std::vector<Row>& rows) {
    size_t i = 0;
    int line = 1;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") i = 3; // byte order mark
    while (i < text.size()) {
        Row row{line, {}};
        std::string cell;
        bool rowDone = false;
        while (!rowDone) {
            cell.clear();
            if (i < text.size() && text[i] == '"') {
                const int startLine = line;
                const size_t startCol = i;
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') { cell.push_back('"'); i += 2; continue; }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (text[i] == '\n') ++line;
                    cell.push_back(text[i++]);
                }
                if (!closed) {
                    const size_t lineStart = text.rfind('\n', startCol);
                    const size_t col = startCol - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
                    Log::Error("Localization " + std::string(file) + ":" + std::to_string(startLine) + ":" +
                               std::to_string(col) + ": quoted cell is never closed; the rest of the file is skipped");
                    return false;
                }
            }
            while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') cell.push_back(text[i++]);
            row.cells.push_back(cell);
            if (i < text.size() && text[i] == ',') { ++i; continue; }
            if (i < text.size() && text[i] == '\r') ++i;
            if (i < text.size() && text[i] == '\n') { ++i; ++line; }
            rowDone = true;
        }
        const bool blank = row.cells.size() == 1 && row.cells[0].empty();
        if (!blank) rows.push_back(std::move(row));
    }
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
        else LoadTable(file.filename().string(), *text);
    }
    if (s.current.empty() && !s.languages.empty()) {
        const std::string stored = Preferences::GetString(Prefs_Language);
        const bool known = std::find(s.languages.begin(), s.languages.end(), stored) != s.languages.end();
        s.current = known ? stored : s.languages.front();
    }
}

bool Localization::LoadTable(std::string_view fileName, std::string_view text) {
    State& s = S();
    s.loaded = true;
    std::vector<Row> rows;
    ParseCsv(fileName, text, rows);
    if (rows.empty() || rows[0].cells.size() < 2 || rows[0].cells[0] != "Key") {
        Log::Error("Localization " + std::string(fileName) + ":1:1: the header must be Key,<language>,...");
        return false;
    }
    // Columns map onto the known languages; a new language gets a column of its own.
    std::vector<size_t> column;
    for (size_t c = 1; c < rows[0].cells.size(); ++c) {
        const std::string& lang = rows[0].cells[c];
        auto it = std::find(s.languages.begin(), s.languages.end(), lang);
        if (it == s.languages.end()) {
            s.languages.push_back(lang);
            for (auto& [key, list] : s.texts) list.resize(s.languages.size());
            it = s.languages.end() - 1;
        }
        column.push_back(static_cast<size_t>(it - s.languages.begin()));
    }
    if (s.current.empty()) s.current = s.languages.front();
    for (size_t r = 1; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const std::string where = "Localization " + std::string(fileName) + ":" + std::to_string(row.line);
        const std::string& key = row.cells[0];
        if (key.empty()) {
            Log::Error(where + ":1: a row without a key is skipped");
            continue;
        }
        if (auto prior = s.keyFile.find(key); prior != s.keyFile.end()) {
            Log::Error(where + ":1: key \"" + key + "\" is already defined in " + prior->second + "; this row is skipped");
            continue;
        }
        if (row.cells.size() != rows[0].cells.size())
            Log::Error(where + ": " + std::to_string(row.cells.size()) + " cells where the header has " +
                       std::to_string(rows[0].cells.size()));
        std::vector<std::string> list(s.languages.size());
        for (size_t c = 1; c < row.cells.size() && c - 1 < column.size(); ++c) list[column[c - 1]] = Unescape(row.cells[c]);
        s.texts.emplace(key, std::move(list));
        s.keyFile.emplace(key, std::string(fileName));
    }
    ++s.revision;
    return true;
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
    return S().texts.count(std::string(key)) > 0;
}

std::vector<std::string> Localization::Keys() {
    EnsureLoaded();
    std::vector<std::string> keys;
    for (const auto& [key, texts] : S().texts) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::optional<std::string> Localization::Find(std::string_view key) {
    EnsureLoaded();
    State& s = S();
    auto it = s.texts.find(std::string(key));
    if (it == s.texts.end()) return std::nullopt;
    auto lang = std::find(s.languages.begin(), s.languages.end(), s.current);
    const size_t index = static_cast<size_t>(lang - s.languages.begin());
    if (index >= it->second.size() || it->second[index].empty()) return std::nullopt;
    return it->second[index];
}

std::string Localization::Get(std::string_view key) { return ApplyParameters(GetRaw(key)); }

std::string Localization::GetRaw(std::string_view key) {
    if (auto text = Find(key)) return *text;
    State& s = S();
    const std::string k(key);
    auto it = s.texts.find(k);
    const bool first = s.reported.insert(k + "\x1f" + s.current).second;
    if (it == s.texts.end()) {
        if (first) Log::Error("Localization: no text for key \"" + k + "\"");
        return k;
    }
    if (first) Log::Error("Localization: key \"" + k + "\" has no " + s.current + " text");
    for (const std::string& other : it->second)
        if (!other.empty()) return other;
    return k;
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
