#include "data/SpotRoomData.h"

#include "data/CsvReader.h"

namespace Korvane {

// Loaded afresh at every setting out and resume: the same text is not parsed twice.
void SpotRoomData::ParseCsv(const std::string& csv) { datas = Nuvio::CsvReader::ReadRemembered<SpotRoom>(csv, _source); }

} // namespace Korvane
