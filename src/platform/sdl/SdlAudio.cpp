/*
 * Plays sounds and music for numbered voices through SDL_mixer. In-memory clips are converted once
 * by ChunkFor and start at once; file clips are decoded by a worker thread, and their requests sit
 * in _waiting until Update collects the result on the caller's thread. Pause, SetVolume and Stop
 * act on a waiting request as well as on a mixer channel. Voices borrow channels through
 * _voiceChannels, and idle channels are reused before new ones are added. Update has to keep being
 * called for waiting music to start and for old decoded pieces to be dropped.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstring>

#include "engine/Log.h"
#include "engine/MusicFrames.h"
#include "engine/TextFormat.h"

namespace Engine::Sdl {
namespace {

constexpr int DeviceRate = 44100;
constexpr int DeviceBufferFrames = 1024;

// Values outside 0 to 1 are clamped, then scaled to the mixer's range of 0 to 128: 0.5 gives 64
// and 1.7 gives 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

// Returns null when no device opens, after shutting down whatever had been started. A missing
// soundfont is no failure: it leaves _soundFont unset, which Play and Prepare test before they
// touch music.
std::unique_ptr<SdlAudio> SdlAudio::Open(std::optional<std::string> soundFont) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(TextFormat::Of("No audio device ({0}): the game goes on without sound", SDL_GetError()));
        return nullptr;
    }
    // Float mixing: voices add up without clipping until the limiter has had its say.
    if (Mix_OpenAudio(DeviceRate, AUDIO_F32SYS, 2, DeviceBufferFrames) != 0) {
        Log::Error(TextFormat::Of("No audio device ({0}): the game goes on without sound", Mix_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio());
    // Reads back what the device really uses; the conversions, loop lengths and limiter rely on
    // these values, not on the requested ones.
    Mix_QuerySpec(&audio->_frequency, &audio->_format, &audio->_outputChannels);
    // The pool starts empty, and Channel enlarges it when a voice finds no idle channel.
    Mix_AllocateChannels(0);
    audio->_limiter = PeakLimiter(audio->_frequency);
    // LimitMix reads the stream as floats, so it is hooked in only for a float device. The mixer
    // keeps a raw pointer to this object until the destructor unhooks it.
    if (audio->_format == AUDIO_F32SYS) Mix_SetPostMix(&SdlAudio::LimitMix, audio.get());
    if (soundFont && Mix_SetSoundFonts(soundFont->c_str())) {
        audio->_soundFont = soundFont;
        Log::Info(TextFormat::Of("Music plays with the soundfont {0}", *soundFont));
    } else {
        Log::Warning(TextFormat::Of("No General MIDI soundfont found (install the Debian package {0}): the music stays "
                                    "silent, effects still play",
                                    SoundFontLocator::Package));
    }
    return audio;
}

// Called by the mixer on its audio thread after the voices are summed. Bytes are turned into
// frames: 8192 bytes / 4 / 2 channels = 1024.
void SdlAudio::LimitMix(void* self, std::uint8_t* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    const int channels = std::max(audio->_outputChannels, 1);
    audio->_limiter.Process(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)) / channels, channels);
}

// The order matters: the callback is unhooked and the channels halted before the object and its
// samples go away.
SdlAudio::~SdlAudio() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    // Workers may still be inside Mix_LoadWAV, which needs the mixer open, so they have to end
    // before Mix_CloseAudio.
    for (auto& [clip, music] : _music)
        if (music.decoding.valid()) music.decoding.wait();
    // These chunks came from Mix_QuickLoad_RAW, so this frees only the chunk header; the samples
    // belong to the Converted entry.
    for (auto& [clip, converted] : _chunks) Mix_FreeChunk(converted.chunk);
    for (auto& [clip, music] : _music)
        for (auto* variant : {music.once.get(), music.looped.get()})
            if (variant) Mix_FreeChunk(variant->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the channel tied to a voice, or -1 when there is none and allocate is false or the voice
// is negative. Otherwise it ties an idle channel to the voice or adds one: with a count of 3 and
// all of them busy, the voice gets channel 3 and the count becomes 4.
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
        // Unties the former voice, so a later Pause or SetVolume on it cannot reach the new
        // owner's sound.
        _voiceChannels.erase(it);
        return channel;
    }
    return -1;
}

// Returns the clip in the device's format, converting it on first use and caching it by the clip's
// address. Empty or unconvertible clips give null and are not cached, so a later Play tries again.
Mix_Chunk* SdlAudio::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = _chunks.find(clip.get()); it != _chunks.end()) return it->second.chunk;
    const std::vector<float>& pcm = clip->Pcm();
    if (pcm.empty() || clip->sampleRate <= 0) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->sampleRate, _format, static_cast<Uint8>(_outputChannels),
                          _frequency) < 0) {
        Log::Error(TextFormat::Of("Cannot convert the sound '{0}' for the device: {1}", clip->name, SDL_GetError()));
        return nullptr;
    }
    Converted converted;
    converted.clip = clip;
    const size_t bytes = pcm.size() * sizeof(float);
    // SDL converts in place, so the buffer needs room for the largest stage. For example, 4000
    // bytes of mono at 22050 Hz become about 16000 bytes of stereo at 44100 Hz.
    converted.data.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(converted.data.data(), pcm.data(), bytes);
    cvt.len = static_cast<int>(bytes);
    cvt.buf = converted.data.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Error(TextFormat::Of("Cannot convert the sound '{0}' for the device: {1}", clip->name, SDL_GetError()));
        return nullptr;
    }
    converted.data.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // The chunk points into converted.data without copying it. Moving the entry into the map keeps
    // that buffer, but resizing data later would leave the chunk dangling.
    converted.chunk = Mix_QuickLoad_RAW(converted.data.data(), static_cast<Uint32>(converted.data.size()));
    if (!converted.chunk) {
        Log::Error(TextFormat::Of("Cannot load the sound '{0}': {1}", clip->name, Mix_GetError()));
        return nullptr;
    }
    Mix_Chunk* chunk = converted.chunk;
    _chunks.emplace(clip.get(), std::move(converted));
    return chunk;
}

namespace {

struct Decoded {
    std::vector<float> frames;
    std::string error;
};

// Runs on a worker thread: SDL2_mixer decodes the whole file through FluidSynth into a chunk in
// the device's format (float, interleaved), which is copied out.
Decoded DecodeFile(const std::string& path) {
    Decoded out;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        // Copied before SDL_TLSCleanup, which discards this thread's error text.
        out.error = Mix_GetError();
        SDL_TLSCleanup();
        return out;
    }
    const auto* begin = reinterpret_cast<const float*>(chunk->abuf);
    // alen counts bytes, so 8000 bytes are 2000 floats.
    out.frames.assign(begin, begin + chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
    // SDL keeps its error text per thread; a thread SDL did not make must hand it back itself.
    SDL_TLSCleanup();
    return out;
}

} // namespace

// Creates or reuses the clip's entry and starts its worker. From then on decoding.valid() means a
// result is pending, until FinishMusic takes it. The entry holds the clip, so the address used as
// its key cannot pass to another clip.
void SdlAudio::StartDecoding(const std::shared_ptr<const AudioClip>& clip) {
    Music& music = _music[clip.get()];
    music.clip = clip;
    // DecodeFile reads the samples as floats, so any other format is marked as failed, and Play
    // then gives up on the clip early.
    if (_format != AUDIO_F32SYS) {
        music.failed = true;
        Log::Error(TextFormat::Of("Cannot play the music '{0}': the device does not mix in float", clip->name));
        return;
    }
    // The worker gets its own copy of the path and so touches neither the clip nor this object.
    const std::string path = clip->file;
    // The log is the main thread's: the worker only decodes.
    music.decoding = std::async(std::launch::async, [path] {
        Decoded d = DecodeFile(path);
        return d.frames.empty() ? std::pair{std::vector<float>{}, d.error} : std::pair{std::move(d.frames), std::string()};
    });
}

// Taking the result leaves the future invalid, which tells the other methods that decoding is
// over. Empty frames mean failure, with or without an error text.
void SdlAudio::FinishMusic(Music& music) {
    auto [frames, error] = music.decoding.get();
    music.frames = std::move(frames);
    music.failed = music.frames.empty();
    if (music.failed)
        Log::Error(TextFormat::Of("Cannot decode the music '{0}' ({1}): {2}", music.clip->name, music.clip->file,
                                  error.empty() ? std::string("it holds no sound") : error));
}

// Returns the looped or single-play chunk, building it from the decoded frames on first use. Null
// means there are no frames to build from, perhaps because the other variant used them up; callers
// answer by decoding again.
Mix_Chunk* SdlAudio::MusicChunk(Music& music, bool loop) {
    music.lastUse = ++_uses;
    std::unique_ptr<Converted>& variant = loop ? music.looped : music.once;
    if (variant) return variant->chunk;
    if (music.frames.empty()) return nullptr;
    // Lengths are counted in floats, not frames: a 2.5 second loop at 44100 Hz in stereo is 110250
    // frames, so 220500 floats.
    const size_t channels = static_cast<size_t>(std::max(_outputChannels, 1));
    // A loop is exactly the piece's length; a single play keeps its ringing end.
    std::vector<float> samples =
        loop ? MusicFrames::Looped(music.frames, static_cast<size_t>(std::lround(music.clip->Length() * _frequency)) * channels)
             : MusicFrames::Once(music.frames, channels);
    if (samples.empty()) return nullptr;
    MusicFrames::ScaleToLoudness(samples, MusicLoudness, MusicPeak);
    variant = std::make_unique<Converted>();
    variant->clip = music.clip;
    variant->data.resize(samples.size() * sizeof(float));
    std::memcpy(variant->data.data(), samples.data(), variant->data.size());
    variant->chunk = Mix_QuickLoad_RAW(variant->data.data(), static_cast<Uint32>(variant->data.size()));
    // The decode itself is let go: a piece is nearly always played one way, and the other way
    // decodes it again.
    music.frames = {};
    return variant->chunk;
}

// Drops decoded pieces, longest unused first, until at most MusicKept remain. Pieces that are
// playing, paused or awaited by a voice are passed over, because freeing their chunk would cut
// them off.
void SdlAudio::ForgetOldMusic() {
    auto decoded = [](const Music& m) { return !m.frames.empty() || m.once || m.looped; };
    auto inUse = [this](const Music& m) {
        for (const auto& [voice, channel] : _voiceChannels)
            for (const auto* variant : {m.once.get(), m.looped.get()})
                if (variant && Mix_Playing(channel) && Mix_GetChunk(channel) == variant->chunk) return true;
        for (const auto& [voice, waiting] : _waiting)
            if (waiting.clip == m.clip) return true;
        return false;
    };
    while (static_cast<size_t>(std::count_if(_music.begin(), _music.end(), [&](const auto& e) { return decoded(e.second); })) >
           MusicKept) {
        auto oldest = _music.end();
        for (auto it = _music.begin(); it != _music.end(); ++it)
            if (decoded(it->second) && !inUse(it->second) && (oldest == _music.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        // Everything left is in use, so the count stays over the limit until a later Update.
        if (oldest == _music.end()) return;
        for (auto* variant : {oldest->second.once.get(), oldest->second.looped.get()})
            if (variant) Mix_FreeChunk(variant->chunk);
        _music.erase(oldest);
    }
}

size_t SdlAudio::DecodedMusicCount() const {
    return static_cast<size_t>(std::count_if(_music.begin(), _music.end(), [](const auto& e) {
        return !e.second.frames.empty() || e.second.once || e.second.looped;
    }));
}

void SdlAudio::Update() {
    // A wait of zero seconds only polls, so a decode still running never holds up the caller.
    for (auto& [key, music] : _music)
        if (music.decoding.valid() && music.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            FinishMusic(music);
    for (auto it = _waiting.begin(); it != _waiting.end();) {
        auto m = _music.find(it->second.clip.get());
        if (m != _music.end() && m->second.decoding.valid()) {
            ++it;
            continue;
        }
        // Copied because erasing the entry below destroys it before Start needs its values.
        const Waiting w = it->second;
        // The request is dropped, so IsPlaying stops reporting the voice as busy.
        if (m == _music.end() || m->second.failed) {
            it = _waiting.erase(it);
            continue;
        }
        Mix_Chunk* chunk = MusicChunk(m->second, w.loop);
        if (!chunk) { // played the other way before: decode it again
            StartDecoding(w.clip);
            ++it;
            continue;
        }
        const int voice = it->first;
        it = _waiting.erase(it);
        Start(voice, chunk, *w.clip, w.volume, w.loop);
        // Applies a pause that was asked for while the piece was still decoding.
        if (w.paused) Pause(voice, true);
    }
    ForgetOldMusic(); // after the walks above: it lets pieces go from the map they walk
}

// Decodes a piece ahead without tying it to a voice, so a later Play finds it ready or under way.
// Pieces already known, failed ones included, are left alone.
void SdlAudio::Prepare(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip || !clip->IsFile() || !_soundFont || _music.count(clip.get())) return;
    StartDecoding(clip);
    _music[clip.get()].lastUse = ++_uses; // as recent as a piece just played: kept for its turn
}

// Blocks until the pending decodes end, then lets Update collect them and start the voices that
// were waiting.
void SdlAudio::FinishDecoding() {
    for (auto& [key, music] : _music)
        if (music.decoding.valid()) music.decoding.wait();
    Update();
}

void SdlAudio::Start(int voice, Mix_Chunk* chunk, const AudioClip& clip, float volume, bool loop) {
    const int channel = Channel(voice, true);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    // Set before playing, because a reused channel still has its former voice's volume.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        Log::Error(TextFormat::Of("Cannot play the sound '{0}': {1}", clip.name, Mix_GetError()));
}

// Ends whatever the voice was doing, even when the new clip is null or cannot be played. An older
// waiting request has to go first, or Update would later start it over the new sound.
void SdlAudio::Play(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    _waiting.erase(voice);
    if (const int channel = Channel(voice, false); channel >= 0) Mix_HaltChannel(channel);
    if (!clip || voice < 0) return;
    if (clip->IsFile()) {
        if (!_soundFont) return; // said once at start-up: music is silent without a soundfont
        auto m = _music.find(clip.get());
        if (m == _music.end()) {
            StartDecoding(clip);
            m = _music.find(clip.get());
        }
        if (m->second.failed) return;
        // While a decode is pending the chunk stays null, which sends the request to _waiting.
        Mix_Chunk* chunk = m->second.decoding.valid() ? nullptr : MusicChunk(m->second, loop);
        if (!chunk) {
            if (!m->second.decoding.valid()) StartDecoding(clip); // played the other way before
            _waiting[voice] = {clip, volume, loop, false};
            return;
        }
        Start(voice, chunk, *clip, volume, loop);
        return;
    }
    if (Mix_Chunk* chunk = ChunkFor(clip)) Start(voice, chunk, *clip, volume, loop);
}

// The voice stays tied to its channel, but a halted channel is idle, so TakeIdleChannel may hand
// it to another voice.
void SdlAudio::Stop(int voice) {
    _waiting.erase(voice);
    auto it = _voiceChannels.find(voice);
    if (it == _voiceChannels.end()) return;
    Mix_HaltChannel(it->second);
}

// A waiting request remembers the flag for Update, while a channel already tied to the voice is
// paused or resumed at once.
void SdlAudio::Pause(int voice, bool paused) {
    if (auto w = _waiting.find(voice); w != _waiting.end()) w->second.paused = paused;
    const int channel = Channel(voice, false);
    if (channel < 0) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void SdlAudio::SetVolume(int voice, float volume) {
    if (auto w = _waiting.find(voice); w != _waiting.end()) w->second.volume = volume;
    if (int channel = Channel(voice, false); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

// A voice waiting for its decode counts as playing, so the delay is not mistaken for the end of
// the piece; a paused one counts too.
bool SdlAudio::IsPlaying(int voice) const {
    if (_waiting.count(voice)) return true;
    auto it = _voiceChannels.find(voice);
    return it != _voiceChannels.end() && Mix_Playing(it->second) != 0;
}

} // namespace Engine::Sdl
