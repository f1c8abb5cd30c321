#include "engine/ui/WidgetAddressSet.h"

namespace Engine {

void WidgetAddressSet::Insert(const void* address) {
    if (!address) return;
    // At most half full, so a search ends at an empty slot soon.
    if ((_count + 1) * 2 > _slots.size()) Grow();
    size_t i = SlotOf(address);
    for (; _slots[i]; i = (i + 1) & _mask)
        if (_slots[i] == address) return;
    _slots[i] = address;
    ++_count;
}

void WidgetAddressSet::Erase(const void* address) {
    if (!address || _slots.empty()) return;
    size_t hole = SlotOf(address);
    for (; _slots[hole] != address; hole = (hole + 1) & _mask)
        if (!_slots[hole]) return;
    // Moves back every later address of the run that may fill the hole (one whose own slot is
    // not between the hole and it), so no search stops early at the emptied slot.
    for (size_t next = (hole + 1) & _mask; _slots[next]; next = (next + 1) & _mask) {
        const size_t home = SlotOf(_slots[next]);
        const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (stays) continue;
        _slots[hole] = _slots[next];
        hole = next;
    }
    _slots[hole] = nullptr;
    --_count;
}

void WidgetAddressSet::Grow() {
    std::vector<const void*> old = std::move(_slots);
    _slots.assign(old.empty() ? 1024 : old.size() * 2, nullptr);
    _mask = _slots.size() - 1;
    _count = 0;
    for (const void* address : old)
        if (address) Insert(address);
}

} // namespace Engine
