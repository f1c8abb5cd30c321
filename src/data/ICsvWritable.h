// A record that can write itself back as one CSV line (and name its header).
#pragma once
#include <string>

namespace Nuvio {

class ICsvWritable {
public:
    virtual ~ICsvWritable() = default;
    virtual std::string GetCsvHeader() const = 0;
    virtual std::string ToCsv() const = 0;
};

} // namespace Nuvio
