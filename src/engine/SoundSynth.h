// Makes the game's sounds from short recipes at start-up, so no audio file has to ship: effects
// (clicks, pops, chimes, ...) and short music loops, each a few parts of enveloped notes.
#pragma once
#include <string>
#include <vector>

#include "engine/AudioOutput.h"

namespace Engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct SynthNote {
    float start = 0.0f;     // seconds into the clip
    float duration = 0.1f;  // seconds held before the release
    float frequency = 440.0f;
    float volume = 1.0f;
    float slideTo = 0.0f;   // frequency at the end of the note; 0 keeps the pitch
};

// How a part sounds: its wave and its attack-decay-sustain-release envelope (seconds, level 0..1).
struct SynthInstrument {
    Waveform wave = Waveform::Sine;
    float attack = 0.005f, decay = 0.05f, sustain = 0.6f, release = 0.05f;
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
    // The game's own sounds: "Sound/Click", "Sound/Pop", ..., "Music/Village", "Music/Battle".
    static std::vector<SynthRecipe> GameRecipes();
};

} // namespace Engine
