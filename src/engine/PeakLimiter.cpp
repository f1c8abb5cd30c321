/*
 * Applies one gain to all channels of a frame and carries it from call to call, so consecutive
 * buffers join smoothly.
 */
#include "engine/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

PeakLimiter::PeakLimiter(int sampleRate, float ceiling, float releaseSeconds)
    : _ceiling(ceiling),
      _recovery(1.0f - std::exp(-1.0f / (std::max(releaseSeconds, 0.001f) * static_cast<float>(std::max(sampleRate, 1))))) {}

void PeakLimiter::Process(float* interleaved, int frames, int channels) {
    for (int f = 0; f < frames; ++f) {
        float* frame = interleaved + static_cast<long>(f) * channels;
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(frame[c]));
        _gain += (1.0f - _gain) * _recovery;
        // Tested after the recovery step, which may have raised the gain too far: peak 1.78 under
        // ceiling 0.89 gives 0.5.
        if (peak * _gain > _ceiling) _gain = _ceiling / peak;
        for (int c = 0; c < channels; ++c) frame[c] *= _gain;
    }
}

} // namespace Engine
