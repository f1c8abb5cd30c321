// The saved signed 32-bit number.
#pragma once
#include <cstdint>

#include "save/SaveNumber.h"

namespace Korvane::Save {
using SaveInt = SaveNumber<std::int32_t>;
}
