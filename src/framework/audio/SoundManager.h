// The game's sound service: playing passes through to the AudioHandler it holds; volumes are
// mixer attenuations in decibels, stored under "sfx_vol" and "bgm_vol", and a volume of -40 or
// lower switches its channel off.
#pragma once
#include "framework/StaticInstance.h"
#include "framework/audio/AudioHandler.h"

namespace Nuvio {

class SoundManager : public StaticInstance<SoundManager> {
public:
    static constexpr const char* Prefs_sfxVol = "sfx_vol";
    static constexpr const char* Prefs_bgmVol = "bgm_vol";
    static constexpr float MuteVolume = -40.0f;

    SoundManager();

    // The "System/SoundManager" object: the manager with its audio handler.
    static SoundManager* Load(Engine::SceneObject* parent = nullptr);

    AudioHandler* Handler() const { return _handler; }

    void PlaySfxOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f) { _handler->PlaySfxOneShot(clip, volumeScale); }
    void PlaySfx(const AudioClipPtr& clip, float volumeScale = 1.0f) { _handler->PlaySfx(clip, volumeScale); }
    void StopSfx(const AudioClipPtr& clip) { _handler->StopSfx(clip); }
    void PlaySfxLoop(const AudioClipPtr& clip, float volumeScale = 1.0f) { _handler->PlaySfxLoop(clip, volumeScale); }
    void StopSfxLoop() { _handler->StopSfxLoop(); }
    void PlayBGM(const AudioClipPtr& clip, bool force = false, bool loop = true, float delay = 0.0f) {
        _handler->PlayBGM(clip, force, loop, delay);
    }
    void StopBGM() { _handler->StopBGM(); }
    void PauseSound(bool pause) { _handler->Pause(pause); }
    void SfxEnable(bool onOff) { _handler->SfxEnable(onOff); }
    void BgmEnable(bool onOff) { _handler->BgmEnable(onOff); }

    void InitSoundValues();
    void SetSfxVolume(float volume);
    void SetBgmVolume(float volume);
    float GetSfxVolume() const;
    float GetBgmVolume() const;
    void SaveVolume();

private:
    AudioHandler* _handler = nullptr;
};

} // namespace Nuvio
