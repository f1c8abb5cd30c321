/*
 * Tracks the state of one device voice by the game clock and forwards each step to the device if
 * there is one. Play, PlayOneShot and a delayed start that falls due all go through Start, which
 * sets the end time that IsPlaying and Update read. Code that changes the playing, paused or
 * delayed state must call FollowFrames afterwards, or the source may miss the updates it needs.
 */
#include "framework/audio/AudioSource.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/audio/AudioMixer.h"

namespace Nuvio {
namespace {

// Voices below 64 are left to the window runner's own sounds.
int NextVoice() {
    // A number is not given back when its source is destroyed, so later sources do not share it.
    static int next = 64;
    return next++;
}

Engine::IAudioOutput* Device() { return Engine::AudioDevice::Output(); }

} // namespace

AudioSource::AudioSource(std::string name) : Engine::SceneObject(std::move(name)), _voice(NextVoice()) { FollowFrames(); }

// Playing state and times keep their defaults; copied, they would report a sound that the new
// voice never started.
AudioSource::AudioSource(const AudioSource& other)
    : Engine::SceneObject(other),
      clip(other.clip),
      volume(other.volume),
      loop(other.loop),
      mixerParam(other.mixerParam),
      mixer(other.mixer),
      _voice(NextVoice()),
      _enabled(other._enabled) {
    FollowFrames();
}

AudioSource::~AudioSource() {
    if (_playing && Device()) Device()->Stop(_voice);
}

void AudioSource::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!enabled) Stop();
}

// A gain of 0.5 with the parameter at -20 dB comes out as 0.05; without a mixer it stays 0.5.
float AudioSource::OutputGain(float gain) const { return gain * (mixer ? mixer->Gain(mixerParam) : 1.0f); }

void AudioSource::Start(std::shared_ptr<const Engine::AudioClip> what, float gain, bool looping) {
    _sounding = std::move(what);
    // Stored without the mixer's share, so RefreshVolume can apply the current mixer gain without
    // multiplying it in twice.
    _gain = gain;
    _looping = looping;
    _playing = true;
    _paused = false;
    _delayed = false;
    _endTime = Engine::Time::time + _sounding->Length();
    if (Device()) Device()->Play(_voice, _sounding, OutputGain(gain), looping);
    FollowFrames();
}

void AudioSource::Play() {
    if (!_enabled) return;
    if (!clip) {
        Engine::Log::Warning("AudioSource " + Name() + ": Play without a clip");
        return;
    }
    Start(clip, volume, loop);
}

void AudioSource::PlayDelayed(float seconds) {
    if (seconds <= 0.0f) return Play();
    if (!_enabled) return;
    // Stop clears _delayed too, so it has to run before the flag is set.
    Stop();
    _delayed = true;
    _startAt = Engine::Time::time + seconds;
    FollowFrames();
}

void AudioSource::PlayOneShot(std::shared_ptr<const Engine::AudioClip> oneShot, float volumeScale) {
    if (!_enabled) return;
    if (!oneShot) {
        Engine::Log::Warning("AudioSource " + Name() + ": PlayOneShot without a clip");
        return;
    }
    Start(std::move(oneShot), volume * volumeScale, false);
}

void AudioSource::Stop() {
    if (_playing && Device()) Device()->Stop(_voice);
    _playing = _paused = _delayed = false;
    FollowFrames();
}

void AudioSource::Pause() {
    if (!_playing || _paused) return;
    _paused = true;
    // The end time is fixed on the clock, so the time left is saved and UnPause builds a new end:
    // due at 12, paused at 10 and resumed at 30, the clip ends at 32.
    _remaining = _endTime - Engine::Time::time;
    if (Device()) Device()->Pause(_voice, true);
    FollowFrames();
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    _endTime = Engine::Time::time + _remaining;
    if (Device()) Device()->Pause(_voice, false);
    FollowFrames();
}

bool AudioSource::IsPlaying() const {
    if (!_playing || _paused) return false;
    // Asks the clock as well as the flag, so the answer is right even before Update has noticed
    // the end.
    return _looping || Engine::Time::time < _endTime;
}

void AudioSource::RefreshVolume() {
    if (_playing && Device()) Device()->SetVolume(_voice, OutputGain(_gain));
}

void AudioSource::Update() {
    // Play reads clip, volume and loop now, so changes made during the delay take effect.
    if (_delayed && Engine::Time::time >= _startAt) Play();
    if (_playing && !_paused && !_looping && Engine::Time::time >= _endTime) {
        _playing = false;
        FollowFrames();
    }
}

} // namespace Nuvio
