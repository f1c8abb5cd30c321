#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Engine::Sdl {
namespace {

constexpr int DeviceRate = 44100;
constexpr int DeviceBufferFrames = 1024;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(TextFormat::Of("No audio device ({0}): the game goes on without sound", SDL_GetError()));
        return nullptr;
    }
    if (Mix_OpenAudio(DeviceRate, MIX_DEFAULT_FORMAT, 2, DeviceBufferFrames) != 0) {
        Log::Error(TextFormat::Of("No audio device ({0}): the game goes on without sound", Mix_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio());
    Mix_QuerySpec(&audio->_frequency, &audio->_format, &audio->_outputChannels);
    Mix_AllocateChannels(0);
    return audio;
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    for (auto& [clip, converted] : _chunks) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::Channel(int voice, bool allocate) {
    if (auto it = _voiceChannels.find(voice); it != _voiceChannels.end()) return it->second;
    if (!allocate || voice < 0) return -1;
    int channel = TakeIdleChannel();
    if (channel < 0) {
        channel = _channelCount++;
        Mix_AllocateChannels(_channelCount);
    }
    _voiceChannels[voice] = channel;
    return channel;
}

int SdlAudio::TakeIdleChannel() {
    for (auto it = _voiceChannels.begin(); it != _voiceChannels.end(); ++it) {
        // Paused counts as playing here, so a paused clip keeps its channel.
        if (Mix_Playing(it->second) != 0) continue;
        const int channel = it->second;
        _voiceChannels.erase(it);
        return channel;
    }
    return -1;
}

Mix_Chunk* SdlAudio::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = _chunks.find(clip.get()); it != _chunks.end()) return it->second.chunk;
    if (clip->samples.empty() || clip->sampleRate <= 0) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->sampleRate, _format, static_cast<Uint8>(_outputChannels),
                          _frequency) < 0) {
        Log::Error(TextFormat::Of("Cannot convert the sound '{0}' for the device: {1}", clip->name, SDL_GetError()));
        return nullptr;
    }
    Converted converted;
    converted.clip = clip;
    const size_t bytes = clip->samples.size() * sizeof(float);
    converted.data.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(converted.data.data(), clip->samples.data(), bytes);
    cvt.len = static_cast<int>(bytes);
    cvt.buf = converted.data.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Error(TextFormat::Of("Cannot convert the sound '{0}' for the device: {1}", clip->name, SDL_GetError()));
        return nullptr;
    }
    converted.data.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    converted.chunk = Mix_QuickLoad_RAW(converted.data.data(), static_cast<Uint32>(converted.data.size()));
    if (!converted.chunk) {
        Log::Error(TextFormat::Of("Cannot load the sound '{0}': {1}", clip->name, Mix_GetError()));
        return nullptr;
    }
    Mix_Chunk* chunk = converted.chunk;
    _chunks.emplace(clip.get(), std::move(converted));
    return chunk;
}

void SdlAudio::Play(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    const int channel = Channel(voice, true);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    if (!clip) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        Log::Error(TextFormat::Of("Cannot play the sound '{0}': {1}", clip->name, Mix_GetError()));
}

void SdlAudio::Stop(int voice) {
    auto it = _voiceChannels.find(voice);
    if (it == _voiceChannels.end()) return;
    Mix_HaltChannel(it->second);
}

void SdlAudio::Pause(int voice, bool paused) {
    const int channel = Channel(voice, false);
    if (channel < 0) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void SdlAudio::SetVolume(int voice, float volume) {
    if (int channel = Channel(voice, false); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlAudio::IsPlaying(int voice) const {
    auto it = _voiceChannels.find(voice);
    return it != _voiceChannels.end() && Mix_Playing(it->second) != 0;
}

} // namespace Engine::Sdl
