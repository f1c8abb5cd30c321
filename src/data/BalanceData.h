// The balance rows of every room, "Data/BalanceData".
#pragma once
#include <vector>

#include "data/Balance.h"
#include "data/BaseData.h"

namespace Korvane {

class BalanceData : public BaseData {
public:
    std::vector<Balance> balances;

    // The first row with this id, or nullptr.
    const Balance* GetBalance(int id) const;

protected:
    void ParseCsv(const std::string& csv) override;
};

} // namespace Korvane
