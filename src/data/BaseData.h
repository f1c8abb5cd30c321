// Base of every data table: owns its records, loads them from the files behind a data path.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Korvane {

class BaseData {
public:
    virtual ~BaseData() = default;

    // Called by the loader right after the table is obtained.
    virtual void OnLoad() {}
    // False for the tables that are stored whole as JSON rather than authored as CSV.
    virtual bool HasCSV() const { return true; }

    // Fills the table from "<path>.csv" and, where the table has a stored part, "<path>.json".
    // False, with an error naming the path, when the required file is missing.
    virtual bool LoadFrom(std::string_view path);

    // The file the rows came from ("Data/NpcList.csv"), for messages.
    const std::string& Source() const { return _source; }

    // The text of "<path><extension>" under the assets folder, without a leading UTF-8 byte order
    // mark (spreadsheet programs write one; it would otherwise become part of the first header name).
    static std::optional<std::string> ReadTableText(std::string_view path, std::string_view extension);

protected:
    virtual void ParseCsv(const std::string& csv) { (void)csv; }
    // Tables without CSV, and CSV tables with stored presentation (icons, effects), read JSON too.
    virtual bool HasStoredPart() const { return !HasCSV(); }
    virtual bool ParseStored(const nlohmann::ordered_json& json, std::string& error) {
        (void)json; (void)error;
        return true;
    }

    // Reads the CSV file of `path` and hands it to ParseCsv; false when there is none.
    bool LoadCsvFile(std::string_view path);
    static void LogMissing(std::string_view path, std::string_view file);

    std::string _source;

private:
    bool LoadStoredFile(std::string_view path);
};

} // namespace Korvane
