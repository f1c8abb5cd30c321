// Base of every window: built from its layout asset, opened and closed over at least one frame
// (so subclasses can play transitions), answering the back key when it chooses to.
#pragma once
#include <climits>
#include <memory>

#include "engine/ui/Canvas.h"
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
    // Called once the layout's widgets exist, before InitUI: find them by name here.
    virtual void OnLayoutLoaded() {}

    void Close();

    void LoadLayout(const nlohmann::json& node, Engine::LayoutContext& context) override;

protected:
    void OnDestroy() override;

    std::unique_ptr<UIData> _uiBaseData;
    int _uniqueID = UnassignedID;
    bool _nowOpening = false;
    bool _nowClosing = false;

private:
    Engine::Routine OpenEndAtFrameEnd();
    Engine::Routine CloseEndAtFrameEnd();
};

} // namespace Nuvio
