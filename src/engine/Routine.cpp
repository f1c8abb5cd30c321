#include "engine/Routine.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"
#include "engine/Time.h"

namespace Engine {

using Promise = Routine::promise_type;

Promise::promise_type() {
    slot = RoutineScheduler::Instance().Allocate(std::coroutine_handle<Promise>::from_promise(*this));
}

namespace {

// Routine frames by size class (64-byte steps); a frame returned is kept for the next routine of
// its class. Larger frames than the last class go to the heap. One main loop: no locking.
constexpr std::size_t FrameStep = 64;
constexpr std::size_t FrameClasses = 64; // up to 4 KiB

std::vector<void*>& FreeFrames(std::size_t sizeClass) {
    // Never destroyed: routines may still end while the program's statics are torn down.
    static auto* lists = new std::vector<void*>[FrameClasses];
    return lists[sizeClass];
}

std::size_t FrameClass(std::size_t size) { return (size + FrameStep - 1) / FrameStep; }

} // namespace

void* Promise::operator new(std::size_t size) {
    const std::size_t sizeClass = FrameClass(size);
    if (sizeClass >= FrameClasses) return ::operator new(size);
    std::vector<void*>& free = FreeFrames(sizeClass);
    if (free.empty()) return ::operator new(sizeClass * FrameStep);
    void* frame = free.back();
    free.pop_back();
    return frame;
}

void Promise::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = FrameClass(size);
    if (sizeClass >= FrameClasses) {
        ::operator delete(frame);
        return;
    }
    FreeFrames(sizeClass).push_back(frame);
}

Routine Promise::get_return_object() { return Routine(RoutineScheduler::Instance().HandleOf(slot)); }

void Promise::FinalAwaiter::await_suspend(std::coroutine_handle<Promise> h) noexcept {
    // Destroying the frame here is the last thing that touches it.
    RoutineScheduler::Instance().OnFinished(h.promise().slot, h);
}

void Promise::unhandled_exception() noexcept {
    Log::Error("Routine ended by an exception it did not handle");
}

bool RoutineHandle::IsRunning() const { return RoutineScheduler::Instance().IsRunning(*this); }
void RoutineHandle::Stop() const { RoutineScheduler::Instance().Stop(*this); }

namespace Detail {
double Now() { return Time::time; }
} // namespace Detail

RoutineOwner::~RoutineOwner() { StopAllRoutines(); }

RoutineHandle RoutineOwner::StartRoutine(Routine routine) {
    RoutineScheduler::Instance().Adopt(routine.Handle(), this);
    return routine.Handle();
}

void RoutineOwner::StopAllRoutines() {
    if (_ownedRoutines > 0) RoutineScheduler::Instance().StopAllOwnedBy(this);
}

std::uint32_t RoutineScheduler::Allocate(std::coroutine_handle<Promise> h) {
    std::uint32_t index;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& s = _slots[index];
    s.coroutine = h;
    s.owner = nullptr;
    s.prevOwned = s.nextOwned = NoSlot;
    s.kind = Detail::WaitKind::None;
    s.live = true;
    s.executing = true; // the eager start runs now, in the caller
    s.stopRequested = false;
    s.finished = false;
    ++_running;
    return index;
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    return h.index < _slots.size() && _slots[h.index].live && _slots[h.index].generation == h.generation;
}

void RoutineScheduler::Adopt(RoutineHandle h, RoutineOwner* owner) {
    if (!IsRunning(h) || owner == nullptr) return;
    Slot& s = _slots[h.index];
    if (s.owner) {
        --s.owner->_ownedRoutines;
        UnlinkOwned(h.index);
    }
    s.owner = owner;
    ++owner->_ownedRoutines;
    LinkOwned(h.index, owner);
}

void RoutineScheduler::LinkOwned(std::uint32_t slot, RoutineOwner* owner) {
    Slot& s = _slots[slot];
    s.prevOwned = NoSlot;
    s.nextOwned = owner->_firstOwned;
    if (s.nextOwned != NoSlot) _slots[s.nextOwned].prevOwned = slot;
    owner->_firstOwned = slot;
}

void RoutineScheduler::UnlinkOwned(std::uint32_t slot) {
    Slot& s = _slots[slot];
    if (s.prevOwned != NoSlot) _slots[s.prevOwned].nextOwned = s.nextOwned;
    else s.owner->_firstOwned = s.nextOwned;
    if (s.nextOwned != NoSlot) _slots[s.nextOwned].prevOwned = s.prevOwned;
    s.prevOwned = s.nextOwned = NoSlot;
}

void RoutineScheduler::Park(std::uint32_t slot, Detail::WaitKind kind, double wakeTime,
                            Detail::Predicate predicate, void* context) {
    Slot& s = _slots[slot];
    s.executing = false;
    if (s.stopRequested) {
        Release(slot);
        return;
    }
    s.kind = kind;
    s.wakeTime = wakeTime;
    s.predicate = predicate;
    s.context = context;
    WaitList& list = ListFor(kind);
    // Woken by this pass and parking again before anything was put in front of the pass: its
    // place in the list is already the right one.
    if (s.queuedIn == list.id && list.passCurrent == slot && !list.passInserted) return;
    Dequeue(slot);
    Enqueue(list, slot);
}

void RoutineScheduler::Enqueue(WaitList& list, std::uint32_t slot) {
    Slot& s = _slots[slot];
    s.queuedIn = list.id;
    if (list.passing) list.passInserted = true;
    // During a pass, in front of the routines the pass has still to visit; otherwise last.
    const std::uint32_t next = list.passing ? list.passNext : NoSlot;
    const std::uint32_t prev = next != NoSlot ? _slots[next].prevQueued : list.tail;
    s.prevQueued = prev;
    s.nextQueued = next;
    if (prev != NoSlot) _slots[prev].nextQueued = slot;
    else list.head = slot;
    if (next != NoSlot) _slots[next].prevQueued = slot;
    else list.tail = slot;
}

void RoutineScheduler::Dequeue(std::uint32_t slot) {
    Slot& s = _slots[slot];
    if (s.queuedIn == 0) return;
    WaitList& list = s.queuedIn == _endList.id ? _endList : _frameList;
    if (list.passNext == slot) list.passNext = s.nextQueued;
    if (list.passCurrent == slot) list.passCurrent = NoSlot;
    if (s.prevQueued != NoSlot) _slots[s.prevQueued].nextQueued = s.nextQueued;
    else list.head = s.nextQueued;
    if (s.nextQueued != NoSlot) _slots[s.nextQueued].prevQueued = s.prevQueued;
    else list.tail = s.prevQueued;
    s.prevQueued = s.nextQueued = NoSlot;
    s.queuedIn = 0;
}

void RoutineScheduler::OnFinished(std::uint32_t slot, std::coroutine_handle<Promise> h) {
    Slot& s = _slots[slot];
    s.finished = true;
    s.coroutine = {};
    h.destroy();
    Release(slot);
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (!IsRunning(h)) return;
    Slot& s = _slots[h.index];
    if (s.executing) s.stopRequested = true; // ends at its next wait
    else Release(h.index);
}

void RoutineScheduler::StopAllOwnedBy(RoutineOwner* owner) {
    // In slot order, as a scan of every slot would stop them: a routine's destructors may run
    // and re-enter here. Owners hold a handful at most; a long list takes the full scan.
    std::array<std::uint32_t, 32> owned;
    size_t count = 0;
    for (std::uint32_t i = owner->_firstOwned; i != NoSlot && count <= owned.size(); i = _slots[i].nextOwned)
        if (count < owned.size()) owned[count++] = i;
        else ++count;
    if (count > owned.size()) {
        for (std::uint32_t i = 0; i < _slots.size() && owner->_ownedRoutines > 0; ++i)
            if (_slots[i].live && _slots[i].owner == owner) Stop({i, _slots[i].generation});
        return;
    }
    std::sort(owned.begin(), owned.begin() + static_cast<std::ptrdiff_t>(count));
    for (size_t k = 0; k < count && owner->_ownedRoutines > 0; ++k) {
        const std::uint32_t i = owned[k];
        if (_slots[i].live && _slots[i].owner == owner) Stop({i, _slots[i].generation});
    }
}

void RoutineScheduler::Release(std::uint32_t slot) {
    Slot& s = _slots[slot];
    if (!s.live) return;
    Dequeue(slot);
    s.live = false;
    ++s.generation;
    --_running;
    if (s.owner) {
        --s.owner->_ownedRoutines;
        UnlinkOwned(slot);
        s.owner = nullptr;
    }
    auto coroutine = s.coroutine;
    s.coroutine = {};
    _freeSlots.push_back(slot);
    if (coroutine && !s.finished) coroutine.destroy(); // runs the routine's destructors; may re-enter
}

bool RoutineScheduler::Ready(const Slot& s) const {
    switch (s.kind) {
    case Detail::WaitKind::Seconds: return Time::time >= s.wakeTime;
    case Detail::WaitKind::Until:
    case Detail::WaitKind::While: return s.predicate(s.context);
    default: return true;
    }
}

void RoutineScheduler::Resume(std::uint32_t slot) {
    Slot& s = _slots[slot];
    s.executing = true;
    s.kind = Detail::WaitKind::None;
    auto coroutine = s.coroutine;
    coroutine.resume(); // may grow _slots: no references held across this call
}

void RoutineScheduler::RunPass(WaitList& list) {
    list.passing = true;
    for (std::uint32_t slot = list.head; slot != NoSlot; slot = list.passNext) {
        list.passNext = _slots[slot].nextQueued;
        const std::uint32_t generation = _slots[slot].generation;
        // A condition may stop routines, this one among them: it wakes only if still waiting.
        if (!Ready(_slots[slot]) || _slots[slot].queuedIn != list.id || _slots[slot].generation != generation)
            continue;
        list.passCurrent = slot;
        list.passInserted = false;
        Resume(slot); // returns at its next wait (Park) or its end (Release): either settles its place
        list.passCurrent = NoSlot;
    }
    list.passing = false;
    list.passNext = NoSlot;
}

void RoutineScheduler::Tick() { RunPass(_frameList); }

void RoutineScheduler::TickEndOfFrame() { RunPass(_endList); }

void RoutineScheduler::Reset() {
    for (std::uint32_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].live) {
            _slots[i].executing = false;
            Release(i);
        }
    }
    _frameList = {.id = 1};
    _endList = {.id = 2};
}

} // namespace Engine
