/*
 * Turns JSON text into instruments and sound recipes, and reports faults as messages so that one
 * bad entry does not stop the others. Parse takes a whole document and reads the instruments
 * before the sounds, because sounds look instruments up by name; ParseInstrument and ParseSound
 * take the text of one entry and go through the same readers. The readers throw at the first fault
 * they meet, and TryReadInstrument and TryReadSound turn that into one line in the error list and
 * an empty result. Each part of a recipe holds its own copy of its instrument.
 */
#include "engine/SynthRecipeReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

using nlohmann::json;

// A fault in one sound: the message says where inside it.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An absent key returns the fallback without a range check, so callers may pass a fallback outside
// low to high as a marker or a computed default.
float Number(const json& node, const char* key, float fallback, float low, float high) {
    if (!node.contains(key)) return fallback;
    const json& v = node.at(key);
    if (!v.is_number()) throw RecipeError(std::string("'") + key + "' is not a number");
    // The value is narrowed to float before the comparison so that a limit written in the text
    // passes: 0.95 as a double is slightly above 0.95f and would be refused as a duty.
    const float f = v.get<float>();
    // Written as a negated test so that a NaN, which fails both comparisons, is refused too.
    if (!(f >= low && f <= high))
        throw RecipeError(std::string("'") + key + "' is " + v.dump() + ", outside " + json(low).dump() + " to " +
                          json(high).dump());
    return f;
}

// An absent key gives the fallback, but a wrong type or an unknown name is a fault, never a silent
// default. The message lists the accepted names in the map's order, which is alphabetical: "exp,
// linear" for a glide.
template <typename E>
E Choice(const json& node, const char* key, E fallback, const std::map<std::string, E>& names) {
    if (!node.contains(key)) return fallback;
    const json& v = node.at(key);
    if (v.is_string())
        if (auto it = names.find(v.get<std::string>()); it != names.end()) return it->second;
    std::string known;
    for (const auto& [name, value] : names) known += (known.empty() ? "" : ", ") + name;
    throw RecipeError(std::string("'") + key + "' is " + v.dump() + ", not one of " + known);
}

// Starts from a default SynthInstrument and overwrites what the node gives, so an empty object is
// a valid instrument: a sine with the default envelope.
SynthInstrument ReadInstrument(const json& node) {
    if (!node.is_object()) throw RecipeError("an instrument is an object");
    SynthInstrument in;
    in.wave = Choice<Waveform>(node, "wave", Waveform::Sine,
                               {{"sine", Waveform::Sine}, {"square", Waveform::Square}, {"triangle", Waveform::Triangle},
                                {"saw", Waveform::Saw}, {"noise", Waveform::Noise}});
    in.attack = Number(node, "attack", in.attack, 0.0005f, 10.0f);
    in.decay = Number(node, "decay", in.decay, 0.0005f, 10.0f);
    in.sustain = Number(node, "sustain", in.sustain, 0.0f, 1.0f);
    in.release = Number(node, "release", in.release, 0.0005f, 10.0f);
    in.duty = Number(node, "duty", in.duty, 0.05f, 0.95f);
    in.glide = Choice<Glide>(node, "glide", Glide::Linear, {{"linear", Glide::Linear}, {"exp", Glide::Exponential}});
    in.drive = Number(node, "drive", 0.0f, 0.0f, 20.0f);
    // The filter fields are touched only when the key is present; without it the defaults of
    // SynthInstrument stand.
    if (node.contains("filter")) {
        const json& f = node.at("filter");
        if (!f.is_object()) throw RecipeError("'filter' is an object");
        in.filter.type = Choice<FilterType>(f, "type", FilterType::LowPass,
                                            {{"lowpass", FilterType::LowPass}, {"highpass", FilterType::HighPass},
                                             {"bandpass", FilterType::BandPass}});
        in.filter.cutoff = Number(f, "cutoff", in.filter.cutoff, 10.0f, 20000.0f);
        in.filter.cutoffTo = Number(f, "to", 0.0f, 0.0f, 20000.0f);
        in.filter.resonance = Number(f, "q", in.filter.resonance, 0.1f, 30.0f);
    }
    // The key alone switches these values on: an empty object gives a rate of 5 and a depth of
    // 0.2.
    if (node.contains("vibrato")) {
        const json& v = node.at("vibrato");
        in.vibratoRate = Number(v, "rate", 5.0f, 0.0f, 50.0f);
        in.vibratoDepth = Number(v, "depth", 0.2f, 0.0f, 12.0f);
    }
    return in;
}

// The frequency key wins when both keys are present, and the fallback is returned as it is when
// neither is. A note may be an integer or a string; other types become -1 and fail the range test.
float Pitch(const json& node, const char* noteKey, const char* freqKey, float fallback) {
    if (node.contains(freqKey)) return Number(node, freqKey, fallback, 1.0f, 20000.0f);
    if (!node.contains(noteKey)) return fallback;
    const json& v = node.at(noteKey);
    const int midi = v.is_number_integer() ? v.get<int>() : v.is_string() ? SynthRecipeReader::NoteNumber(v.get<std::string>()) : -1;
    // With A4 at 440 Hz, note 135 is about 19912 Hz, the last one below the 20000 limit that
    // frequencies given in hertz have.
    if (midi < 0 || midi > 135) throw RecipeError(std::string("'") + noteKey + "' is " + v.dump() + ", not a note");
    return SoundSynth::NoteFrequency(midi);
}

// Appends the notes of one part, with repeats written out as separate notes, so later code need
// not know about "repeat".
void ReadNotes(const json& list, bool pitched, std::vector<SynthNote>& notes) {
    if (!list.is_array()) throw RecipeError("'notes' is a list");
    for (const json& n : list) {
        if (!n.is_object()) throw RecipeError("a note is an object");
        SynthNote note;
        note.start = Number(n, "at", 0.0f, 0.0f, 600.0f);
        note.duration = Number(n, "hold", note.duration, 0.0f, 600.0f);
        // A fallback of 0 marks a pitched note without a pitch, which the next check refuses. For
        // noise the fallback 1 merely gets past that check.
        note.frequency = Pitch(n, "note", "freq", pitched ? 0.0f : 1.0f); // noise has no pitch to give
        if (note.frequency <= 0.0f) throw RecipeError("a note needs a 'note' or a 'freq'");
        note.slideTo = Pitch(n, "to", "toFreq", 0.0f);
        note.volume = Number(n, "volume", 1.0f, 0.0f, 4.0f);
        // A fraction is cut off after the range check: 2.9 plays twice.
        const int repeat = static_cast<int>(Number(n, "repeat", 1.0f, 1.0f, 64.0f));
        const float every = Number(n, "every", 0.1f, 0.0f, 60.0f);
        // Semitones become a frequency factor: a step of 12 gives 2, a step of 7 about 1.498.
        const float step = std::pow(2.0f, Number(n, "step", 0.0f, -24.0f, 24.0f) / 12.0f);
        const float fade = Number(n, "fade", 1.0f, 0.0f, 2.0f);
        // The note is stored before it is changed, so the first one is exactly as written. With
        // "at" 0, "every" 0.1, volume 1 and "fade" 0.5, three repeats start at 0, 0.1 and 0.2 with
        // volumes 1, 0.5 and 0.25. A slideTo of 0, meaning none was given, stays 0 under the
        // multiplication.
        for (int i = 0; i < repeat; ++i) {
            notes.push_back(note);
            note.start += every;
            note.frequency *= step;
            note.slideTo *= step;
            note.volume *= fade;
        }
    }
}

SynthRecipe ReadSound(const std::string& name, const json& node, const SynthRecipeReader::InstrumentLookup& named) {
    if (!node.is_object()) throw RecipeError("a sound is an object");
    SynthRecipe r;
    r.name = name;
    r.peak = Number(node, "peak", 0.8f, 0.01f, 1.0f);
    // Checked here because value() would throw the library's own type error, whose text does not
    // fit the other messages.
    if (node.contains("loop") && !node.at("loop").is_boolean()) throw RecipeError("'loop' is true or false");
    r.loop = node.value("loop", false);
    // The order matters: at() throws on a missing key, so contains() has to come first.
    if (!node.contains("parts") || !node.at("parts").is_array() || node.at("parts").empty())
        throw RecipeError("a sound needs a list of 'parts'");
    float end = 0.0f;
    for (const json& p : node.at("parts")) {
        SynthPart part;
        // The conditional yields a temporary whose life the reference extends, so it stays valid
        // for this pass of the loop. A null value stands for a missing instrument.
        const json& in = p.contains("instrument") ? p.at("instrument") : json();
        if (in.is_string()) {
            // The instrument is copied at once, so the pointer from the lookup need not outlive
            // this block.
            const SynthInstrument* instrument = named(in.get<std::string>());
            if (!instrument) throw RecipeError("no instrument named " + in.dump());
            part.instrument = *instrument;
        } else {
            part.instrument = ReadInstrument(in.is_null() ? json::object() : in);
        }
        // The instrument must be read before the notes, since its wave decides whether they need a
        // pitch. Missing notes arrive as null and fail the list check, while an empty list is
        // accepted.
        ReadNotes(p.contains("notes") ? p.at("notes") : json(), part.instrument.wave != Waveform::Noise, part.notes);
        // The sound ends when its last release does, repeats included: a note at 0.2 held for 0.1
        // with a release of 0.3 ends at 0.6.
        for (const SynthNote& n : part.notes) end = std::max(end, n.start + n.duration + part.instrument.release);
        r.parts.push_back(std::move(part));
    }
    // A given length replaces the computed end even when it is shorter. The computed end is not
    // held to the 600 second limit.
    r.length = Number(node, "length", end, 0.001f, 600.0f);
    return r;
}

std::string Prefix(std::string_view source) { return std::string(source) + ": "; }

std::optional<SynthInstrument> TryReadInstrument(const std::string& name, const json& node, const std::string& prefix,
                                                 std::vector<std::string>& errors) {
    try {
        return ReadInstrument(node);
    } catch (const std::exception& e) {
        errors.push_back(prefix + "instrument \"" + name + "\": " + e.what());
    }
    return std::nullopt;
}

std::optional<SynthRecipe> TryReadSound(const std::string& name, const json& node,
                                        const SynthRecipeReader::InstrumentLookup& named, const std::string& prefix,
                                        std::vector<std::string>& errors) {
    try {
        return ReadSound(name, node, named);
    } catch (const std::exception& e) {
        errors.push_back(prefix + "sound \"" + name + "\": " + e.what());
    }
    return std::nullopt;
}

} // namespace

// Text that starts with a digit must be a number to its last character: "60" gives 60, "60x" gives
// -1. This branch sets no upper limit; Pitch checks the range.
int SynthRecipeReader::NoteNumber(std::string_view name) {
    int number = 0;
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) {
        auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
        return ec == std::errc() && ptr == name.data() + name.size() ? number : -1;
    }
    static const std::string letters = "CDEFGAB";
    // Semitones above C, in the order of the letters: A is at index 5 and gives 9. Lower case
    // letters are not found.
    static constexpr int steps[] = {0, 2, 4, 5, 7, 9, 11};
    if (name.size() < 2) return -1;
    const auto letter = letters.find(name[0]);
    if (letter == std::string::npos) return -1;
    size_t i = 1;
    int shift = 0;
    // The accidental is looked for after the letter, so the "b" in "Bb5" is a flat and not a
    // second note name.
    if (name[i] == '#') shift = 1, ++i;
    else if (name[i] == 'b') shift = -1, ++i;
    int octave = 0;
    // Reads a minus sign as well, so "C-1" is note 0. The whole rest must be used up, and "C#"
    // without an octave fails.
    auto [ptr, ec] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
    if (ec != std::errc() || ptr != name.data() + name.size() || i == name.size()) return -1;
    // "F#3" is 12 * 4 + 5 + 1 = 54, and "Cb4" is 60 - 1 = 59.
    number = 12 * (octave + 1) + steps[letter] + shift;
    return number >= 0 && number <= 135 ? number : -1;
}

std::vector<SynthRecipe> SynthRecipeReader::Parse(std::string_view text, std::string_view source,
                                                  std::vector<std::string>& errors) {
    std::vector<SynthRecipe> recipes;
    const std::string prefix = Prefix(source);
    // With exceptions switched off, bad syntax comes back as a discarded value, tested below.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        errors.push_back(prefix + "is not a JSON object");
        return recipes;
    }
    Instruments named;
    // Instruments are optional here. One that fails is left out of the map, so a sound that names
    // it is reported as well.
    if (root.contains("instruments") && root.at("instruments").is_object())
        for (const auto& [name, node] : root.at("instruments").items())
            if (auto instrument = TryReadInstrument(name, node, prefix, errors)) named[name] = *instrument;
    // Hands out pointers into the map, which stay valid because nothing is added once the sounds
    // are being read.
    const InstrumentLookup lookup = [&](const std::string& name) {
        auto it = named.find(name);
        return it == named.end() ? nullptr : &it->second;
    };
    if (!root.contains("sounds") || !root.at("sounds").is_object()) {
        errors.push_back(prefix + "has no \"sounds\" object");
        return recipes;
    }
    // The library keeps object keys sorted, so recipes come out in order of name, not in the order
    // of the text.
    for (const auto& [name, node] : root.at("sounds").items())
        if (auto recipe = TryReadSound(name, node, lookup, prefix, errors)) recipes.push_back(std::move(*recipe));
    return recipes;
}

std::optional<SynthInstrument> SynthRecipeReader::ParseInstrument(const std::string& name, std::string_view text,
                                                                  std::string_view source,
                                                                  std::vector<std::string>& errors) {
    const json node = json::parse(text, nullptr, false);
    // Only bad syntax is handled here; valid JSON of the wrong kind is refused by ReadInstrument.
    if (node.is_discarded()) {
        errors.push_back(Prefix(source) + "instrument \"" + name + "\": is not JSON");
        return std::nullopt;
    }
    return TryReadInstrument(name, node, Prefix(source), errors);
}

std::optional<SynthRecipe> SynthRecipeReader::ParseSound(const std::string& name, std::string_view text,
                                                         const InstrumentLookup& named, std::string_view source,
                                                         std::vector<std::string>& errors) {
    const json node = json::parse(text, nullptr, false);
    if (node.is_discarded()) {
        errors.push_back(Prefix(source) + "sound \"" + name + "\": is not JSON");
        return std::nullopt;
    }
    return TryReadSound(name, node, named, Prefix(source), errors);
}

} // namespace Engine
