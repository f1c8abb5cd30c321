// The audio mixer: named float parameters (attenuations in decibels, "SFXVolume", "BGMVolume")
// that the sources of each group follow.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Event.h"

namespace Nuvio {

class AudioMixer {
public:
    static constexpr const char* Param_SFX = "SFXVolume";
    static constexpr const char* Param_BGM = "BGMVolume";

    // Only exposed parameters can be set or read; the game's mixer exposes the two volumes.
    void Expose(std::string name, float value = 0.0f);
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Linear gain of a parameter (1 when it is not exposed).
    float Gain(std::string_view name) const;
    static float DecibelToLinear(float decibels);

    Engine::Event<> onChanged;

private:
    std::vector<std::pair<std::string, float>> _params;
};

} // namespace Nuvio
