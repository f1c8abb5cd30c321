/*
 * Creates windows from a layout and a factory, attaches them under uiRoot and lists them in
 * _instanceMap by name, as pairs of id and pointer. Opening registers the window, then calls
 * OnOpenStart and raises OnUIOpen; closing unregisters it, then calls OnCloseStart and raises
 * OnUIClose. The tree owns the windows and the map only points at them, so a window has to leave
 * the map through CloseUI or Forget before it is gone. The order of uiRoot's children decides who
 * gets the back key first.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/ui/LayoutLoader.h"
#include "framework/scene/SceneController.h"
#include "framework/ui/LayoutErrorUI.h"
#include "framework/ui/MenuFocus.h"
#include "framework/ui/UIWidgetKinds.h"

namespace Nuvio {

UIManager::UIManager() : StaticInstance<UIManager>("UIManager") {
    UIWidgetKinds::Register();
    canvas = AddChild<Engine::Canvas>("UICanvas");
    canvas->renderLayer = "UI";
    uiRoot = canvas->AddChild<Engine::Widget>("UIRoot");
    uiRoot->Stretch();
    // Attached to the manager and not to uiRoot, so the walks over the windows do not meet it.
    menuFocus = AddChild<MenuFocus>(this);
    // The current scene's camera, when there is one already.
    if (SceneController::Instance && SceneController::Instance->currentScene &&
        SceneController::Instance->currentScene->mainCamera)
        SetUICamera(SceneController::Instance->currentScene->mainCamera.get());
}

UIManager::~UIManager() = default;

UIManager* UIManager::Load(Engine::SceneObject* parent) {
    return LoadInstance([] { return Engine::World::Instance().Create<UIManager>(); }, parent);
}

// The map is created on the first call, so a registration made during static initialisation finds
// it ready whatever the order.
std::map<std::string, UIManager::WindowFactory>& UIManager::Factories() {
    static std::map<std::string, WindowFactory> factories;
    return factories;
}

void UIManager::RegisterWindow(const std::string& name, WindowFactory factory) {
    // A later registration replaces the earlier one, so ShowUI<T> can register its class on every
    // call.
    Factories()[name] = std::move(factory);
}

BaseUI* UIManager::ShowUI(std::unique_ptr<UIData> ui_data) {
    if (!ui_data) return nullptr;
    // Copied, because ui_data is moved away before the name is needed for the event.
    const std::string name = ui_data->assetName;
    // An open one-copy window is closed and a new one built, not brought forward with its old
    // state.
    if (BaseUI* existing = GetActivatedUI(name); existing && existing->onlyOne) CloseUI(existing);
    BaseUI* window = CreateInstance(std::move(ui_data));
    if (!window) return nullptr;
    // The window is already in the map here, so code run by its opening can find it by name.
    window->OnOpenStart();
    OnUIOpen.Raise(name);
    return window;
}

BaseUI* UIManager::CreateInstance(std::unique_ptr<UIData> ui_data) {
    const std::string name = ui_data->assetName;
    // One above the largest id in use: copies 0 and 2 give 3. With no copy registered it starts at
    // 0 again, so an id is unique only among the registered copies of its name.
    int uniqueId = 0;
    if (auto it = _instanceMap.find(name); it != _instanceMap.end() && !it->second.empty()) {
        int largest = it->second.front().first;
        for (const auto& [id, ui] : it->second) largest = std::max(largest, id);
        uniqueId = largest + 1;
    }
    const std::string asset = "UI/BaseUI/" + name;
    // Loaded before any window is made, so a layout that fails leaves no half-built window under
    // uiRoot.
    std::shared_ptr<const Engine::LayoutPlan> layout = Engine::LayoutLoader::LoadPlan(asset);
    if (!layout) {
        Engine::Log::Error(Engine::TextFormat::Of("UI를 로드할 수 없습니다 : {0}", name));
        ShowLayoutError(asset + ".json");
        return nullptr;
    }
    auto factory = Factories().find(name);
    // A name nobody registered still opens, as a plain BaseUI with the layout's widgets but no
    // behaviour of its own.
    std::unique_ptr<BaseUI> made = factory != Factories().end() ? factory->second() : std::make_unique<BaseUI>();
    made->SetName(name);
    BaseUI* window = made.get();
    // The raw pointer is taken before this line because the move leaves made empty; from here on
    // the tree owns the window.
    uiRoot->AdoptChild(std::move(made));
    Engine::LayoutContext context{asset};
    Engine::LayoutLoader::BuildInto(layout->Root(), *window, context);
    // Handed over only after BuildInto has read the plan, since the move empties the local
    // pointer.
    window->KeepLayout(std::move(layout));
    // Runs once the widgets exist but before InitUI passes the id and the UIData, so an override
    // must not count on either.
    window->OnLayoutLoaded();
    window->InitUI(uniqueId, std::move(ui_data));

    // Fetched only now and not kept from the lookup above: the window's own hooks have run in
    // between and may have opened or closed others, which changes the map.
    Copies& copies = _instanceMap[name];
    if (std::any_of(copies.begin(), copies.end(), [&](const auto& c) { return c.first == uniqueId; }))
        Engine::Log::Error(
            Engine::TextFormat::Of("UIManager - 이미 존재하는 Unique ID 입니다. UI : {0}, ID : {1}", name, uniqueId));
    else
        copies.emplace_back(uniqueId, window);
    return window;
}

LayoutErrorUI* UIManager::ShowLayoutError(const std::string& file) {
    // One screen names every layout that failed; it is built in code, so it needs none itself.
    auto* screen = dynamic_cast<LayoutErrorUI*>(GetActivatedUI("LayoutErrorUI"));
    // Repeats the steps of CreateInstance and ShowUI without the layout load. Going through ShowUI
    // would ask for a layout of this screen, and a failure there would lead straight back here.
    if (!screen) {
        auto made = std::make_unique<LayoutErrorUI>();
        screen = made.get();
        uiRoot->AdoptChild(std::move(made));
        auto data = std::make_unique<UIData>();
        data->assetName = "LayoutErrorUI";
        screen->InitUI(0, std::move(data));
        _instanceMap["LayoutErrorUI"].emplace_back(0, screen);
        screen->OnOpenStart();
        OnUIOpen.Raise("LayoutErrorUI");
    }
    // Done after the opening, so a new screen and one already open take the file the same way.
    screen->AddFile(file);
    return screen;
}

BaseUI* UIManager::GetActivatedUI(const std::string& name) const {
    auto it = _instanceMap.find(name);
    if (it == _instanceMap.end()) return nullptr;
    // Copies are held in registration order, so with several activated the oldest is returned.
    for (const auto& [id, ui] : it->second)
        if (ui->IsActivated()) return ui;
    return nullptr;
}

// Unlike GetActivatedUI, this also returns copies that are not activated.
std::vector<BaseUI*> UIManager::Windows(const std::string& name) const {
    std::vector<BaseUI*> out;
    if (auto it = _instanceMap.find(name); it != _instanceMap.end())
        for (const auto& [id, ui] : it->second) out.push_back(ui);
    return out;
}

void UIManager::CloseUI(BaseUI* window) {
    if (!window) return;
    // Name and id are read up front, because the name is still needed for the map and the event
    // after OnCloseStart, when the window should no longer be relied on.
    const std::string name = window->WindowName();
    const int id = window->UniqueID();
    auto it = _instanceMap.find(name);
    if (it == _instanceMap.end()) {
        Engine::Log::Error(Engine::TextFormat::Of("UIManager - 잘못된 UI 입니다. UI : {0}, ID : {1}", name, id));
        return;
    }
    Copies& copies = it->second;
    auto copy = std::find_if(copies.begin(), copies.end(), [&](const auto& c) { return c.first == id; });
    // Both id and pointer must match, so another window that holds the same id is not removed in
    // its place.
    if (copy != copies.end() && copy->second == window) {
        copies.erase(copy); // unregistered first: a close callback may open the next copy
        window->OnCloseStart();
    } else {
        Engine::Log::Error(Engine::TextFormat::Of("UIManager - 잘못된 UniqueID 입니다. UI : {0}, ID : {1}", name, id));
    }
    it = _instanceMap.find(name); // callbacks may have changed the map
    // A name with no copies left is dropped, which keeps MappedNameCount to names that have a
    // registered window.
    if (it != _instanceMap.end() && it->second.empty()) _instanceMap.erase(it);
    OnUIClose.Raise(name);
}

// Compares pointers only and calls nothing on the window, which is being destroyed; no close
// callback or OnUIClose follows. Taking the iterator from erase keeps the loop valid when a name
// is dropped.
void UIManager::Forget(BaseUI* window) {
    for (auto it = _instanceMap.begin(); it != _instanceMap.end();) {
        auto& copies = it->second;
        copies.erase(std::remove_if(copies.begin(), copies.end(), [&](const auto& c) { return c.second == window; }),
                     copies.end());
        it = copies.empty() ? _instanceMap.erase(it) : std::next(it);
    }
}

void UIManager::_UpdateUI(BaseUI* ui_base, UIData* ui_data) {
    if (!ui_base) return;
    ui_base->SetActive(true);
    ui_base->OnUpdateUI(ui_data);
}

void UIManager::SetUICamera(const Engine::ViewCamera* camera) {
    _camera = camera;
    // Without a camera the two ratios keep their last values.
    if (!camera) return;
    const Engine::Vector2 a = camera->ScreenToWorldPoint({0, 0});
    const Engine::Vector2 b = camera->ScreenToWorldPoint({1, 0});
    // The world distance between two neighbouring screen pixels: if they lie 0.01 apart,
    // PixelPerUnit becomes 100. A distance of zero gives 1 instead of a division by zero.
    UnitPerPixel = Engine::Vector2::Distance(a, b);
    PixelPerUnit = UnitPerPixel > 0.0f ? 1.0f / UnitPerPixel : 1.0f;
}

Engine::Vector2 UIManager::WorldPositionToScreenPoint(Engine::Vector2 worldPosition) const {
    // With no camera set, the position comes back unchanged.
    if (!_camera) return worldPosition;
    return _camera->WorldToScreenPoint(worldPosition);
}

// The last child is asked first, and the first window to return true ends the walk. The exit
// question comes only when all have declined and a handler is set.
void UIManager::HandleBackKey() {
    for (size_t i = uiRoot->ChildCount(); i-- > 0;) {
        // OnBackButton may remove children even when it returns false, so the index is checked
        // against the current count before it is used.
        if (i >= uiRoot->ChildCount()) continue; // a window closed by the walk
        auto* window = dynamic_cast<BaseUI*>(uiRoot->Child(i));
        if (window && !window->IsDestroyPending() && window->OnBackButton()) return;
    }
    if (CallExitGameUI) CallExitGameUI();
}

void UIManager::Update() {
    if (Engine::Input::Instance().BackKeyReleased()) HandleBackKey();
}

} // namespace Nuvio
