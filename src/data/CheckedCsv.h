// A table's CSV file read again for the content checker: its rows with their lines, and the column
// of each header name, so a broken reference can be reported at its cell.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/BaseData.h"
#include "data/CsvReader.h"

namespace Korvane {

template <typename T>
struct CheckedCsv {
    std::string file; // "Data/Spot_1.csv"
    std::vector<std::string> header;
    std::vector<Nuvio::CsvRecord<T>> rows;
    bool present = false;

    // Reads "<path>.csv"; warnings are not repeated here (the load phase reports them).
    static CheckedCsv Read(std::string_view path) {
        CheckedCsv csv;
        csv.file = std::string(path) + ".csv";
        auto text = BaseData::ReadTableText(path, ".csv");
        if (!text) return csv;
        csv.present = true;
        csv.header = Nuvio::CsvReader::ReadHeader(*text);
        csv.rows = Nuvio::CsvReader::ReadRecords<T>(*text, csv.file);
        return csv;
    }

    // 1-based column of a header name; 0 when the header lacks it.
    int Column(std::string_view name) const {
        for (size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return static_cast<int>(i + 1);
        return 0;
    }
};

} // namespace Korvane
