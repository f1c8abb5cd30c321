// Base of the two small item windows (information and sale): its frame's item section, closed
// by the dim around it, its close button and the back key.
#pragma once
#include <string>

#include "framework/ui/BaseUI.h"
#include "shell/inventory/ItemSellSection.h"

namespace Korvane {

class ItemSectionWindow : public Nuvio::BaseUI {
public:
    ItemSectionWindow(std::string name, std::string frameName)
        : Nuvio::BaseUI(name), _frameName(std::move(frameName)) {}

    void OnLayoutLoaded() override;
    bool OnBackButton() override;
    virtual void OnClickSellItem(int count) = 0;
    ItemSellSection& Section() { return _section; }

protected:
    ItemSellSection _section;

private:
    std::string _frameName;
};

} // namespace Korvane
