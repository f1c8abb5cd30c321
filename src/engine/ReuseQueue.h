// A first-in, first-out queue over one vector that keeps its storage: pushing and popping in steady
// use allocates nothing (a deque allocates and frees a chunk every few dozen pushes).
#pragma once
#include <cstddef>
#include <vector>

namespace Engine {

template <typename T>
class ReuseQueue {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    void push_back(const T& value) { _items.push_back(value); }
    const T& front() const { return _items[_head]; }
    void pop_front() {
        if (++_head == _items.size()) {
            clear();
        } else if (_head * 2 > _items.capacity()) {
            // Slide what is left to the front instead of letting the vector grow.
            _items.erase(_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(_head));
            _head = 0;
        }
    }
    void clear() {
        _items.clear();
        _head = 0;
    }
    bool empty() const { return _head == _items.size(); }
    size_t size() const { return _items.size() - _head; }
    const T& operator[](size_t index) const { return _items[_head + index]; }
    const_iterator begin() const { return _items.begin() + static_cast<std::ptrdiff_t>(_head); }
    const_iterator end() const { return _items.end(); }

private:
    std::vector<T> _items;
    size_t _head = 0;
};

} // namespace Engine
