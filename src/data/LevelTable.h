// The shared part of the three level tables: rows in file order, lookup by level, the last level.
#pragma once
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
    // Read again at every level-up window and every setting out: the same text is not parsed twice.
    void ParseCsv(const std::string& csv) override { infos = Nuvio::CsvReader::ReadRemembered<Row>(csv, _source); }
};

} // namespace Korvane
