// One button of the option window's language list, a copy of the window's template, standing
// for one language.
#pragma once
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Korvane {

class LanguageButton {
public:
    static constexpr const char* TemplateName = "LanguageButton";

    Engine::Widget* root = nullptr;
    std::string textName; // the language it stands for
    Engine::Button* _button = nullptr;

    // Finds the button's widgets; false when the template lacks them.
    bool Bind(Engine::Widget* copy);
    // The language, and what pressing the button does (a copy: the button may outlive this).
    void SetLanguage(const std::string& lang, std::function<void()> onClickLanguageChange);
    // Only a language other than the current one can be chosen.
    void Refresh(const std::string& currentLanguage);

    // The language's own name ("한국어", "English").
    static std::string DisplayName(const std::string& language);

private:
    Engine::Text* _label = nullptr;
};

} // namespace Korvane
