// A number kept masked in memory, so a memory scanner cannot find the plain value; reads back exactly.
#pragma once
#include <bit>
#include <cstdint>
#include <limits>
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
    // Whole numbers stop at the ends of their range instead of wrapping (a coin count near the
    // top must not turn negative).
    Obscured& operator+=(T delta) {
        Set(Added(Get(), delta));
        return *this;
    }
    Obscured& operator-=(T delta) {
        Set(Subtracted(Get(), delta));
        return *this;
    }
    Obscured& operator++() { return *this += T{1}; }

private:
    static T Added(T a, T b) {
        if constexpr (std::is_integral_v<T>) {
            T out{};
            if (!__builtin_add_overflow(a, b, &out)) return out;
            return b > T{0} ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        } else {
            return static_cast<T>(a + b);
        }
    }
    static T Subtracted(T a, T b) {
        if constexpr (std::is_integral_v<T>) {
            T out{};
            if (!__builtin_sub_overflow(a, b, &out)) return out;
            return b > T{0} ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
        } else {
            return static_cast<T>(a - b);
        }
    }

    Bits _mask;
    Bits _masked = 0;
};

} // namespace Engine
