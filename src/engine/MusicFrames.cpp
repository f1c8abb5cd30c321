/*
 * Stateless passes over sample vectors: two build a new buffer from a decode, one rescales its
 * buffer in place by a single gain.
 */
#include "engine/MusicFrames.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr float Silent = 1e-4f; // below this a decoder's trailing samples count as silence
}

std::vector<float> MusicFrames::Looped(const std::vector<float>& decoded, size_t length) {
    std::vector<float> out(std::max<size_t>(length, 1), 0.0f);
    // The modulo folds the tail back onto the start: with a length of 4, decoded sample 5 is added
    // to out[1].
    for (size_t i = 0; i < decoded.size(); ++i) out[i % out.size()] += decoded[i];
    return out;
}

std::vector<float> MusicFrames::Once(const std::vector<float>& decoded, size_t channels) {
    channels = std::max<size_t>(channels, 1);
    size_t end = decoded.size();
    while (end > 0 && std::fabs(decoded[end - 1]) < Silent) --end;
    // With 2 channels and the last sound at index 4, end goes from 5 to 6.
    end = (end + channels - 1) / channels * channels; // the frame the last sound is in, whole
    return {decoded.begin(), decoded.begin() + static_cast<long>(std::min(end, decoded.size() / channels * channels))};
}

void MusicFrames::ScaleToLoudness(std::vector<float>& samples, float rms, float maxPeak) {
    float loudest = 0.0f;
    double energy = 0.0;
    size_t sounding = 0;
    for (float s : samples) {
        loudest = std::max(loudest, std::fabs(s));
        if (std::fabs(s) >= Silent) energy += static_cast<double>(s) * s, ++sounding;
    }
    if (loudest <= 0.0f || sounding == 0) return;
    const float now = static_cast<float>(std::sqrt(energy / static_cast<double>(sounding)));
    // For rms 0.2, now 0.1, loudest 0.8 and maxPeak 0.9, the gain is min(2, 1.125) = 1.125.
    const float gain = std::min(rms / now, maxPeak / loudest);
    for (float& s : samples) s *= gain;
}

} // namespace Engine
