// Every data path the game loads, with the table class that reads it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/BaseData.h"

namespace Korvane {

class DataRegistry {
public:
    struct Entry {
        std::string path;
        std::function<std::unique_ptr<BaseData>()> load; // nullptr when the path has no table
    };

    // The registry in its documented order; "Data/Spot_{0}" once per spot id given.
    static std::vector<Entry> Entries(const std::vector<int>& spotIds);
    // The ids of "Data/SpotList", for the spot room tables.
    static std::vector<int> SpotIds();
};

} // namespace Korvane
