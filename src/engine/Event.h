// Multicast event: listeners run in subscription order, and a raise calls the list as it was
// when the raise began, so a listener may add or remove anyone (itself included) while it runs.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

using SubscriptionId = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    SubscriptionId Subscribe(Listener listener) {
        auto next = std::make_shared<List>(_list ? *_list : List{});
        SubscriptionId id = ++_nextId;
        next->push_back({id, std::move(listener)});
        _list = std::move(next);
        return id;
    }

    bool Unsubscribe(SubscriptionId id) {
        if (!_list) return false;
        for (size_t i = 0; i < _list->size(); ++i) {
            if ((*_list)[i].id != id) continue;
            auto next = std::make_shared<List>(*_list);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            _list = next->empty() ? nullptr : std::move(next);
            return true;
        }
        return false;
    }

    void Clear() { _list.reset(); }
    bool Empty() const { return !_list || _list->empty(); }
    size_t Count() const { return _list ? _list->size() : 0; }

    template <typename... CallArgs>
    void Raise(CallArgs&&... args) const {
        std::shared_ptr<const List> snapshot = _list; // keeps this raise's list alive
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) entry.fn(args...);
    }

private:
    struct Entry {
        SubscriptionId id;
        Listener fn;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<const List> _list;
    SubscriptionId _nextId = 0;
};

} // namespace Engine
