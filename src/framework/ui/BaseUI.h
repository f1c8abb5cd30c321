// Base of every window: built from its layout asset, opened and closed over at least one frame
// (so subclasses can play transitions), answering the back key when it chooses to.
#pragma once
#include <climits>
#include <map>
#include <memory>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutPlan.h"
#include "framework/ui/UIData.h"

namespace Nuvio {

class BaseUI : public Engine::Canvas {
public:
    static constexpr int UnassignedID = INT_MIN;

    explicit BaseUI(std::string name = "BaseUI");

    bool onlyOne = false;

    bool IsActivated() const { return !_nowClosing; }
    bool IsOpening() const { return _nowOpening; }
    bool IsShowing() const { return ActiveSelf(); }
    UIData* BaseData() const { return _uiBaseData.get(); }
    int UniqueID() const { return _uniqueID; }
    // The window's name: its class name from the UIData, or the object's name once that is gone.
    std::string WindowName() const;

    virtual void InitUI(int unique_id, std::unique_ptr<UIData> ui_data);
    virtual void OnUpdateUI(UIData* /*update_data*/) {}
    virtual void OnOpenStart();
    virtual void OnOpenEnd();
    virtual void OnCloseStart();
    virtual void OnCloseEnd();
    virtual void Show(bool show) { SetActive(show); }
    virtual bool OnBackButton() { return false; }
    // False for a window that plays with the direction and confirm keys itself (over the board):
    // then they do not walk its buttons.
    virtual bool TakesMenuKeys() const { return true; }
    // Called once the layout's widgets exist, before InitUI: find them by name here.
    virtual void OnLayoutLoaded() {}

    void Close();

    // A new copy of a widget of this window's layout (a row template), built under `parent`
    // and shown; nullptr, logged, when the layout has no widget of that name.
    Engine::Widget* InstantiateTemplate(std::string_view templateName, Engine::Widget* parent);
    // The layout the window was built from (kept for its templates).
    void KeepLayout(std::shared_ptr<const Engine::LayoutPlan> layout) {
        _layout = std::move(layout);
        _templates.clear();
    }
    void KeepLayout(std::shared_ptr<const nlohmann::json> layout);

    void LoadLayout(const nlohmann::json& node, Engine::LayoutContext& context) override;

protected:
    void OnDestroy() override;

    std::unique_ptr<UIData> _uiBaseData;
    int _uniqueID = UnassignedID;
    bool _nowOpening = false;
    bool _nowClosing = false;
    std::shared_ptr<const Engine::LayoutPlan> _layout;

private:
    // The template nodes found so far in _layout, by name (null: the layout has none of that
    // name). A list of rows makes a row at a time, and each search walked the whole document.
    std::map<std::string, const Engine::LayoutPlan::Node*, std::less<>> _templates;
    Engine::Routine OpenEndAtFrameEnd();
    Engine::Routine CloseEndAtFrameEnd();
};

} // namespace Nuvio
