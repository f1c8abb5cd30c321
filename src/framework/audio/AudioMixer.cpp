/*
 * Stores named decibel values in a list searched by name and turns them into linear gains.
 */
#include "framework/audio/AudioMixer.h"

#include <cmath>

namespace Nuvio {

void AudioMixer::Expose(std::string name, float value) {
    for (auto& [n, v] : _params)
        if (n == name) {
            v = value;
            return;
        }
    _params.emplace_back(std::move(name), value);
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    for (auto& [n, v] : _params)
        if (n == name) {
            // Setting an equal value raises no event, so listeners refresh only on a real change.
            if (v != value) {
                v = value;
                onChanged.Raise();
            }
            return true;
        }
    return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    for (const auto& [n, v] : _params)
        if (n == name) {
            value = v;
            return true;
        }
    return false;
}

float AudioMixer::DecibelToLinear(float decibels) {
    // At -80 the formula would still give 0.0001, so this cuts to full silence. Above it, -20
    // gives 0.1 and 0 gives 1.
    if (decibels <= -80.0f) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::Gain(std::string_view name) const {
    float db = 0.0f;
    return GetFloat(name, db) ? DecibelToLinear(db) : 1.0f;
}

} // namespace Nuvio
