#include "engine/SoundSynth.h"

#include <string>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Engine {
namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// Noise from its own small generator: sounds must never draw on the game's random streams.
class NoiseSource {
public:
    float Next() {
        _state = _state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(static_cast<std::uint32_t>(_state >> 33)) / 2147483648.0f - 1.0f;
    }

private:
    std::uint64_t _state = 0x2545F4914F6CDD1Dull;
};

float WaveAt(Waveform wave, float phase, NoiseSource& noise) {
    switch (wave) {
    case Waveform::Sine: return std::sin(TwoPi * phase);
    case Waveform::Square: return phase < 0.5f ? 0.6f : -0.6f;
    case Waveform::Triangle: return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    case Waveform::Saw: return 0.7f * (2.0f * phase - 1.0f);
    case Waveform::Noise: return noise.Next();
    }
    return 0.0f;
}

float Envelope(const SynthInstrument& in, float t, float held) {
    if (t < 0.0f) return 0.0f;
    if (t < in.attack) return t / in.attack;
    if (t < held) {
        const float d = t - in.attack;
        return d < in.decay ? 1.0f - (1.0f - in.sustain) * (d / in.decay) : in.sustain;
    }
    const float level = held < in.attack ? held / in.attack
                        : held - in.attack < in.decay ? 1.0f - (1.0f - in.sustain) * ((held - in.attack) / in.decay)
                                                      : in.sustain;
    const float r = t - held;
    return r < in.release ? level * (1.0f - r / in.release) : 0.0f;
}

void RenderNote(const SynthInstrument& in, const SynthNote& note, int rate, std::vector<float>& out, bool loop) {
    NoiseSource noise;
    const size_t total = out.size();
    const float span = note.duration + in.release;
    const size_t first = static_cast<size_t>(std::max(0.0f, note.start) * static_cast<float>(rate));
    const size_t count = static_cast<size_t>(span * static_cast<float>(rate));
    float phase = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        size_t at = first + i;
        if (at >= total) {
            if (!loop || total == 0) break;
            at %= total;
        }
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float freq = note.slideTo > 0.0f ? note.frequency + (note.slideTo - note.frequency) * std::min(t / span, 1.0f)
                                               : note.frequency;
        out[at] += WaveAt(in.wave, phase, noise) * Envelope(in, t, note.duration) * note.volume;
        phase += freq / static_cast<float>(rate);
        phase -= std::floor(phase);
    }
}

SynthNote Note(float start, float duration, int midi, float volume = 1.0f) {
    return {start, duration, SoundSynth::NoteFrequency(midi), volume, 0.0f};
}

// A looping tune: melody and bass on a grid of `step` seconds, -1 is a rest.
SynthRecipe Tune(std::string name, float step, const std::vector<int>& melody, const std::vector<int>& bass,
                 SynthInstrument lead, SynthInstrument low) {
    SynthRecipe r{std::move(name), step * static_cast<float>(melody.size()), true, 0.5f, {}};
    SynthPart leadPart{lead, {}}, bassPart{low, {}};
    for (size_t i = 0; i < melody.size(); ++i)
        if (melody[i] >= 0) leadPart.notes.push_back(Note(step * static_cast<float>(i), step * 0.8f, melody[i], 0.8f));
    const float bassStep = r.length / static_cast<float>(bass.size());
    for (size_t i = 0; i < bass.size(); ++i)
        if (bass[i] >= 0) bassPart.notes.push_back(Note(bassStep * static_cast<float>(i), bassStep * 0.9f, bass[i], 0.6f));
    r.parts = {leadPart, bassPart};
    return r;
}

} // namespace

float SoundSynth::NoteFrequency(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

AudioClip SoundSynth::Render(const SynthRecipe& recipe, int sampleRate) {
    AudioClip clip;
    clip.name = recipe.name;
    clip.sampleRate = sampleRate;
    clip.samples.assign(static_cast<size_t>(std::max(0.0f, recipe.length) * static_cast<float>(sampleRate)), 0.0f);
    for (const SynthPart& part : recipe.parts)
        for (const SynthNote& note : part.notes) RenderNote(part.instrument, note, sampleRate, clip.samples, recipe.loop);
    float loudest = 0.0f;
    for (float s : clip.samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest > 0.0f) {
        const float gain = recipe.peak / loudest;
        for (float& s : clip.samples) s *= gain;
    }
    return clip;
}

std::vector<SynthRecipe> SoundSynth::GameRecipes() {
    const SynthInstrument tick{Waveform::Square, 0.001f, 0.02f, 0.0f, 0.01f};
    const SynthInstrument pluck{Waveform::Triangle, 0.002f, 0.08f, 0.3f, 0.08f};
    const SynthInstrument bell{Waveform::Sine, 0.002f, 0.3f, 0.25f, 0.35f};
    const SynthInstrument hiss{Waveform::Noise, 0.001f, 0.06f, 0.2f, 0.05f};
    const SynthInstrument buzz{Waveform::Saw, 0.005f, 0.05f, 0.7f, 0.05f};
    const SynthInstrument lead{Waveform::Triangle, 0.01f, 0.1f, 0.6f, 0.08f};
    const SynthInstrument bass{Waveform::Sine, 0.01f, 0.2f, 0.7f, 0.1f};
    const SynthInstrument drone{Waveform::Saw, 0.02f, 0.2f, 0.5f, 0.1f};

    std::vector<SynthRecipe> r;
    r.push_back({"Sound/Click", 0.05f, false, 0.6f, {{tick, {Note(0, 0.01f, 96)}}}});
    r.push_back({"Sound/Pop", 0.15f, false, 0.7f, {{pluck, {{0, 0.04f, 500.0f, 1.0f, 1200.0f}}}}});
    r.push_back({"Sound/Swap", 0.12f, false, 0.6f, {{pluck, {{0, 0.05f, 700.0f, 1.0f, 400.0f}}}}});
    r.push_back({"Sound/Match", 0.35f, false, 0.7f, {{pluck, {Note(0, 0.06f, 76), Note(0.08f, 0.1f, 83)}}}});
    r.push_back({"Sound/Chime", 1.0f, false, 0.7f, {{bell, {Note(0, 0.2f, 84), Note(0.12f, 0.3f, 91, 0.7f)}}}});
    r.push_back({"Sound/Coin", 0.4f, false, 0.6f, {{tick, {Note(0, 0.05f, 88), Note(0.07f, 0.2f, 93)}}}});
    r.push_back({"Sound/Hit", 0.25f, false, 0.8f, {{hiss, {{0, 0.08f, 1.0f, 1.0f, 0.0f}}}, {bass, {{0, 0.08f, 160.0f, 1.0f, 60.0f}}}}});
    r.push_back({"Sound/Error", 0.35f, false, 0.5f, {{buzz, {Note(0, 0.1f, 45), Note(0.15f, 0.12f, 44)}}}});
    r.push_back({"Sound/Fanfare", 1.2f, false, 0.7f,
                 {{lead, {Note(0, 0.12f, 72), Note(0.15f, 0.12f, 76), Note(0.3f, 0.12f, 79), Note(0.45f, 0.5f, 84)}},
                  {bell, {Note(0.45f, 0.5f, 72, 0.5f)}}}});
    // The board: breaks climb a step with each combo, a soft tap when falls land, a rising sweep
    // when a block gains power.
    const int breakSteps[] = {72, 74, 76, 79, 81, 84};
    for (int i = 0; i < 6; ++i)
        r.push_back({"Sound/Puzzle/Break" + std::to_string(i + 1), 0.22f, false, 0.6f,
                     {{pluck, {Note(0, 0.05f, breakSteps[i]), Note(0.05f, 0.08f, breakSteps[i] + 7, 0.6f)}},
                      {hiss, {{0, 0.03f, 1.0f, 0.3f, 0.0f}}}}});
    r.push_back({"Sound/Puzzle/MoveDone", 0.06f, false, 0.35f, {{tick, {Note(0, 0.01f, 67)}}}});
    r.push_back({"Sound/Puzzle/PowerUp", 0.4f, false, 0.6f, {{bell, {{0, 0.25f, 440.0f, 1.0f, 1320.0f}}}}});
    // Village: a calm C major loop; battle: a quicker A minor one.
    r.push_back(Tune("Music/Village", 0.3f, {72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 74, -1},
                     {48, 53, 48, 55}, lead, bass));
    r.push_back(Tune("Music/Battle", 0.15f,
                     {69, -1, 72, 69, 76, -1, 74, 72, 71, -1, 74, 71, 69, 68, 69, -1, 69, -1, 72, 69, 77, -1, 76, 74, 72,
                      -1, 71, 72, 69, -1, -1, -1},
                     {45, 45, 41, 43}, lead, drone));
    return r;
}

} // namespace Engine
