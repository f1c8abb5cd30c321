// The text keys of the localization tables and the languages each one is translated into,
// read for the content checker (the game's own text lookup lives in the localization layer).
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataProblem.h"

namespace Korvane {

class LocalizationKeys {
public:
    static constexpr const char* folder = "Localization";

    // Reads every *.csv under <root>/Localization in file-name order; faults go to `problems`.
    void Load(const std::filesystem::path& assetsRoot, std::vector<DataProblem>& problems);

    bool Has(const std::string& key) const { return _keys.count(key) != 0; }
    // The languages of the header that have no text for the key ("Korean", "English").
    std::vector<std::string> MissingLanguages(const std::string& key) const;
    const std::vector<std::string>& Languages() const { return _languages; }
    size_t Count() const { return _keys.size(); }

    struct Row {
        int line = 0; // where the row begins
        std::vector<std::string> cells;
    };
    // The rows of a text table: quoted cells may hold commas, "" for a quote, and line breaks.
    static std::vector<Row> SplitRows(std::string_view text);

private:
    struct Entry {
        std::string file;
        int line = 0;
        std::vector<std::string> texts;
    };
    void LoadFile(const std::filesystem::path& file, const std::string& name, std::vector<DataProblem>& problems);

    std::vector<std::string> _languages;
    std::map<std::string, Entry> _keys;
};

} // namespace Korvane
