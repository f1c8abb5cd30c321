// The addresses of the live widgets, for telling a scene object that is a widget from one that
// is not. Asked for every child on every layout and drawing walk, and changed for every widget
// a window builds or drops: an open-addressed table answers in a probe or two and adds or
// removes an address without allocating.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class WidgetAddressSet {
public:
    void Insert(const void* address);
    void Erase(const void* address);
    bool Contains(const void* address) const {
        if (_slots.empty()) return false;
        for (size_t i = SlotOf(address);; i = (i + 1) & _mask) {
            if (_slots[i] == address) return true;
            if (!_slots[i]) return false;
        }
    }
    size_t Size() const { return _count; }

private:
    size_t SlotOf(const void* address) const {
        const auto bits = reinterpret_cast<std::uintptr_t>(address);
        return static_cast<size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 32) & _mask;
    }
    void Grow();

    std::vector<const void*> _slots; // nullptr: empty
    size_t _mask = 0;
    size_t _count = 0;
};

} // namespace Engine
