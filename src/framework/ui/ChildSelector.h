// Shows exactly one of its children (button groups of a popup, backgrounds by level).
#pragma once
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/TypeName.h"
#include "engine/ui/Widget.h"

namespace Nuvio {

class ChildSelector : public Engine::Widget {
public:
    explicit ChildSelector(std::string name = "ChildSelector") : Engine::Widget(std::move(name)) {}

    int SelectedIndex = -1;

    // Activates child `index`, deactivates every other.
    void Select(int index);
    template <typename T>
    T* Select(int index) {
        Select(index);
        T* found = Find<T>(index);
        if (!found)
            Engine::Log::Error(Engine::TextFormat::Of("{0}에 {1}타입 Child가 없습니다.", Name(), Engine::TypeName<T>()));
        return found;
    }
    // The T of child `index`, without changing what is shown.
    template <typename T>
    T* Get(int index) {
        if (index < 0 || index >= static_cast<int>(ChildCount())) {
            Engine::Log::Error(Engine::TextFormat::Of("Get - {0}에 {1}번째 Child 인덱스가 없습니다.", Name(), index));
            return nullptr;
        }
        return Find<T>(index);
    }
    void ShowAll();
    void HideAll();

private:
    template <typename T>
    T* Find(int index) {
        if (index < 0 || index >= static_cast<int>(ChildCount())) return nullptr;
        auto* w = dynamic_cast<Engine::Widget*>(Child(static_cast<size_t>(index)));
        return w ? w->GetComponentInChildren<T>() : nullptr;
    }
};

} // namespace Nuvio
