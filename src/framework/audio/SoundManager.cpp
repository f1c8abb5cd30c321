/*
 * Sets each volume in two places at once: the mixer parameter gets the decibel value and the
 * handler's channel is switched on or off from the same number. The constructor applies no stored
 * volumes; that takes a call to InitSoundValues. Reading and saving go back to the mixer, as no
 * copy of the volumes is kept here.
 */
#include "framework/audio/SoundManager.h"

#include "engine/AudioClipLibrary.h"
#include "engine/Preferences.h"

namespace Nuvio {

SoundManager::SoundManager() : StaticInstance<SoundManager>("SoundManager") {
    // The handler lives on the manager's object; a handler made earlier is taken over.
    _handler = AudioHandler::Instance ? AudioHandler::Instance : AudioHandler::CreateInstance(this);
    Engine::AudioClipLibrary::Instance().LoadCatalogue();
}

SoundManager* SoundManager::Load(Engine::SceneObject* parent) {
    return LoadInstance([] { return Engine::World::Instance().Create<SoundManager>(); }, parent);
}

void SoundManager::InitSoundValues() {
    // With nothing stored the default is 0 dB, above MuteVolume, so both channels start switched
    // on.
    SetSfxVolume(Engine::Preferences::GetFloat(Prefs_sfxVol, 0.0f));
    SetBgmVolume(Engine::Preferences::GetFloat(Prefs_bgmVol, 0.0f));
}

void SoundManager::SetSfxVolume(float volume) {
    _handler->mixer.SetFloat(AudioMixer::Param_SFX, volume);
    _handler->SfxEnable(volume > MuteVolume);
}

void SoundManager::SetBgmVolume(float volume) {
    _handler->mixer.SetFloat(AudioMixer::Param_BGM, volume);
    _handler->BgmEnable(volume > MuteVolume);
}

float SoundManager::GetSfxVolume() const {
    float v = 0.0f;
    return _handler->mixer.GetFloat(AudioMixer::Param_SFX, v) ? v : 1.0f;
}

float SoundManager::GetBgmVolume() const {
    float v = 0.0f;
    return _handler->mixer.GetFloat(AudioMixer::Param_BGM, v) ? v : 1.0f;
}

void SoundManager::SaveVolume() {
    Engine::Preferences::SetFloat(Prefs_sfxVol, GetSfxVolume());
    Engine::Preferences::SetFloat(Prefs_bgmVol, GetBgmVolume());
}

} // namespace Nuvio
