// The saved unsigned 32-bit number.
#pragma once
#include <cstdint>

#include "save/SaveNumber.h"

namespace Korvane::Save {
using SaveUInt = SaveNumber<std::uint32_t>;
}
