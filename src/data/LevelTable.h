// The shared part of the three level tables: rows in file order, lookup by level, the last level.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/BaseData.h"
#include "data/CsvReader.h"
#include "engine/Log.h"

namespace Korvane {

template <typename Row>
class LevelTable : public BaseData {
public:
    std::vector<Row> infos;

    // The first row of this level, or nullptr.
    const Row* GetLevelInfo(int level) const {
        for (const Row& row : infos)
            if (row.level == level) return &row;
        return nullptr;
    }

    // The level of the last row in file order (not the largest); 0, with an error, for an empty table.
    int MaxLevel() const {
        if (infos.empty()) {
            Engine::Log::Error("레벨 테이블이 비어있습니다: " + (_source.empty() ? std::string("?") : _source));
            return 0;
        }
        return infos.back().level;
    }

protected:
    // The level tables are read again at every level-up window and every setting out. A text
    // already read without a word logged gives the same rows, so they are copied instead of
    // parsed; a text that logged anything is parsed (and logs) again each time.
    void ParseCsv(const std::string& csv) override {
        auto& read = ReadBefore();
        if (auto it = read.find(_source); it != read.end() && it->second.text == csv) {
            infos = it->second.rows;
            return;
        }
        const std::uint64_t before = Engine::Log::LinesLogged();
        infos = Nuvio::CsvReader::Read<Row>(csv, _source);
        if (Engine::Log::LinesLogged() == before) read[_source] = {csv, infos};
    }

private:
    struct Read {
        std::string text;
        std::vector<Row> rows;
    };
    // By source file: the five block kinds share one row type.
    static std::unordered_map<std::string, Read>& ReadBefore() {
        static std::unordered_map<std::string, Read> byFile;
        return byFile;
    }
};

} // namespace Korvane
