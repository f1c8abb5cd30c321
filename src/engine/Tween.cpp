/*
 * Animates values of scene objects over time through a coroutine that runs on the owning object.
 * Each factory packs its settings and a begin function into a shared State, and Restart launches
 * Run on it; begin reads the starting value and returns the function that applies progress. Copies
 * of a Tween share one State, so a setter or Stop on one affects all. Run holds a share too, which
 * keeps the State alive while the coroutine exists.
 */
#include "engine/Tween.h"

#include "engine/Motion.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"

namespace Engine {

struct Tween::State {
    // Kept as an id rather than a pointer, so that Restart and Complete can find out whether the
    // owner still exists.
    int ownerId = 0;
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::Linear;
    Begin begin;
    // Empty until a run has called begin; Complete relies on that.
    Apply apply;
    std::function<void()> onComplete;
    int loops = 1;
    bool yoyo = false;
    RoutineHandle routine;
};

Tween Tween::Started(Tween tween) {
    tween.Restart();
    return tween;
}

Tween Tween::Build(SceneObject* owner, float duration, Ease ease, Begin begin) {
    Tween t;
    // No owner gives an empty handle, on which the setters, Restart, Stop and Complete do nothing.
    if (!owner) return t;
    t._state = std::make_shared<State>();
    t._state->ownerId = owner->InstanceId();
    t._state->duration = duration;
    t._state->ease = ease;
    t._state->begin = std::move(begin);
    return t;
}

Tween Tween::Move(SceneObject* target, Vector2 to, float duration, Ease ease) {
    // The position is read when begin is called, not here, so a restart sets out from wherever the
    // target is by then.
    return Started(Build(target, duration, ease, [target, to]() -> Apply {
        const Vector2 from = target->localPosition;
        return [target, from, to](float e) { target->localPosition = Vector2::Lerp(from, to, e); };
    }));
}

Tween Tween::Scale(SceneObject* target, Vector2 to, float duration, Ease ease) {
    return Started(Build(target, duration, ease, [target, to]() -> Apply {
        const Vector2 from = target->localScale;
        return [target, from, to](float e) { target->localScale = Vector2::Lerp(from, to, e); };
    }));
}

Tween Tween::Fade(Widget* target, float toAlpha, float duration, Ease ease) {
    return Started(Build(target, duration, ease, [target, toAlpha]() -> Apply {
        const float from = target->alpha;
        return [target, from, toAlpha](float e) { target->alpha = from + (toAlpha - from) * e; };
    }));
}

Tween Tween::Tint(Widget* target, Color to, float duration, Ease ease) {
    return Started(Build(target, duration, ease, [target, to]() -> Apply {
        const Color from = target->tint;
        return [target, from, to](float e) {
            auto mix = [e](std::uint8_t a, std::uint8_t b) {
                // Adding 0.5 makes the truncating cast round to nearest: halfway from 0 to 255 is
                // 127.5 and gives 128.
                return static_cast<std::uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - a) * e + 0.5f);
            };
            target->tint = {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
        };
    }));
}

Tween Tween::Value(SceneObject* owner, float from, float to, float duration, Ease ease,
                   std::function<void(float)> apply) {
    // The start is fixed by the caller, so a restart repeats the same range instead of continuing
    // from the last value.
    return Started(Build(owner, duration, ease, [from, to, apply]() -> Apply {
        return [from, to, apply](float e) { apply(from + (to - from) * e); };
    }));
}

Tween& Tween::SetDelay(float seconds) {
    if (_state) _state->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, bool yoyo) {
    if (_state) {
        // Zero counts as one play; a negative number is kept and makes Run loop until stopped.
        _state->loops = loops == 0 ? 1 : loops;
        _state->yoyo = yoyo;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_state) _state->onComplete = std::move(callback);
    return *this;
}

// Tweens are the screens' moves, scales and fades (windows, popups, buttons), never the fight's
// rules, so they run on the screen clock: fast screens speed them up.
Routine Tween::Run(std::shared_ptr<State> s) {
    if (s->delay > 0.0f) co_await Seconds(Motion::ScreenSeconds(s->delay));
    // Called after the delay, so moves made meanwhile count towards the start, and once per run,
    // so every loop covers the same range.
    s->apply = s->begin();
    for (int play = 0; s->loops < 0 || play < s->loops; ++play) {
        const bool backwards = s->yoyo && play % 2 == 1;
        // Mirrors the eased value, not the time: where a forward play applies 0.75, a backward one
        // applies 0.25 at the same moment.
        auto at = [&](float t) { s->apply(backwards ? 1.0f - t : t); };
        float elapsed = 0.0f;
        // A duration of zero skips this loop, which also avoids dividing by it.
        while (elapsed < s->duration) {
            at(EaseCurve::Evaluate(s->ease, elapsed / s->duration));
            co_await NextFrame();
            elapsed += Motion::ScreenDelta();
        }
        // Frame steps seldom land on the duration exactly, so the end is applied outright. On a
        // backward play this is the starting value.
        at(1.0f);
        // A loop of zero length would never yield: it waits a frame between plays.
        if (s->duration <= 0.0f && (s->loops < 0 || play + 1 < s->loops)) co_await NextFrame();
    }
    if (s->onComplete) s->onComplete();
}

void Tween::Restart() {
    if (!_state) return;
    // Stopped first, so that two runs never write the same value; this holds even if the owner
    // turns out to be gone or inactive.
    _state->routine.Stop();
    SceneObject* owner = FindLiveObject(_state->ownerId);
    if (!owner || !owner->ActiveInHierarchy()) return; // a routine would not run on it
    _state->routine = owner->StartRoutine(Run(_state));
}

void Tween::Stop() {
    if (_state) _state->routine.Stop();
}

void Tween::Complete() {
    // Does nothing unless a run is in progress, so a finished tween does not call its callback
    // again.
    if (!_state || !_state->routine.IsRunning()) return;
    _state->routine.Stop();
    // The apply functions hold plain pointers to their target, so they must not be called once it
    // is gone.
    if (!FindLiveObject(_state->ownerId)) return;
    // During the delay of a first run begin has not been called yet, so it is called here.
    if (!_state->apply) _state->apply = _state->begin();
    _state->apply(1.0f);
    if (_state->onComplete) _state->onComplete();
}

bool Tween::IsPlaying() const { return _state && _state->routine.IsRunning(); }

} // namespace Engine
