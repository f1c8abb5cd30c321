// What the option window changes outside the store: the sound mixer and the localization layer.
#pragma once
#include <string>
#include <vector>

namespace Korvane::Save {

class ISoundVolumes {
public:
    virtual ~ISoundVolumes() = default;
    // Decibels; at -40 or below the channel is switched off.
    virtual void SetSfxVolume(float volume) = 0;
    virtual void SetBgmVolume(float volume) = 0;
    virtual float GetSfxVolume() const = 0;
    virtual float GetBgmVolume() const = 0;
};

class ILanguageSettings {
public:
    virtual ~ILanguageSettings() = default;
    virtual std::vector<std::string> Languages() const = 0; // of the first language source
    virtual std::string CurrentLanguage() const = 0;
    virtual void SetCurrentLanguage(const std::string& language) = 0; // stored by the layer itself
    virtual bool LargeText() const = 0;
    virtual void SetLargeText(bool large) = 0;
    virtual void LocalizeAll() = 0;
};

} // namespace Korvane::Save
