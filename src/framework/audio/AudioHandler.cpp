/*
 * Plays effects through a list of sources, and looping effects and music through one dedicated
 * source each, all of them children wired to the same mixer. An effect goes to the first source
 * that is not playing; when there is none, a new one is copied from an inactive template. Mixer
 * changes are passed on to the working sources, so sounds already running follow them. Music can
 * be forced to play while it is switched off, and the next PlayBGM or StopBGM takes that back.
 */
#include "framework/audio/AudioHandler.h"

namespace Nuvio {

AudioHandler::AudioHandler() : StaticInstance<AudioHandler>("AudioHandler") {
    SetInstance(this);
    mixer.Expose(AudioMixer::Param_SFX, 0.0f);
    mixer.Expose(AudioMixer::Param_BGM, 0.0f);
    // The source pointers are read when a change is raised, not here, where they are still null.
    // Expose raises nothing, but a SetFloat call must wait until the sources below exist.
    mixer.onChanged.Subscribe([this] {
        for (AudioSource* s : audioSource_SFX) s->RefreshVolume();
        audioSource_SFXLoop->RefreshVolume();
        audioSource_BGM->RefreshVolume();
    });
    audioSource_BGM = AddChild<AudioSource>("BGM");
    audioSource_BGM->mixerParam = AudioMixer::Param_BGM;
    audioSource_BGM->loop = true;
    audioSource_BGM->mixer = &mixer;
    // mixerParam keeps its default, the effects parameter; only the music source needs another.
    audioSource_SFXLoop = AddChild<AudioSource>("SFXLoop");
    audioSource_SFXLoop->loop = true;
    audioSource_SFXLoop->mixer = &mixer;
    _templateSource = AddChild<AudioSource>("SFX");
    _templateSource->mixer = &mixer;
    _templateSource->SetActive(false);
    for (int i = 0; i < InitialSfxSources; ++i) AddSfxSource();
}

AudioSource* AudioHandler::AddSfxSource() {
    auto copy = std::make_unique<AudioSource>(*_templateSource);
    AudioSource* source = copy.get();
    AdoptChild(std::move(copy));
    source->ResetLocalTransform();
    source->SetActive(true);
    // The copied flag comes from the template, which SfxEnable does not touch, so the current
    // setting is applied here.
    source->SetEnabled(_sfxOnOff);
    audioSource_SFX.push_back(source);
    return source;
}

AudioSource* AudioHandler::ChooseSfxSource() {
    for (AudioSource* s : audioSource_SFX)
        if (!s->IsPlaying()) return s;
    return AddSfxSource(); // no upper limit: every effect asked for is heard
}

void AudioHandler::PlaySfxOneShot(const AudioClipPtr& clip, float volumeScale) {
    AudioSource* s = ChooseSfxSource();
    if (s->IsEnabled()) s->PlayOneShot(clip, volumeScale);
}

void AudioHandler::PlaySfx(const AudioClipPtr& clip, float volumeScale) {
    AudioSource* s = ChooseSfxSource();
    s->loop = false;
    s->clip = clip;
    s->volume = volumeScale;
    if (s->IsEnabled()) s->Play();
}

void AudioHandler::StopSfx(const AudioClipPtr& clip) {
    // Compares the clip that PlaySfx stored in the source; PlayOneShot does not change that field.
    for (AudioSource* s : audioSource_SFX)
        if (s->clip == clip) s->Stop();
}

void AudioHandler::PlaySfxLoop(const AudioClipPtr& clip, float volumeScale) {
    if (!audioSource_SFXLoop->IsEnabled()) return;
    audioSource_SFXLoop->loop = true;
    audioSource_SFXLoop->clip = clip;
    audioSource_SFXLoop->volume = volumeScale;
    audioSource_SFXLoop->Play();
}

void AudioHandler::StopSfxLoop() {
    audioSource_SFXLoop->Stop();
    audioSource_SFXLoop->clip = nullptr;
}

void AudioHandler::UndoForcedBgm() {
    if (!_bgmForced) return;
    // Disabling also stops the sound, so forced music ends here.
    audioSource_BGM->SetEnabled(false);
    _bgmForced = false;
}

void AudioHandler::PlayBGM(const AudioClipPtr& clip, bool force, bool loop, float delay) {
    // Must come first: it takes back an earlier forced switch-on, so that the IsEnabled tests
    // below do not mistake it for the normal setting.
    UndoForcedBgm();
    AudioSource* bgm = audioSource_BGM;
    if (!force && bgm->clip == clip && bgm->loop == loop) return;
    bgm->clip = clip;
    bgm->loop = loop;
    if (!bgm->IsEnabled() && !force) return; // starts when music is switched on again
    if (force && !bgm->IsEnabled()) {
        bgm->SetEnabled(true);
        _bgmForced = true;
    }
    if (delay <= 0.0f) bgm->Play();
    else bgm->PlayDelayed(delay);
}

void AudioHandler::StopBGM() {
    audioSource_BGM->Stop();
    UndoForcedBgm();
}

void AudioHandler::Pause(bool pause) {
    for (AudioSource* s : audioSource_SFX) {
        // IsPlaying also rules out a clip whose time is up but whose flag Update has not cleared
        // yet; Pause alone would accept it.
        if (pause && s->IsPlaying()) s->Pause();
        else if (!pause) s->UnPause();
    }
    for (AudioSource* s : {audioSource_BGM, audioSource_SFXLoop}) {
        if (pause) s->Pause();
        else s->UnPause();
    }
}

void AudioHandler::SfxEnable(bool onOff) {
    if (_sfxOnOff == onOff) return;
    _sfxOnOff = onOff;
    audioSource_SFXLoop->SetEnabled(onOff);
    for (AudioSource* s : audioSource_SFX) s->SetEnabled(onOff);
}

void AudioHandler::BgmEnable(bool onOff) {
    AudioSource* bgm = audioSource_BGM;
    if (bgm->IsEnabled() == onOff) return;
    bgm->SetEnabled(onOff);
    // Disabling stopped the music, so it starts again from the beginning, with whatever clip
    // PlayBGM stored in the meantime.
    if (onOff && bgm->clip) bgm->Play();
}

} // namespace Nuvio
