/*
 * Passes volumes straight to the sound manager and keeps no copy. While no manager exists, a
 * setter drops its value and a getter returns 0.
 */
#include "shell/SoundManagerVolumes.h"

#include "framework/audio/SoundManager.h"

namespace Korvane {

using Nuvio::SoundManager;

void SoundManagerVolumes::SetSfxVolume(float volume) {
    if (SoundManager::Instance) SoundManager::Instance->SetSfxVolume(volume);
}
void SoundManagerVolumes::SetBgmVolume(float volume) {
    if (SoundManager::Instance) SoundManager::Instance->SetBgmVolume(volume);
}
float SoundManagerVolumes::GetSfxVolume() const {
    return SoundManager::Instance ? SoundManager::Instance->GetSfxVolume() : 0.0f;
}
float SoundManagerVolumes::GetBgmVolume() const {
    return SoundManager::Instance ? SoundManager::Instance->GetBgmVolume() : 0.0f;
}

} // namespace Korvane
