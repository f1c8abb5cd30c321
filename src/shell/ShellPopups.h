// The save and option logic's popups, shown as the shared PopupUI with localized texts.
#pragma once
#include "save/IPopupPresenter.h"

namespace Korvane {

class ShellPopups : public Save::IPopupPresenter {
public:
    void ShowOk(const std::string& key, const std::vector<std::string>& args = {}) override;
    void ShowYesNo(const std::string& key, const std::vector<std::string>& args,
                   std::function<void(bool yes)> answer) override;

    // The localization of `key` formatted with `args`.
    static std::string Text(const std::string& key, const std::vector<std::string>& args = {});
};

} // namespace Korvane
