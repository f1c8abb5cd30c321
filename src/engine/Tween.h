// Moves, scales, fades and plain value tweens with ease curves, run as routines of their target,
// so a tween ends with the object that owns it. A handle can be kept and restarted.
#pragma once
#include <functional>
#include <memory>

#include "engine/Ease.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"

namespace Engine {

class SceneObject;
class Widget;

class Tween {
public:
    using Apply = std::function<void(float eased)>;
    // Called when a run begins: reads the starting value and returns how to apply progress.
    using Begin = std::function<Apply()>;

    Tween() = default; // an empty handle: every operation does nothing

    // Each starts at once, from the target's current value.
    static Tween Move(SceneObject* target, Vector2 to, float duration, Ease ease = Ease::OutQuad);
    static Tween Scale(SceneObject* target, Vector2 to, float duration, Ease ease = Ease::OutQuad);
    static Tween Fade(Widget* target, float toAlpha, float duration, Ease ease = Ease::Linear);
    // The widget's tint towards `to` (flashes, highlights).
    static Tween Tint(Widget* target, Color to, float duration, Ease ease = Ease::Linear);
    static Tween Value(SceneObject* owner, float from, float to, float duration, Ease ease,
                       std::function<void(float)> apply);
    // A tween that is built but not started (Play or Restart starts it).
    static Tween Build(SceneObject* owner, float duration, Ease ease, Begin begin);

    Tween& SetDelay(float seconds);
    Tween& OnComplete(std::function<void()> callback);
    // Plays `loops` times (-1: until stopped); a yoyo plays every second time backwards.
    Tween& SetLoops(int loops, bool yoyo = false);

    // Starts again from the current value; a run in progress is replaced.
    void Restart();
    void Play() { Restart(); }
    // Stops where it is.
    void Stop();
    // Jumps to the end value and runs the completion callback.
    void Complete();
    bool IsPlaying() const;
    bool IsValid() const { return static_cast<bool>(_state); }

private:
    static Tween Started(Tween tween);
    struct State;
    static Routine Run(std::shared_ptr<State> state);
    std::shared_ptr<State> _state;
};

} // namespace Engine
