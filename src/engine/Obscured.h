// A number kept masked in memory, so a memory scanner cannot find the plain value; reads back exactly.
#pragma once
#include <bit>
#include <cstdint>
#include <type_traits>

namespace Engine {

namespace Detail {
// Per-wrapper masks from a private counter stream, so masking never draws from the game's
// random streams (which must stay replayable).
std::uint64_t NextObscureMask();
} // namespace Detail

template <typename T>
class Obscured {
    static_assert(std::is_arithmetic_v<T>, "only numbers are obscured");
    using Bits = std::conditional_t<sizeof(T) == 1, std::uint8_t,
                 std::conditional_t<sizeof(T) == 2, std::uint16_t,
                 std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;

public:
    Obscured(T value = T{}) : _mask(static_cast<Bits>(Detail::NextObscureMask())) { Set(value); }

    T Get() const { return std::bit_cast<T>(static_cast<Bits>(_masked ^ _mask)); }
    void Set(T value) { _masked = static_cast<Bits>(std::bit_cast<Bits>(value) ^ _mask); }

    operator T() const { return Get(); }
    Obscured& operator=(T value) {
        Set(value);
        return *this;
    }
    Obscured& operator+=(T delta) {
        Set(static_cast<T>(Get() + delta));
        return *this;
    }
    Obscured& operator-=(T delta) {
        Set(static_cast<T>(Get() - delta));
        return *this;
    }
    Obscured& operator++() { return *this += T{1}; }

private:
    Bits _mask;
    Bits _masked = 0;
};

} // namespace Engine
