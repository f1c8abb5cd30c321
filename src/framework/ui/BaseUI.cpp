/*
 * Carries a window from its setup to its destruction. InitUI takes over the UIData and fits the
 * window to its parent; opening and closing then each run a start method, wait for the end of the
 * frame and run the matching end method. Callbacks from the UIData are called at each of the four
 * points. Separately, the kept layout serves as a source of templates for building further widgets
 * while the window lives.
 */
#include "framework/ui/BaseUI.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/ui/LayoutContext.h"
#include "engine/ui/LayoutLoader.h"
#include "framework/ui/UIManager.h"

namespace Nuvio {

BaseUI::BaseUI(std::string name) : Engine::Canvas(std::move(name)) {}

std::string BaseUI::WindowName() const { return _uiBaseData ? _uiBaseData->assetName : Name(); }

void BaseUI::InitUI(int unique_id, std::unique_ptr<UIData> ui_data) {
    _uniqueID = unique_id;
    _uiBaseData = std::move(ui_data);
    // The parent comes first, since the placement below is relative to it. Without a parentPos the
    // window stays where it is.
    if (_uiBaseData && _uiBaseData->parentPos) SetParent(_uiBaseData->parentPos);
    // Stretched over its parent.
    SetAnchors({0, 0}, {1, 1});
    pivot = {0.5f, 0.5f};
    localScale = {1, 1};
    localRotation = 0;
    sizeDelta = {0, 0};
    localPosition = {0, 0};
}

Engine::Routine BaseUI::OpenEndAtFrameEnd() {
    co_await Engine::EndOfFrame();
    OnOpenEnd();
}

Engine::Routine BaseUI::CloseEndAtFrameEnd() {
    co_await Engine::EndOfFrame();
    OnCloseEnd();
}

void BaseUI::OnOpenStart() {
    _nowOpening = true;
    if (_uiBaseData && _uiBaseData->callBackOpenStart) _uiBaseData->callBackOpenStart(this);
    StartRoutine(OpenEndAtFrameEnd());
}

void BaseUI::OnOpenEnd() {
    // The callback runs before the flag is cleared, so IsOpening still answers true inside it.
    if (_uiBaseData && _uiBaseData->callBackOpenEnd) _uiBaseData->callBackOpenEnd(this);
    _nowOpening = false;
}

void BaseUI::OnCloseStart() {
    _nowClosing = true;
    acceptsInput = false; // a closing window (its transition may take a while) takes no touches
    if (_uiBaseData && _uiBaseData->callBackCloseStart) _uiBaseData->callBackCloseStart(this);
    // A hidden window does not wait for the end of the frame: it finishes closing inside this
    // call.
    if (!ActiveInHierarchy()) OnCloseEnd();
    else StartRoutine(CloseEndAtFrameEnd());
}

void BaseUI::OnCloseEnd() {
    if (_uiBaseData && _uiBaseData->callBackCloseEnd) _uiBaseData->callBackCloseEnd(this);
    _nowClosing = false;
    // The code below still uses the members, so it relies on Destroy leaving this object alive
    // until the method returns.
    Destroy();
    if (_uiBaseData) {
        _uiBaseData->parentPos = nullptr;
        _uiBaseData->callBackOpenStart = _uiBaseData->callBackOpenEnd = nullptr;
        _uiBaseData->callBackCloseStart = _uiBaseData->callBackCloseEnd = nullptr;
        _uiBaseData.reset();
    }
}

void BaseUI::OnDestroy() {
    // A window destroyed with its parent (not closed) must not stay in the manager's map.
    if (UIManager::Instance) UIManager::Instance->Forget(this);
}

void BaseUI::Close() {
    if (UIManager::Instance) UIManager::Instance->CloseUI(this);
}

void BaseUI::KeepLayout(std::shared_ptr<const nlohmann::json> layout) {
    // Passes on to the overload that takes a plan, which also empties _templates; the nodes found
    // there belong to the previous layout.
    KeepLayout(layout ? std::make_shared<const Engine::LayoutPlan>(std::move(layout)) : nullptr);
}

Engine::Widget* BaseUI::InstantiateTemplate(std::string_view templateName, Engine::Widget* parent) {
    const Engine::LayoutPlan::Node* node = nullptr;
    if (_layout) {
        auto known = _templates.find(templateName);
        // A failed search is stored as null too, so each name is looked up in the document once
        // per layout.
        if (known == _templates.end())
            known = _templates.emplace(std::string(templateName), _layout->FindNamed(templateName)).first;
        node = known->second;
    }
    if (!node || !parent) {
        Engine::Log::Error("UI " + WindowName() + " has no template named " + std::string(templateName));
        return nullptr;
    }
    Engine::LayoutContext context{"UI/BaseUI/" + WindowName()};
    Engine::Widget* copy = Engine::LayoutLoader::BuildWidget(*node, *parent, context);
    // A template may be switched off in the layout so that it does not show itself; the copy has
    // to be switched on.
    if (copy) copy->SetActive(true);
    return copy;
}

void BaseUI::LoadLayout(const nlohmann::json& node, Engine::LayoutContext& cx) {
    Engine::Canvas::LoadLayout(node, cx);
    // The current value is the default, so a layout without the key keeps what the constructor or
    // subclass set.
    onlyOne = cx.Bool(node, "onlyOne", onlyOne);
}

} // namespace Nuvio
