// Frame-stepped routines as C++20 coroutines. A routine starts eagerly (it runs up to its first
// wait), can wait for the next frame, game seconds, a condition, or the end of the frame, and
// belongs to an owner that stops it when deactivated or destroyed.
#pragma once
#include <coroutine>
#include <cstdint>
#include <vector>

namespace Engine {

class RoutineOwner;
class RoutineScheduler;

// Weak handle to a running routine; stale handles are harmless.
struct RoutineHandle {
    std::uint32_t index = 0xFFFFFFFFu;
    std::uint32_t generation = 0;

    bool IsRunning() const;
    void Stop() const;
    bool IsValid() const { return index != 0xFFFFFFFFu; }
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::uint32_t slot = 0;
        promise_type();
        // Frames come from free lists by size, so starting a routine in steady play allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
        Routine get_return_object();
        std::suspend_never initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    RoutineHandle Handle() const { return _handle; }
    bool IsRunning() const { return _handle.IsRunning(); }

private:
    explicit Routine(RoutineHandle h) : _handle(h) {}
    RoutineHandle _handle;
};

namespace Detail {
enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, Until, While, EndOfFrame };
using Predicate = bool (*)(void* context);
inline void Park(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double wakeTime,
                 Predicate predicate, void* context);
double Now();
} // namespace Detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        Detail::Park(h, Detail::WaitKind::NextFrame, 0.0, nullptr, nullptr);
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        Detail::Park(h, Detail::WaitKind::EndOfFrame, 0.0, nullptr, nullptr);
    }
    void await_resume() const noexcept {}
};

// Waits for `seconds` of game time; resumes in the first routine step at or after that moment.
struct Seconds {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        Detail::Park(h, Detail::WaitKind::Seconds, Detail::Now() + seconds, nullptr, nullptr);
    }
    void await_resume() const noexcept {}
};

// Waits until the condition holds; a condition that already holds does not wait at all.
template <typename F>
struct UntilAwaiter {
    F predicate;
    bool await_ready() { return predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        Detail::Park(h, Detail::WaitKind::Until, 0.0, &Test, this);
    }
    void await_resume() const noexcept {}
    static bool Test(void* self) { return static_cast<UntilAwaiter*>(self)->predicate(); }
};

template <typename F>
UntilAwaiter<F> Until(F predicate) { return UntilAwaiter<F>{std::move(predicate)}; }

// Waits while the condition holds.
template <typename F>
auto While(F predicate) {
    auto negated = [p = std::move(predicate)]() mutable { return !p(); };
    return UntilAwaiter<decltype(negated)>{std::move(negated)};
}

// Waits until another routine has finished (or was stopped).
inline auto WaitFor(RoutineHandle other) {
    return Until([other] { return !other.IsRunning(); });
}

// Base of anything that owns routines; stopping its routines is the owner's job.
class RoutineOwner {
public:
    RoutineOwner() = default;
    RoutineOwner(const RoutineOwner&) {}
    RoutineOwner& operator=(const RoutineOwner&) { return *this; }
    virtual ~RoutineOwner();

    // Adopts a routine (already running up to its first wait) and returns its handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle) { handle.Stop(); }
    void StopAllRoutines();
    int OwnedRoutineCount() const { return _ownedRoutines; }

private:
    friend class RoutineScheduler;
    int _ownedRoutines = 0;
    // The first of this owner's routine slots, linked through the scheduler's slots, so stopping
    // them all visits only these and not every slot there is.
    std::uint32_t _firstOwned = 0xFFFFFFFFu;
};

class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    // One routine step of the frame: resumes every routine whose wait is over, in order.
    void Tick();
    // After the frame's updates, routines and timers.
    void TickEndOfFrame();
    // Ends every routine (tests, shutdown).
    void Reset();

    int RunningCount() const { return _running; }

    bool IsRunning(RoutineHandle h) const;
    void Stop(RoutineHandle h);
    void Adopt(RoutineHandle h, RoutineOwner* owner);
    void StopAllOwnedBy(RoutineOwner* owner);

    // Used by the promise and the awaiters.
    std::uint32_t Allocate(std::coroutine_handle<Routine::promise_type> h);
    void Park(std::uint32_t slot, Detail::WaitKind kind, double wakeTime, Detail::Predicate predicate,
              void* context);
    void OnFinished(std::uint32_t slot, std::coroutine_handle<Routine::promise_type> h);
    RoutineHandle HandleOf(std::uint32_t slot) const { return {slot, _slots[slot].generation}; }

private:
    static constexpr std::uint32_t NoSlot = 0xFFFFFFFFu;

    struct Slot {
        std::coroutine_handle<Routine::promise_type> coroutine;
        RoutineOwner* owner = nullptr;
        std::uint32_t prevOwned = NoSlot; // the owner's other slots
        std::uint32_t nextOwned = NoSlot;
        std::uint32_t prevQueued = NoSlot; // the waiting list this slot is parked in
        std::uint32_t nextQueued = NoSlot;
        double wakeTime = 0.0;
        Detail::Predicate predicate = nullptr;
        void* context = nullptr;
        std::uint32_t generation = 1;
        Detail::WaitKind kind = Detail::WaitKind::None;
        bool live = false;
        bool executing = false;
        bool stopRequested = false;
        bool finished = false;
        std::uint8_t queuedIn = 0; // the waiting list it is linked in: 0 none, else its id
    };

    // Waiting routines in the order they parked, linked through their slots. A pass walks it
    // once: a routine still waiting keeps its place, one that parks again during the pass (and
    // any it starts) takes the place of the one that woke it, before the routines not yet
    // visited; a stopped routine leaves the list at once.
    struct WaitList {
        std::uint8_t id = 0;
        std::uint32_t head = NoSlot;
        std::uint32_t tail = NoSlot;
        // During a pass: the routine woken now (it stays linked while it runs, so that parking
        // again with nothing put in front of it in the meantime costs no relinking) and the next
        // routine the pass will visit.
        std::uint32_t passCurrent = NoSlot;
        std::uint32_t passNext = NoSlot;
        bool passing = false;
        bool passInserted = false; // something was put in front of passNext while passCurrent ran
    };

    void LinkOwned(std::uint32_t slot, RoutineOwner* owner);
    void UnlinkOwned(std::uint32_t slot);
    void Enqueue(WaitList& list, std::uint32_t slot);
    void Dequeue(std::uint32_t slot);
    WaitList& ListFor(Detail::WaitKind kind) { return kind == Detail::WaitKind::EndOfFrame ? _endList : _frameList; }
    bool Ready(const Slot& slot) const;
    void Resume(std::uint32_t slot);
    void Release(std::uint32_t slot);
    void RunPass(WaitList& list);

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    WaitList _frameList{.id = 1}, _endList{.id = 2};
    int _running = 0;
};

namespace Detail {
// The one scheduler, made at compile time and never destroyed: routines may still end while the
// program's statics are torn down, and no call has to ask whether it exists yet.
union SchedulerHolder {
    RoutineScheduler scheduler;
    constexpr SchedulerHolder() : scheduler() {}
    ~SchedulerHolder() {}
};
inline constinit SchedulerHolder schedulerHolder;
} // namespace Detail

inline RoutineScheduler& RoutineScheduler::Instance() { return Detail::schedulerHolder.scheduler; }

inline void Detail::Park(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double wakeTime,
                         Predicate predicate, void* context) {
    RoutineScheduler::Instance().Park(h.promise().slot, kind, wakeTime, predicate, context);
}

} // namespace Engine
