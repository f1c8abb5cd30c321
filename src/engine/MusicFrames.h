// Decoded music made ready for the device: a loop exactly its piece's length with what rings on
// past the end laid over the start (so the join has no seam and no gap), or a single play with its
// ringing end but not the silence a decoder leaves after it. Samples are interleaved frames.
#pragma once
#include <cstddef>
#include <vector>

namespace Engine {

class MusicFrames {
public:
    // `length` samples (frames x channels; at least one); a shorter decode is padded with silence.
    static std::vector<float> Looped(const std::vector<float>& decoded, size_t length);
    static std::vector<float> Once(const std::vector<float>& decoded, size_t channels);
    // Scales to an even loudness: the sounding samples' root mean square becomes `rms`, unless
    // that would lift the loudest sample over `maxPeak`. Sparse and busy pieces then sit alike
    // under the effects. Silence stays silence.
    static void ScaleToLoudness(std::vector<float>& samples, float rms, float maxPeak);
};

} // namespace Engine
