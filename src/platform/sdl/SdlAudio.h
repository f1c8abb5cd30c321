// IAudioOutput on SDL2_mixer: each voice is a mixer channel (music is a looping voice like any
// other), each clip is converted once to the device's sample format. The mix is in float and
// passes a peak limiter, so many voices at once never clip. Music files (MIDI) are decoded by
// SDL2_mixer's FluidSynth with a General MIDI soundfont, in the background the first time they
// are played; a voice asked to play one starts when it is ready. Looped music has the tail that
// rings past its end laid over its start, so the loop has no seam.
#pragma once
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioOutput.h"
#include "engine/PeakLimiter.h"
#include "platform/sdl/SoundFontLocator.h"

struct Mix_Chunk;

namespace Engine::Sdl {

class SdlAudio : public IAudioOutput {
public:
    // Every piece is brought to one loudness, a little under the effects so they stay clear
    // over it, its loudest sample at most MusicPeak.
    static constexpr float MusicLoudness = 0.1f;
    static constexpr float MusicPeak = 0.7f;
    // Decoded pieces kept; one more played lets the least recently played silent one go.
    static constexpr size_t MusicKept = 3;

    // Opens the default audio device; nullptr, with the reason logged, when there is none.
    // Without a soundfont music stays silent (a warning says which package brings one).
    static std::unique_ptr<SdlAudio> Open(std::optional<std::string> soundFont = SoundFontLocator::Find());
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    // A paused voice still counts as playing: its clip has not ended; so does one waiting for
    // its music to be decoded.
    bool IsPlaying(int voice) const override;
    void Update() override;
    // Starts decoding a music file in the background (nothing for an effect or a known piece).
    void Prepare(const std::shared_ptr<const AudioClip>& clip) override;
    bool IsWaitingForMusic(int voice) const { return _waiting.count(voice) != 0; }

    bool HasSoundFont() const { return _soundFont.has_value(); }
    int DeviceFrequency() const { return _frequency; }
    // Mixer channels in use: a voice whose clip has ended gives its channel to the next new voice,
    // so a long session that keeps making audio sources does not keep adding channels.
    int ChannelCount() const { return _channelCount; }
    // Blocks until every music decode started so far is done, and starts the voices waiting on
    // them (the sound test and tests use it).
    void FinishDecoding();
    size_t DecodedMusicCount() const;

private:
    struct Converted {
        std::shared_ptr<const AudioClip> clip; // kept alive while the mixer may read it
        std::vector<std::uint8_t> data;
        Mix_Chunk* chunk = nullptr;
    };
    struct Music {
        std::shared_ptr<const AudioClip> clip;
        std::future<std::pair<std::vector<float>, std::string>> decoding; // frames as the device takes them, or why not
        std::vector<float> frames;
        std::unique_ptr<Converted> once, looped;
        std::uint64_t lastUse = 0;
        bool failed = false;
    };
    struct Waiting {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
    };

    SdlAudio() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    Mix_Chunk* MusicChunk(Music& music, bool loop);
    void StartDecoding(const std::shared_ptr<const AudioClip>& clip);
    void FinishMusic(Music& music);
    void ForgetOldMusic();
    void Start(int voice, Mix_Chunk* chunk, const AudioClip& clip, float volume, bool loop);
    int Channel(int voice, bool allocate);
    // A channel whose voice has nothing left to play, taken from that voice; -1 when none.
    int TakeIdleChannel();
    static void LimitMix(void* self, std::uint8_t* stream, int bytes);

    std::optional<std::string> _soundFont;
    int _frequency = 0;
    std::uint16_t _format = 0;
    int _outputChannels = 0;
    std::map<int, int> _voiceChannels;
    int _channelCount = 0;
    std::map<const AudioClip*, Converted> _chunks;
    std::map<const AudioClip*, Music> _music;
    std::map<int, Waiting> _waiting;
    std::uint64_t _uses = 0;
    PeakLimiter _limiter;
};

} // namespace Engine::Sdl
