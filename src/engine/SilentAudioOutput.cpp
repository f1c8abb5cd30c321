/*
 * Keeps a table of voices and works out their progress from the game clock when asked, so nothing
 * needs a per-frame step. Play records the start time, Pause shifts it, and Elapsed turns it into
 * the seconds that IsPlaying and Position compare with the clip's length. An ended clip stays in
 * the table until it is replaced, stopped or purged by a later Play.
 */
#include "engine/SilentAudioOutput.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace Engine {

void SilentAudioOutput::Play(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (voice < 0) return;
    if (!clip) {
        _voices.erase(voice);
        return;
    }
    // Voices still playing or paused midway survive the purge, so the map can outgrow the limit.
    if (_voices.size() >= KeepEndedUpTo) ForgetEnded();
    _voices[voice] = Voice{std::move(clip), std::clamp(volume, 0.0f, 1.0f), loop, false, Time::time, 0.0};
}

void SilentAudioOutput::ForgetEnded() {
    std::erase_if(_voices, [this](const auto& entry) { return !IsPlaying(entry.first); });
}

void SilentAudioOutput::Stop(int voice) { _voices.erase(voice); }

void SilentAudioOutput::Pause(int voice, bool paused) {
    auto it = _voices.find(voice);
    // A repeated pause must not overwrite pausedAt, or the held position would jump forward.
    if (it == _voices.end() || it->second.paused == paused) return;
    Voice& v = it->second;
    if (paused) {
        v.pausedAt = Time::time;
    } else {
        // Started at 10, paused at 12, resumed at 20: the start becomes 18, so 2 seconds have
        // elapsed.
        v.startedAt += Time::time - v.pausedAt; // the paused stretch does not count
    }
    v.paused = paused;
}

void SilentAudioOutput::SetVolume(int voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

double SilentAudioOutput::Elapsed(const Voice& v) const {
    return std::max(0.0, (v.paused ? v.pausedAt : Time::time) - v.startedAt);
}

bool SilentAudioOutput::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    if (!v) return false;
    const double length = v->clip->Length();
    // Without this a looping clip of no length would count as playing forever.
    if (length <= 0.0) return false;
    return v->loop || Elapsed(*v) < length;
}

const SilentAudioOutput::Voice* SilentAudioOutput::Find(int voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? nullptr : &it->second;
}

float SilentAudioOutput::Position(int voice) const {
    const Voice* v = Find(voice);
    if (!v) return 0.0f;
    const double length = v->clip->Length();
    if (length <= 0.0) return 0.0f;
    const double elapsed = Elapsed(*v);
    return static_cast<float>(v->loop ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

int SilentAudioOutput::PlayingCount() const {
    int n = 0;
    for (const auto& [voice, v] : _voices) n += IsPlaying(voice) ? 1 : 0;
    return n;
}

} // namespace Engine
