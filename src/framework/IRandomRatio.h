// Anything that carries a non-negative weight for a weighted random choice.
#pragma once

namespace Nuvio {

class IRandomRatio {
public:
    virtual ~IRandomRatio() = default;
    virtual float Ratio() const = 0;
};

} // namespace Nuvio
