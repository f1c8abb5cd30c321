// How much the screens move, by the player's two motion options. Every shake, flash, pulse and
// colour cycle asks here (reduced motion), and every animation outside the real-time fight runs
// on the screen clock here (fast screens), so each option is one switch read in one place.
// Neither ever touches the game clock: the fight's timing is the same with both on.
#pragma once

namespace Engine {

class Motion {
public:
    // Screens outside the fight run this many times faster with fast screens on.
    static constexpr float FastScreenSpeed = 3.0f;
    // A flash is drawn this strong with reduced motion on (a steady, soft mark instead of a burst).
    static constexpr float ReducedFlashStrength = 0.35f;

    static bool ReducedMotion() { return _reduced; }
    static void SetReducedMotion(bool on) { _reduced = on; }
    static bool FastScreens() { return _fast; }
    static void SetFastScreens(bool on) { _fast = on; }

    // sin(phase) for shakes, wobbles, pulses and glows; 0 with reduced motion (held still, at the
    // middle of the swing, so what the pulse marks stays shown).
    static float Wobble(float phase);
    // How far a label floats as it ages (combo labels, placed apart from each other): held in
    // place with reduced motion, where it fades out just the same. Damage numbers keep rising:
    // held still, a run of hits would pile up unread.
    static float Drift(float distance) { return _reduced ? 0.0f : distance; }
    // A stepping phase (a glitch's jumps, a cycle's index): frozen at 0 with reduced motion.
    static int Step(int phase) { return _reduced ? 0 : phase; }
    // How strong a flash is drawn: 1, or soft with reduced motion.
    static float FlashStrength() { return _reduced ? ReducedFlashStrength : 1.0f; }
    // Whether a colour cycle turns (with reduced motion it holds its first colour).
    static bool CyclesTurn() { return !_reduced; }

    // The screen clock: the frame's seconds as screens outside the fight count them.
    static float ScreenSpeed() { return _fast ? FastScreenSpeed : 1.0f; }
    static float ScreenDelta();
    // A wait of `seconds` on the screen clock, as game seconds.
    static float ScreenSeconds(float seconds) { return seconds / ScreenSpeed(); }

    // Both off (tests and a fresh device).
    static void Reset() { _reduced = _fast = false; }

private:
    static inline bool _reduced = false;
    static inline bool _fast = false;
};

} // namespace Engine
