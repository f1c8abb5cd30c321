// Opens and closes every window by its class name: unique ids per name, one-copy windows, the
// open and close events, the back key walked from the topmost window down, and the exit
// question when no window takes the key.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/TypeName.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ViewCamera.h"
#include "framework/StaticInstance.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/WindowLayoutNeeds.h"

namespace Nuvio {

class LayoutErrorUI;

class MenuFocus;

class UIManager : public StaticInstance<UIManager> {
public:
    using WindowFactory = std::function<std::unique_ptr<BaseUI>()>;

    UIManager();
    ~UIManager() override;

    // The "System/UIManager" object: the manager with its canvas and UI root.
    static UIManager* Load(Engine::SceneObject* parent = nullptr);

    float UnitPerPixel = 1.0f;
    float PixelPerUnit = 1.0f;
    Engine::Canvas* canvas = nullptr;
    Engine::Widget* uiRoot = nullptr;
    MenuFocus* menuFocus = nullptr; // the keyboard's walk over the top window's buttons
    Engine::Event<const std::string&> OnUIOpen;
    Engine::Event<const std::string&> OnUIClose;
    std::function<void()> CallExitGameUI;

    // Which class a window name is built as; ShowUI<T> registers T itself.
    template <typename T>
    static void RegisterWindow() {
        RegisterWindow(Engine::TypeName<T>(), [] { return std::make_unique<T>(); });
        if constexpr (requires { T::LayoutWidgets; })
            WindowLayoutNeeds::Declare(Engine::TypeName<T>(), {std::begin(T::LayoutWidgets), std::end(T::LayoutWidgets)});
    }
    static void RegisterWindow(const std::string& name, WindowFactory factory);

    template <typename T>
    T* ShowUI(UIData::Callback openStart = {}, UIData::Callback openEnd = {}, UIData::Callback closeStart = {},
              UIData::Callback closeEnd = {}) {
        RegisterWindow<T>();
        auto data = std::make_unique<UIData>();
        data->assetName = Engine::TypeName<T>();
        data->callBackOpenStart = std::move(openStart);
        data->callBackOpenEnd = std::move(openEnd);
        data->callBackCloseStart = std::move(closeStart);
        data->callBackCloseEnd = std::move(closeEnd);
        return dynamic_cast<T*>(ShowUI(std::move(data)));
    }
    // Opens a window; nullptr when its layout could not be loaded (the call stops there, and the
    // layout error screen names the file and offers to quit).
    BaseUI* ShowUI(std::unique_ptr<UIData> ui_data);
    // The layout error screen, opened (or told one more file) for a layout that cannot be read.
    LayoutErrorUI* ShowLayoutError(const std::string& file);

    template <typename T>
    T* GetUI() const {
        return dynamic_cast<T*>(GetActivatedUI(Engine::TypeName<T>()));
    }
    BaseUI* GetActivatedUI(const std::string& name) const;

    template <typename T>
    void CloseUI() {
        if (BaseUI* ui = GetActivatedUI(Engine::TypeName<T>())) CloseUI(ui);
    }
    void CloseUI(BaseUI* window);

    void _UpdateUI(BaseUI* ui_base, UIData* ui_data);

    void SetUICamera(const Engine::ViewCamera* camera);
    const Engine::ViewCamera* UICamera() const { return _camera; }
    Engine::Vector2 WorldPositionToScreenPoint(Engine::Vector2 worldPosition) const;

    // Windows of a name in registration order (tests, tools).
    std::vector<BaseUI*> Windows(const std::string& name) const;
    size_t MappedNameCount() const { return _instanceMap.size(); }

    // Drops a window that is being destroyed without having been closed.
    void Forget(BaseUI* window);

    // Answers the back key: the frame's check, callable directly.
    void HandleBackKey();
    void Update() override;

private:
    BaseUI* CreateInstance(std::unique_ptr<UIData> ui_data);
    static std::map<std::string, WindowFactory>& Factories();

    using Copies = std::vector<std::pair<int, BaseUI*>>;
    std::map<std::string, Copies> _instanceMap;
    const Engine::ViewCamera* _camera = nullptr;
};

} // namespace Nuvio
