// Makes the game's effects from short recipes, so no recorded audio has to ship: each recipe is a
// few layered parts of enveloped notes, with pitch sweeps, filtered noise, vibrato and drive. The
// recipes themselves are data (assets/Sound/Effects.json, read by SynthRecipeReader).
#pragma once
#include <string>
#include <vector>

#include "engine/AudioOutput.h"

namespace Engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };
enum class FilterType { None, LowPass, HighPass, BandPass };
// How a note's pitch (and a filter's cutoff) moves to its end value: evenly in hertz, or evenly in
// pitch (exponential), which is how falling whistles, zaps and drops sound natural.
enum class Glide { Linear, Exponential };

struct SynthNote {
    float start = 0.0f;     // seconds into the clip
    float duration = 0.1f;  // seconds held before the release
    float frequency = 440.0f;
    float volume = 1.0f;
    float slideTo = 0.0f;   // frequency at the end of the note; 0 keeps the pitch
};

struct SynthFilter {
    FilterType type = FilterType::None;
    float cutoff = 1000.0f;   // hertz at the note's start
    float cutoffTo = 0.0f;    // hertz at the note's end; 0 keeps the cutoff
    float resonance = 0.707f; // Q: higher rings at the cutoff
};

// How a part sounds: its wave and its attack-decay-sustain-release envelope (seconds, level 0..1).
struct SynthInstrument {
    Waveform wave = Waveform::Sine;
    float attack = 0.005f, decay = 0.05f, sustain = 0.6f, release = 0.05f;
    float duty = 0.5f;          // share of a square wave's period spent high
    SynthFilter filter{};
    float vibratoRate = 0.0f;   // hertz
    float vibratoDepth = 0.0f;  // semitones either way
    Glide glide = Glide::Linear;
    float drive = 0.0f;         // soft saturation before the envelope; 0 is clean
};

struct SynthPart {
    SynthInstrument instrument;
    std::vector<SynthNote> notes;
};

struct SynthRecipe {
    std::string name;
    float length = 0.2f;  // seconds
    bool loop = false;    // a loop's tails wrap round to its start, so it repeats without a seam
    float peak = 0.8f;    // the loudest sample after mixing
    std::vector<SynthPart> parts;
};

class SoundSynth {
public:
    static constexpr int SampleRate = 44100;

    static AudioClip Render(const SynthRecipe& recipe, int sampleRate = SampleRate);
    // Frequency of a MIDI note number (69 = A4 = 440 Hz).
    static float NoteFrequency(int midiNote);
};

} // namespace Engine
