#include "engine/MusicFrames.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr float Silent = 1e-4f; // below this a decoder's trailing samples count as silence
}

std::vector<float> MusicFrames::Looped(const std::vector<float>& decoded, size_t length) {
    std::vector<float> out(std::max<size_t>(length, 1), 0.0f);
    for (size_t i = 0; i < decoded.size(); ++i) out[i % out.size()] += decoded[i];
    return out;
}

std::vector<float> MusicFrames::Once(const std::vector<float>& decoded, size_t channels) {
    channels = std::max<size_t>(channels, 1);
    size_t end = decoded.size();
    while (end > 0 && std::fabs(decoded[end - 1]) < Silent) --end;
    end = (end + channels - 1) / channels * channels; // the frame the last sound is in, whole
    return {decoded.begin(), decoded.begin() + static_cast<long>(std::min(end, decoded.size() / channels * channels))};
}

void MusicFrames::ScaleToPeak(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0.0f) return;
    for (float& s : samples) s *= peak / loudest;
}

} // namespace Engine
