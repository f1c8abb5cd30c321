// The list windows of the game services (the achievements, the leaderboards): a title, rows built
// from one template (name, description, state) and a close button. Without a sign-in the list
// says so instead of showing nothing.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/BaseUI.h"

namespace Korvane {

class ServiceListUI : public Nuvio::BaseUI {
public:
    struct Row {
        std::string name, desc, state;
        bool done = false;
    };
    using Nuvio::BaseUI::BaseUI;
    static constexpr std::string_view LayoutWidgets[] = {"serviceTitle", "ServiceCloseButton", "serviceList", "serviceEmpty",
                                                         "ServiceRow", "textName", "textDesc", "textState", "doneMark"};

    void OnLayoutLoaded() override;
    void OnOpenStart() override;
    bool OnBackButton() override;
    int RowCount() const { return _rows; }

protected:
    virtual std::string TitleKey() const = 0;
    virtual std::vector<Row> Rows() const = 0;

private:
    int _rows = 0;
};

} // namespace Korvane
