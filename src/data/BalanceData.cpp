/*
 * Replaces all rows on each parse, so pointers from GetBalance must not be kept across a reload.
 */
#include "data/BalanceData.h"

#include "data/CsvReader.h"

namespace Korvane {

const Balance* BalanceData::GetBalance(int id) const {
    for (const Balance& b : balances)
        if (b.id == id) return &b;
    return nullptr;
}

void BalanceData::ParseCsv(const std::string& csv) { balances = Nuvio::CsvReader::Read<Balance>(csv, _source); }

} // namespace Korvane
