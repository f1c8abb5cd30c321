// The sound player: one-shot effect sources (a list that grows on demand), the looping effect
// source and the music source, with the switching rules for effects and music.
#pragma once
#include <memory>
#include <vector>

#include "framework/StaticInstance.h"
#include "framework/audio/AudioMixer.h"
#include "framework/audio/AudioSource.h"

namespace Nuvio {

using AudioClipPtr = std::shared_ptr<const Engine::AudioClip>;

class AudioHandler : public StaticInstance<AudioHandler> {
public:
    static constexpr int InitialSfxSources = 5;

    AudioHandler();

    AudioMixer mixer;
    AudioSource* audioSource_BGM = nullptr;
    AudioSource* audioSource_SFXLoop = nullptr;
    std::vector<AudioSource*> audioSource_SFX;

    void PlaySfxOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    void PlaySfx(const AudioClipPtr& clip, float volumeScale = 1.0f);
    void StopSfx(const AudioClipPtr& clip);
    void PlaySfxLoop(const AudioClipPtr& clip, float volumeScale = 1.0f);
    void StopSfxLoop();
    void PlayBGM(const AudioClipPtr& clip, bool force = false, bool loop = true, float delay = 0.0f);
    void StopBGM();
    void Pause(bool pause);
    void SfxEnable(bool onOff);
    void BgmEnable(bool onOff);

    bool SfxOn() const { return _sfxOnOff; }
    bool BgmForced() const { return _bgmForced; }

private:
    AudioSource* AddSfxSource();
    AudioSource* ChooseSfxSource();
    void UndoForcedBgm();

    AudioSource* _templateSource = nullptr;
    bool _sfxOnOff = true;
    bool _bgmForced = false;
};

} // namespace Nuvio
