// Reads the effect recipes a designer tunes (assets/Sound/Effects.json) into SynthRecipes.
//
//   {"instruments": {"pluck": {"wave": "triangle", "attack": 0.002, "decay": 0.08, "sustain": 0.3,
//                              "release": 0.08, "filter": {"type": "lowpass", "cutoff": 3000}}},
//    "sounds": {"Sound/Pop": {"peak": 0.7, "parts": [
//        {"instrument": "pluck", "notes": [{"at": 0, "hold": 0.04, "freq": 500, "toFreq": 1200}]}]}}}
//
// An instrument is named in "instruments" or written in place. Its fields: "wave" (sine, square,
// triangle, saw, noise), "attack" "decay" "sustain" "release", "duty", "filter" {"type" lowpass |
// highpass | bandpass, "cutoff", "to", "q"}, "vibrato" {"rate", "depth" in semitones}, "glide"
// (linear | exp), "drive". A note: "at" and "hold" in seconds, the pitch as "note" (a name such
// as "C5" or "F#3", or a MIDI number) or "freq" in hertz (a noise instrument needs none), a sweep to "to" (a note) or "toFreq",
// "volume"; "repeat" plays it that many times, "every" seconds apart, each "step" semitones
// higher and "fade" times as loud as the one before. A sound: "parts", "peak" (default 0.8),
// "loop", and "length" in seconds (default: until the last release ends).
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SoundSynth.h"

namespace Engine {

class SynthRecipeReader {
public:
    // The recipes of `json`; each fault is added to `errors` as "<source>: <where>: <what>" and
    // the sound it spoils is left out, the others are kept.
    static std::vector<SynthRecipe> Parse(std::string_view json, std::string_view source,
                                          std::vector<std::string>& errors);

    // The same, a part at a time (the texts as JsonOutline finds them in the file): one named
    // instrument of "instruments", and one sound of "sounds" by its name, which finds the named
    // instruments it plays through `named` (nullptr: no such instrument). Faults read as Parse
    // words them.
    using Instruments = std::map<std::string, SynthInstrument>;
    using InstrumentLookup = std::function<const SynthInstrument*(const std::string& name)>;
    static std::optional<SynthInstrument> ParseInstrument(const std::string& name, std::string_view json,
                                                          std::string_view source, std::vector<std::string>& errors);
    static std::optional<SynthRecipe> ParseSound(const std::string& name, std::string_view json,
                                                 const InstrumentLookup& named, std::string_view source,
                                                 std::vector<std::string>& errors);
    // A note name ("C4" = 60, "F#3", "Bb5") or a MIDI number as text; -1 when it is neither.
    static int NoteNumber(std::string_view name);
};

} // namespace Engine
