/*
 * Holds the spot rows and finds one by a scan over ids. Parsing again replaces the rows, so
 * pointers handed out earlier become invalid.
 */
#include "data/SpotListData.h"

#include "data/CsvReader.h"

namespace Korvane {

const SpotData* SpotListData::GetSpotData(int id) const {
    for (const SpotData& spot : datas)
        if (spot.id == id) return &spot;
    return nullptr;
}

void SpotListData::ParseCsv(const std::string& csv) { datas = Nuvio::CsvReader::Read<SpotData>(csv, _source); }

} // namespace Korvane
