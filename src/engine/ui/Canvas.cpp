#include "engine/ui/Canvas.h"

#include "engine/ui/UIEventSystem.h"

namespace Engine {

Canvas::Canvas(std::string name) : Widget(std::move(name)) {
    Stretch();
    UIEventSystem::Instance().Attach();
}

} // namespace Engine
