// Keeps the mixed output under a ceiling however many voices sound at once: when a frame would go
// over, the gain drops at once to just fit, then recovers smoothly. Several effects together are
// quieter for a moment instead of clipping into a crackle.
#pragma once

namespace Engine {

class PeakLimiter {
public:
    explicit PeakLimiter(int sampleRate = 44100, float ceiling = 0.89f, float releaseSeconds = 0.3f);

    // Applies the limiter to interleaved float frames in place.
    void Process(float* interleaved, int frames, int channels);
    float Gain() const { return _gain; }
    float Ceiling() const { return _ceiling; }

private:
    float _ceiling;
    float _recovery; // share of the way back to full gain recovered each frame
    float _gain = 1.0f;
};

} // namespace Engine
