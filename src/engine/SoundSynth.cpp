#include "engine/SoundSynth.h"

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
        // 31 random bits over [0, 2), less 1: centred on zero, so filtered noise carries no offset.
        return static_cast<float>(static_cast<std::uint32_t>(_state >> 33)) / 1073741824.0f - 1.0f;
    }

private:
    std::uint64_t _state = 0x2545F4914F6CDD1Dull;
};

float WaveAt(const SynthInstrument& in, float phase, NoiseSource& noise) {
    switch (in.wave) {
    case Waveform::Sine: return std::sin(TwoPi * phase);
    // A pulse of any width, its levels set so it averages zero (no offset to click at its ends).
    case Waveform::Square: return phase < in.duty ? 1.2f * (1.0f - in.duty) : -1.2f * in.duty;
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

// From `from` to `to` (0: stays at `from`) at `share` 0..1 of the way.
float GlideValue(Glide glide, float from, float to, float share) {
    if (to <= 0.0f) return from;
    if (glide == Glide::Exponential && from > 0.0f) return from * std::pow(to / from, share);
    return from + (to - from) * share;
}

// A state-variable filter in its trapezoidal form: stable at any cutoff, so sweeps may go anywhere.
class StateVariableFilter {
public:
    StateVariableFilter(const SynthFilter& f, int rate) : _type(f.type), _k(1.0f / std::max(f.resonance, 0.1f)), _rate(rate) {}

    void SetCutoff(float cutoff) {
        const float nyquistSafe = 0.45f * static_cast<float>(_rate);
        _g = std::tan(std::numbers::pi_v<float> * std::clamp(cutoff, 10.0f, nyquistSafe) / static_cast<float>(_rate));
        _a1 = 1.0f / (1.0f + _g * (_g + _k));
    }

    float Process(float x) {
        const float a2 = _g * _a1, a3 = _g * a2;
        const float v3 = x - _ic2;
        const float v1 = _a1 * _ic1 + a2 * v3;
        const float v2 = _ic2 + a2 * _ic1 + a3 * v3;
        _ic1 = 2.0f * v1 - _ic1;
        _ic2 = 2.0f * v2 - _ic2;
        switch (_type) {
        case FilterType::LowPass: return v2;
        case FilterType::HighPass: return x - _k * v1 - v2;
        case FilterType::BandPass: return v1;
        case FilterType::None: break;
        }
        return x;
    }

private:
    FilterType _type;
    float _k;
    int _rate;
    float _g = 0.0f, _a1 = 1.0f, _ic1 = 0.0f, _ic2 = 0.0f;
};

// Sweeps, vibrato and cutoffs move at this many samples a step (about 1.4 kHz at 44.1 kHz): far
// too fast to hear as steps, and it keeps pow, sin and tan off the per-sample path.
constexpr size_t ControlStep = 32;

void RenderNote(const SynthInstrument& in, const SynthNote& note, int rate, std::vector<float>& out, bool loop) {
    NoiseSource noise;
    StateVariableFilter filter(in.filter, rate);
    const bool filtered = in.filter.type != FilterType::None;
    const size_t total = out.size();
    const float span = note.duration + in.release;
    const size_t first = static_cast<size_t>(std::max(0.0f, note.start) * static_cast<float>(rate));
    const size_t count = static_cast<size_t>(span * static_cast<float>(rate));
    const float driveNorm = in.drive > 0.0f ? 1.0f / std::tanh(in.drive) : 1.0f;
    float phase = 0.0f;
    float step = 0.0f; // phase advance a sample
    for (size_t i = 0; i < count; ++i) {
        size_t at = first + i;
        if (at >= total) {
            if (!loop || total == 0) break;
            at %= total;
        }
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        if (i % ControlStep == 0) {
            const float share = std::min(t / span, 1.0f);
            float freq = GlideValue(in.glide, note.frequency, note.slideTo, share);
            if (in.vibratoDepth > 0.0f)
                freq *= std::pow(2.0f, in.vibratoDepth / 12.0f * std::sin(TwoPi * in.vibratoRate * t));
            step = freq / static_cast<float>(rate);
            if (filtered) filter.SetCutoff(GlideValue(in.glide, in.filter.cutoff, in.filter.cutoffTo, share));
        }
        float x = WaveAt(in, phase, noise);
        if (filtered) x = filter.Process(x);
        if (in.drive > 0.0f) x = std::tanh(in.drive * x) * driveNorm;
        out[at] += x * Envelope(in, t, note.duration) * note.volume;
        phase += step;
        phase -= std::floor(phase);
    }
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

} // namespace Engine
