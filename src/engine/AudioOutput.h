// The sound device seen from the engine: voices that play clips. The SDL back end mixes them
// for real; headless runs use none (the audio sources still keep their state).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A clip: mono 32-bit float samples, or an encoded music file (MIDI) the device decodes itself.
// A synthesised clip may be made with `render` instead of samples: its samples are made the first
// time a device asks for them (Pcm()), so a run that never sounds a clip never renders it.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    mutable std::vector<float> samples;
    std::string file;    // an encoded file for the device (music); empty for a clip of samples
    float length = -1.0f; // seconds when known before the samples are (a file, a clip still to render)
    std::function<std::vector<float>()> render;

    const std::vector<float>& Pcm() const {
        if (render && samples.empty()) samples = render();
        return samples;
    }
    bool IsFile() const { return !file.empty(); }
    float Length() const {
        if (length >= 0.0f) return length;
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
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
    // Once a frame: a device that prepares clips in the background starts the ones now ready.
    virtual void Update() {}
    // A hint that `clip` will soon be played: a device may get it ready in the background.
    virtual void Prepare(const std::shared_ptr<const AudioClip>& /*clip*/) {}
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
