// One button of the option window's language list, standing for one language.
#pragma once
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Korvane {

class LanguageButton : public Engine::Widget {
public:
    static constexpr const char* LayoutAsset = "UI/BaseUI/LanguageButton";

    LanguageButton() : Engine::Widget("LanguageButton") {}

    std::string textName; // the language it stands for
    Engine::Button* _button = nullptr;
    // Makes the language current (the option window's language change).
    std::function<void(const std::string& language)> onLanguageChange;

    bool Build();
    void SetLanguage(const std::string& lang);
    // Only a language other than the current one can be chosen.
    void Refresh(const std::string& currentLanguage);
    void OnClickLanguageChange();

    // The language's own name ("한국어", "English").
    static std::string DisplayName(const std::string& language);

private:
    Engine::Text* _label = nullptr;
};

} // namespace Korvane
