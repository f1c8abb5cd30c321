// Reads CSV table text into records through their field list, and writes writable records back.
// The dialect is deliberately simple (see assets/Data/README.md): any line break ends a line, a
// comma outside double quotes ends a cell, and cells lose their outer quotes and every backslash.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/ICsvWritable.h"
#include "engine/FieldList.h"
#include "engine/Log.h"
#include "engine/TypeName.h"

namespace Nuvio {

// One record with the 1-based line it came from (line breaks of any kind count once).
template <typename T>
struct CsvRecord {
    T record;
    int line = 0;
};

class CsvReader {
public:
    // The two expressions the dialect is defined by; the reader below implements them directly.
    static constexpr std::string_view lineSplitRegex = "\\r\\n|\\n\\r|\\n|\\r";
    static constexpr std::string_view splitRegex = ",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))";
    static constexpr char trims = '"';
    static constexpr std::string_view arraySplit = ",[]";

    // Lines between line breaks; CR LF and LF CR are one break. Text without breaks is one line.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    // Cells of one line: a comma splits only where an even number of quotes follows it.
    static void SplitCells(std::string_view line, std::vector<std::string_view>& cells);
    // Strips every leading and trailing quote, then deletes every backslash.
    static std::string CleanCell(std::string_view cell);

    template <typename T>
    static std::vector<T> Read(std::string_view csvTxt, std::string_view source = {}) {
        std::vector<T> result;
        ReadInto<T>(csvTxt, source, [&](T&& record, int) { result.push_back(std::move(record)); });
        return result;
    }

    // As Read, for tables read again and again from the same file (level tables at every window,
    // the room rewards at every room): a text already read from this source without a word
    // logged gives a copy of the same records instead of a second parse. A text that logged
    // anything is read, and logs, again every time.
    template <typename T>
    static std::vector<T> ReadRemembered(std::string_view csvTxt, std::string_view source) {
        return BuildRemembered<std::vector<T>>(csvTxt, source, [&] { return Read<T>(csvTxt, source); });
    }

    // The same rule for what a table builds of its rows (the mastery table's levels by type, the
    // missions by id): `build` reads the text and makes the result; the result of a text already
    // built from this source without a word logged is copied instead. Reading depends on the text
    // alone, so the copy is what building again would make; a build that logged anything (a
    // bad cell, a repeated id) is made, and logs, again every time.
    template <typename Result, typename Build>
    static Result BuildRemembered(std::string_view csvTxt, std::string_view source, Build&& build) {
        struct Kept {
            std::string text;
            Result result;
        };
        static std::vector<std::pair<std::string, Kept>> bySource; // a handful of files a type
        auto it = std::find_if(bySource.begin(), bySource.end(), [&](const auto& e) { return e.first == source; });
        if (it != bySource.end() && it->second.text == csvTxt) return it->second.result;
        const std::uint64_t before = Engine::Log::LinesLogged();
        Result result = build();
        if (Engine::Log::LinesLogged() != before) return result;
        if (it == bySource.end()) it = bySource.insert(bySource.end(), {std::string(source), {}});
        it->second = {std::string(csvTxt), result};
        return result;
    }

    template <typename T>
    static std::vector<CsvRecord<T>> ReadRecords(std::string_view csvTxt, std::string_view source = {}) {
        std::vector<CsvRecord<T>> result;
        ReadInto<T>(csvTxt, source, [&](T&& record, int line) { result.push_back({std::move(record), line}); });
        return result;
    }

    // The header names as written (untrimmed), for reports that name a column.
    static std::vector<std::string> ReadHeader(std::string_view csvTxt);

    template <typename T>
        requires std::is_base_of_v<ICsvWritable, T>
    static std::string Write(const std::vector<T>& list) {
        if (list.empty()) {
            LogWriteEmpty(Engine::TypeName<T>());
            return {};
        }
        std::string out = list.front().GetCsvHeader();
        out += '\n';
        for (const T& record : list) {
            out += record.ToCsv();
            out += '\n';
        }
        return out;
    }

private:
    template <typename T, typename Sink>
    static void ReadInto(std::string_view csvTxt, std::string_view source, Sink&& sink) {
        const std::string& typeName = Engine::TypeName<T>();
        if (csvTxt.empty()) {
            LogEmpty(typeName, source);
            return;
        }
        using Field = typename Engine::FieldList<T>::Field;
        const auto lines = SplitLines(csvTxt);
        std::vector<std::string_view> header;
        SplitCells(lines.front(), header);
        std::vector<const Field*> columns;
        columns.reserve(header.size());
        for (std::string_view name : header) columns.push_back(T::Fields().Find(name));

        std::vector<std::string_view> cells;
        std::string error;
        for (size_t i = 1; i < lines.size(); ++i) {
            SplitCells(lines[i], cells);
            if (cells.empty() || cells.front().empty()) continue;
            T record{};
            const size_t count = std::min(header.size(), cells.size());
            for (size_t c = 0; c < count; ++c) {
                const Field* field = columns[c];
                if (!field) {
                    LogCell(typeName, header[c], source, static_cast<int>(i + 1), static_cast<int>(c + 1),
                            "no field has this name");
                    continue;
                }
                if (!ConvertCell(*field, record, cells[c], error))
                    LogCell(typeName, header[c], source, static_cast<int>(i + 1), static_cast<int>(c + 1), error);
            }
            sink(std::move(record), static_cast<int>(i + 1));
        }
    }

    template <typename Field, typename T>
    static bool ConvertCell(const Field& field, T& record, std::string_view cell, std::string& error) {
        if (NeedsCleaning(cell)) {
            const std::string cleaned = CleanCell(cell);
            return field.fromText(record, cleaned, error);
        }
        return field.fromText(record, cell, error);
    }

    static bool NeedsCleaning(std::string_view cell);
    static void LogEmpty(std::string_view typeName, std::string_view source);
    static void LogCell(std::string_view typeName, std::string_view header, std::string_view source, int line,
                        int column, std::string_view error);
    static void LogWriteEmpty(std::string_view typeName);
};

} // namespace Nuvio
