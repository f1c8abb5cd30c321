// IAudioOutput on SDL2_mixer: each voice is a mixer channel (music is a looping voice like any
// other), and each clip is converted once to the device's sample format.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/AudioOutput.h"

struct Mix_Chunk;

namespace Engine::Sdl {

class SdlAudio : public IAudioOutput {
public:
    // Opens the default audio device; nullptr, with the reason logged, when there is none.
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    // A paused voice still counts as playing: its clip has not ended.
    bool IsPlaying(int voice) const override;

    int DeviceFrequency() const { return _frequency; }
    // Mixer channels in use: a voice whose clip has ended gives its channel to the next new voice,
    // so a long session that keeps making audio sources does not keep adding channels.
    int ChannelCount() const { return _channelCount; }

private:
    struct Converted {
        std::shared_ptr<const AudioClip> clip; // kept alive while the mixer may read it
        std::vector<std::uint8_t> data;
        Mix_Chunk* chunk = nullptr;
    };

    SdlAudio() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int Channel(int voice, bool allocate);
    // A channel whose voice has nothing left to play, taken from that voice; -1 when none.
    int TakeIdleChannel();

    int _frequency = 0;
    std::uint16_t _format = 0;
    int _outputChannels = 0;
    std::map<int, int> _voiceChannels;
    int _channelCount = 0;
    std::map<const AudioClip*, Converted> _chunks;
};

} // namespace Engine::Sdl
