// A colour as tables store it: red, green, blue and alpha from 0 to 255.
#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/FieldList.h"
#include "engine/Renderer.h"

namespace Korvane {

struct ColorValue {
    int r = 255;
    int g = 255;
    int b = 255;
    int a = 255;

    Engine::Color ToColor() const {
        auto c = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
        return {c(r), c(g), c(b), c(a)};
    }

    static const Engine::FieldList<ColorValue>& Fields() {
        static const auto list = Engine::FieldList<ColorValue>()
                                     .Add("r", &ColorValue::r)
                                     .Add("g", &ColorValue::g)
                                     .Add("b", &ColorValue::b)
                                     .Add("a", &ColorValue::a);
        return list;
    }
};

} // namespace Korvane
