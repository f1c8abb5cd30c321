// A colour as tables store it: [r, g, b] or [r, g, b, a], each part from 0 to 1.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/FieldCodec.h"
#include "engine/Renderer.h"

namespace Korvane {

struct ColorValue {
    // Opaque white until set.
    float r = 1, g = 1, b = 1, a = 1;

    // Clamps before scaling, so the cast to eight bits cannot wrap: 1.2 gives 255, and 0.5 gives
    // 127.5, rounded to 128.
    Engine::Color ToColor() const {
        auto c = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        return {c(r), c(g), c(b), c(a)};
    }
};

} // namespace Korvane

template <>
struct Engine::FieldCodec<Korvane::ColorValue> {
    static constexpr bool fromText = false;
    // Writes four parts even when the colour was read from three.
    static void ToJson(const Korvane::ColorValue& v, Json& out) { out = Json::array({v.r, v.g, v.b, v.a}); }
    // Both checks come before the assignment, so a failed read leaves out untouched.
    static bool FromJson(const Json& in, Korvane::ColorValue& out, std::string& error) {
        if (!in.is_array() || in.size() < 3 || in.size() > 4) {
            error = "expected a colour [r, g, b] or [r, g, b, a]";
            return false;
        }
        for (const Json& part : in)
            if (!part.is_number()) {
                error = "a colour's parts are numbers from 0 to 1";
                return false;
            }
        // Three parts mean an opaque colour: alpha becomes 1.
        out = {in[0].get<float>(), in[1].get<float>(), in[2].get<float>(), in.size() == 4 ? in[3].get<float>() : 1.0f};
        return true;
    }
};
