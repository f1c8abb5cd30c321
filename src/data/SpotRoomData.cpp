#include "data/SpotRoomData.h"

#include "data/CsvReader.h"

namespace Korvane {

void SpotRoomData::ParseCsv(const std::string& csv) { datas = Nuvio::CsvReader::Read<SpotRoom>(csv, _source); }

} // namespace Korvane
