// Counts heap allocations made by this benchmark program (global operator new is replaced).
#pragma once
#include <cstdint>

namespace AllocationCounter {
std::uint64_t Count();
}
