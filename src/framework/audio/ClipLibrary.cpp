/*
 * Synthesizes the sounds in code from short lists of notes. Get looks for a finished clip first;
 * if there is none, it runs the recipe of that name, in which Melody lays the notes along a
 * timeline and Tone adds the samples of each, and Make wraps the result as a clip. The clip is
 * then kept for later requests.
 */
#include "framework/audio/ClipLibrary.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace Nuvio {
namespace {

constexpr int Rate = 44100;
constexpr float TwoPi = 6.28318530718f;

struct Note {
    float frequency; // 0 for a rest
    float seconds;
};

// Adds a plucked tone with a quick attack and exponential decay, softened by its octave.
void Tone(std::vector<float>& out, size_t start, float freq, float seconds, float gain, float decay) {
    const size_t n = static_cast<size_t>(seconds * Rate);
    // Only ever grows the buffer, since an earlier tail may reach further; new samples start at
    // zero because tones are added to them.
    if (out.size() < start + n) out.resize(start + n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / Rate;
        // Rises from 0 to 1 in the first 1/400 second, about 110 samples, so the tone does not
        // begin with an abrupt jump.
        const float attack = std::min(1.0f, t * 400.0f);
        const float env = attack * std::exp(-t * decay);
        out[start + i] += gain * env * (std::sin(TwoPi * freq * t) + 0.3f * std::sin(TwoPi * freq * 2.0f * t));
    }
}

std::vector<float> Melody(const std::vector<Note>& notes, float gain, float decay) {
    std::vector<float> out;
    size_t at = 0;
    for (const Note& note : notes) {
        // A tone rings for 1.6 times its slot and overlaps the next: a 0.5 s note sounds for 0.8
        // s. A rest adds no samples but still moves the position on.
        if (note.frequency > 0) Tone(out, at, note.frequency, note.seconds * 1.6f, gain, decay);
        at += static_cast<size_t>(note.seconds * Rate);
    }
    // Cuts the last tail, or pads with silence after a closing rest: in BGM_Village the last tone
    // ends at 3.04 s and the clip at 3.2 s.
    out.resize(at, 0.0f); // a loop ends exactly where it starts again
    return out;
}

std::shared_ptr<const Engine::AudioClip> Make(std::string name, std::vector<float> samples) {
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = Rate;
    clip->samples = std::move(samples);
    return clip;
}

// Frequencies of a minor key, for the music loops.
constexpr float A3 = 220.0f, C4 = 261.63f, D4 = 293.66f, E4 = 329.63f, G4 = 392.0f, A4 = 440.0f, C5 = 523.25f,
                E5 = 659.25f;

const std::map<std::string, std::function<std::vector<float>()>, std::less<>>& Recipes() {
    // Built on the first call; std::less<> allows a lookup by string_view without making a string.
    static const std::map<std::string, std::function<std::vector<float>()>, std::less<>> recipes = {
        {"Click", [] { return Melody({{1320.0f, 0.05f}}, 0.35f, 60.0f); }},
        {"PopupOpen", [] { return Melody({{E5, 0.07f}, {A4 * 2.0f, 0.16f}}, 0.25f, 14.0f); }},
        {"Confirm", [] { return Melody({{C5, 0.06f}, {E5, 0.12f}}, 0.3f, 18.0f); }},
        {"Cancel", [] { return Melody({{E4, 0.06f}, {C4, 0.12f}}, 0.3f, 18.0f); }},
        {"BGM_Title",
         [] {
             return Melody({{A3, 0.5f}, {C4, 0.5f}, {E4, 0.5f}, {A4, 0.5f}, {G4, 0.5f}, {E4, 0.5f}, {D4, 0.5f},
                            {E4, 0.5f}},
                           0.18f, 2.5f);
         }},
        {"BGM_Village",
         [] {
             return Melody({{C4, 0.4f}, {E4, 0.4f}, {G4, 0.4f}, {E4, 0.4f}, {A3, 0.4f}, {C4, 0.4f}, {E4, 0.4f},
                            {0.0f, 0.4f}},
                           0.18f, 3.0f);
         }},
    };
    return recipes;
}

} // namespace

bool ClipLibrary::Has(std::string_view name) { return Recipes().find(name) != Recipes().end(); }

std::shared_ptr<const Engine::AudioClip> ClipLibrary::Get(std::string_view name) {
    // Holds a reference to each clip made, so a name keeps giving the same pointer, and
    // AudioHandler's comparisons of clips by pointer work.
    static std::map<std::string, std::shared_ptr<const Engine::AudioClip>, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    auto recipe = Recipes().find(name);
    // A miss is not stored, so each request for an unknown name logs again and returns null.
    if (recipe == Recipes().end()) {
        Engine::Log::Error("Sound clip not found: " + std::string(name));
        return nullptr;
    }
    auto clip = Make(std::string(name), recipe->second());
    made.emplace(std::string(name), clip);
    return clip;
}

} // namespace Nuvio
