// The usual ease curves of moves, scales and fades, by enum and by name.
#pragma once
#include <optional>
#include <string_view>

namespace Engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

class EaseCurve {
public:
    // Eased progress for t in [0,1] (clamped); 0 maps to 0 and 1 to 1 for every curve.
    static float Evaluate(Ease ease, float t);
    // "OutCirc", "outCirc", "out-circ", "OutCircular" ...; nullopt for "none" and unknown names.
    static std::optional<Ease> FromName(std::string_view name);
};

} // namespace Engine
