// An invisible widget that only catches touches (a full-screen drag surface, a hit area).
#pragma once
#include "engine/ui/Widget.h"

namespace Nuvio {

class NoDrawGraphic : public Engine::Widget {
public:
    explicit NoDrawGraphic(std::string name = "NoDrawGraphic") : Engine::Widget(std::move(name)) {
        raycastTarget = true;
    }
};

} // namespace Nuvio
