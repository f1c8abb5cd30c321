// The option window's language and text size, kept by the localization layer.
#pragma once
#include "save/IOptionTargets.h"

namespace Korvane {

class LocalizationSettings : public Save::ILanguageSettings {
public:
    std::vector<std::string> Languages() const override;
    std::string CurrentLanguage() const override;
    void SetCurrentLanguage(const std::string& language) override;
    bool LargeText() const override;
    void SetLargeText(bool large) override;
    void LocalizeAll() override;
};

} // namespace Korvane
