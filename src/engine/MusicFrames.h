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
    // Scales so the loudest sample is `peak`; silence stays silence.
    static void ScaleToPeak(std::vector<float>& samples, float peak);
};

} // namespace Engine
