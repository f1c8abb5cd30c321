// The audio device of headless runs, tests and machines without sound: plays nothing but keeps
// what a real device would, so each voice's clip, volume, looping and pause are known and a clip
// ends after its length in game time.
#pragma once
#include <map>
#include <memory>

#include "engine/AudioOutput.h"

namespace Engine {

class SilentAudioOutput : public IAudioOutput {
public:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
        double startedAt = 0.0; // game time the clip would have begun, moved on by pauses
        double pausedAt = 0.0;
    };

    void Play(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    // A paused voice still counts as playing: its clip has not ended.
    bool IsPlaying(int voice) const override;

    // What the voice holds, or nullptr when it was never used or was stopped.
    const Voice* Find(int voice) const;
    // Seconds into the clip (wrapped for a looping clip, held while paused).
    float Position(int voice) const;
    int PlayingCount() const;
    // Voices held; ended ones are let go once many have gathered, as audio sources come and go.
    size_t VoiceCount() const { return _voices.size(); }
    static constexpr size_t KeepEndedUpTo = 256;

private:
    double Elapsed(const Voice& v) const;
    void ForgetEnded();

    std::map<int, Voice> _voices;
};

} // namespace Engine
