// One voice of the sound device as a scene object: clip, volume, looping, enabled, play, pause,
// delayed start and one-shots. It keeps its playing state by the game clock, so a run without a
// device (headless, tests) behaves the same.
#pragma once
#include <memory>
#include <string>

#include "engine/AudioOutput.h"
#include "engine/SceneObject.h"

namespace Nuvio {

class AudioMixer;

class AudioSource : public Engine::SceneObject {
public:
    explicit AudioSource(std::string name = "AudioSource");
    AudioSource(const AudioSource& other); // a copy of a template: same settings, silent, own voice
    ~AudioSource() override;

    std::shared_ptr<const Engine::AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    // The mixer parameter that attenuates this source ("SFXVolume" or "BGMVolume").
    std::string mixerParam = "SFXVolume";
    AudioMixer* mixer = nullptr;

    bool IsEnabled() const { return _enabled; }
    // A disabled source is silent and does not play; disabling stops what it plays.
    void SetEnabled(bool enabled);

    void Play();
    void PlayDelayed(float seconds);
    void PlayOneShot(std::shared_ptr<const Engine::AudioClip> oneShot, float volumeScale);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const { return _paused; }
    // What the voice last played (a one-shot does not change `clip`).
    const Engine::AudioClip* SoundingClip() const { return _sounding.get(); }
    int Voice() const { return _voice; }
    // Applies the current volume and mixer gain to the device's voice.
    void RefreshVolume();

    void Update() override;

private:
    void Start(std::shared_ptr<const Engine::AudioClip> what, float gain, bool looping);
    float OutputGain(float gain) const;
    // Only a delayed start and a one-off clip's end need the frame; a silent, paused or looping
    // source is passed by (a dozen of them idle through every frame of the game otherwise).
    bool NeedsFrames() const { return _delayed || (_playing && !_paused && !_looping); }
    void FollowFrames() { SetHolder(!NeedsFrames()); }

    int _voice;
    bool _enabled = true;
    bool _playing = false;
    bool _paused = false;
    bool _looping = false;
    bool _delayed = false;
    double _startAt = 0.0;
    double _endTime = 0.0;
    double _remaining = 0.0;
    float _gain = 1.0f;
    std::shared_ptr<const Engine::AudioClip> _sounding;
};

} // namespace Nuvio
