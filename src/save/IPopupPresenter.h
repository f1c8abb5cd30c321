// What the save and option logic needs of the popups; the UI layer implements it.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Korvane::Save {

class IPopupPresenter {
public:
    virtual ~IPopupPresenter() = default;
    // An OK popup whose text is the localization of `key`, formatted with `args` ({0}, {1}...).
    virtual void ShowOk(const std::string& key, const std::vector<std::string>& args = {}) = 0;
    // A Yes/No popup, likewise; `answer` receives true for Yes.
    virtual void ShowYesNo(const std::string& key, const std::vector<std::string>& args,
                           std::function<void(bool yes)> answer) = 0;
};

} // namespace Korvane::Save
