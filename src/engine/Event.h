// Multicast event: listeners run in subscription order, and a raise calls the list as it was
// when the raise began, so a listener may add or remove anyone (itself included) while it runs.
// The list is shared copy-on-write: a raise holds it, and a change copies it only while someone
// else (a raise under way, or a copied event) still holds it; otherwise it changes in place, as
// boards add and drop hundreds of turn listeners a battle.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

using SubscriptionId = std::uint64_t;

// A listener's place on an event, given back when the handle goes: an object that listens to a
// longer-lived one holds these, so no forgotten line can leave it subscribed after it is gone.
// Safe in either order: a handle outliving its event does nothing.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<void> alive, std::function<void()> cancel)
        : _alive(std::move(alive)), _cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _alive = std::move(other._alive);
            _cancel = std::move(other._cancel);
            other._alive.reset();
            other._cancel = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Unsubscribes now (if the event still exists); the handle is then empty.
    void Reset() {
        if (_cancel && !_alive.expired()) _cancel();
        _alive.reset();
        _cancel = nullptr;
    }
    bool Active() const { return _cancel && !_alive.expired(); }

private:
    std::weak_ptr<void> _alive;
    std::function<void()> _cancel;
};

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    // A copy takes the listeners; handles stay with the event they came from, and an assignment
    // over an event lets its old handles go (they no longer name anything on it).
    Event(const Event& other) : _list(other._list), _nextId(other._nextId) {}
    Event& operator=(const Event& other) {
        if (this != &other) {
            _list = other._list;
            _nextId = other._nextId;
            _alive = std::make_shared<char>(0);
        }
        return *this;
    }

    SubscriptionId Subscribe(Listener listener) {
        SubscriptionId id = ++_nextId;
        Writable().push_back({id, std::move(listener)});
        return id;
    }

    // As Subscribe, with a handle that unsubscribes when it is destroyed.
    [[nodiscard]] Subscription SubscribeScoped(Listener listener) {
        const SubscriptionId id = Subscribe(std::move(listener));
        return Subscription(_alive, [this, id] { Unsubscribe(id); });
    }

    bool Unsubscribe(SubscriptionId id) {
        if (!_list) return false;
        for (size_t i = 0; i < _list->size(); ++i) {
            if ((*_list)[i].id != id) continue;
            List& list = Writable();
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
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

    // The list to change: this event's own one, copied first if a raise or a copied event
    // still reads it (single-threaded use, so the count is exact).
    List& Writable() {
        if (!_list) _list = std::make_shared<List>();
        else if (_list.use_count() > 1) _list = std::make_shared<List>(*_list);
        return *_list;
    }

    std::shared_ptr<List> _list;
    SubscriptionId _nextId = 0;
    std::shared_ptr<char> _alive = std::make_shared<char>(0); // expires with the event
};

} // namespace Engine
