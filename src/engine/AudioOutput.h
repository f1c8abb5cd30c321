// The sound device seen from the engine: voices that play clips. The SDL back end mixes them
// for real; headless runs use none (the audio sources still keep their state).
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A clip of mono 32-bit float samples; the game synthesises its clips at start-up.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;
    float Length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    // Starts `clip` on `voice` (any non-negative id the caller chooses), replacing what it played.
    virtual void Play(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice, bool paused) = 0;
    // Linear gain 0..1 of the voice (the mixer's decibels already applied).
    virtual void SetVolume(int voice, float volume) = 0;
    // True while the voice holds a clip that has not ended; a paused voice still counts.
    virtual bool IsPlaying(int voice) const = 0;
};

// The device in use, or nullptr when there is none (headless, tests, no audio device).
class AudioDevice {
public:
    static IAudioOutput* Output() { return _output; }
    static void SetOutput(IAudioOutput* output) { _output = output; }

private:
    static inline IAudioOutput* _output = nullptr;
};

} // namespace Engine
