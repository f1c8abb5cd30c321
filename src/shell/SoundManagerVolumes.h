// The option window's volumes, applied to the sound manager's mixer.
#pragma once
#include "save/IOptionTargets.h"

namespace Korvane {

class SoundManagerVolumes : public Save::ISoundVolumes {
public:
    void SetSfxVolume(float volume) override;
    void SetBgmVolume(float volume) override;
    float GetSfxVolume() const override;
    float GetBgmVolume() const override;
};

} // namespace Korvane
