/*
 * Turns a progress value into an eased one, and a written name into the curve to use. Only the In
 * shape of a family has a formula; Evaluate works out family and variant from the enum's number,
 * then mirrors or halves that formula for Out and InOut. Evaluate therefore rests on the order of
 * the enum's members, while FromName goes by its own table.
 */
#include "engine/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

namespace Engine {
namespace {

constexpr float Pi = 3.14159265358979f;

// Four parabolas of equal steepness, each shifted to meet the next at 1. As n is d squared, the
// first reaches 1 at t = 1/d; the second starts there with 7.5625 * (0.5 / 2.75)^2 + 0.75 = 0.25 +
// 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In-curves; Out and InOut are built from them.
float In(Ease family, float t) {
    switch (family) {
    case Ease::InSine: return 1.0f - std::cos(t * Pi * 0.5f);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    // The power alone would give 2^-10 at t = 0, a small jump at the start, hence the separate
    // case.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::InCirc: return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Ease::InBack: { constexpr float c = 1.70158f; return (c + 1.0f) * t * t * t - c * t * t; }
    case Ease::InElastic:
        if (t <= 0.0f || t >= 1.0f) return t;
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * Pi / 3.0f));
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    default: return t;
    }
}

} // namespace

float EaseCurve::Evaluate(Ease ease, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    if (t >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return t;
    // Holds only while the enum has Linear first, then In, Out, InOut for each family: OutCirc is
    // 17, so index 16 gives family 1 + 5 * 3 = 16 (InCirc), and 16 % 3 = 1 picks the Out case.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Ease>(1 + (index / 3) * 3); // the In member of the triple
    switch (index % 3) {
    case 0: return In(family, t);
    case 1: return 1.0f - In(family, 1.0f - t);
    default:
        // Two half-size copies that meet at 0.5: InOutQuad gives 0.125 at t = 0.25 and 0.875 at t
        // = 0.75.
        return t < 0.5f ? In(family, t * 2.0f) * 0.5f : 1.0f - In(family, (1.0f - t) * 2.0f) * 0.5f;
    }
}

std::optional<Ease> EaseCurve::FromName(std::string_view name) {
    std::string key;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) key.push_back(static_cast<char>(std::tolower(c)));
    // Long spellings of the families ("OutCircular", "InOutSinusoidal").
    static const std::array<std::pair<std::string_view, std::string_view>, 4> longNames = {
        {{"circular", "circ"}, {"sinusoidal", "sine"}, {"quadratic", "quad"}, {"exponential", "expo"}}};
    // The direction comes first in a name, so only its end is replaced: "outcircular" becomes
    // "outcirc".
    for (const auto& [longName, shortName] : longNames)
        if (key.ends_with(longName)) key = key.substr(0, key.size() - longName.size()) + std::string(shortName);
    static const std::array<std::pair<const char*, Ease>, 28> names = {{
        {"linear", Ease::Linear},       {"insine", Ease::InSine},         {"outsine", Ease::OutSine},
        {"inoutsine", Ease::InOutSine}, {"inquad", Ease::InQuad},         {"outquad", Ease::OutQuad},
        {"inoutquad", Ease::InOutQuad}, {"incubic", Ease::InCubic},       {"outcubic", Ease::OutCubic},
        {"inoutcubic", Ease::InOutCubic}, {"inquart", Ease::InQuart},     {"outquart", Ease::OutQuart},
        {"inoutquart", Ease::InOutQuart}, {"inexpo", Ease::InExpo},       {"outexpo", Ease::OutExpo},
        {"inoutexpo", Ease::InOutExpo}, {"incirc", Ease::InCirc},         {"outcirc", Ease::OutCirc},
        {"inoutcirc", Ease::InOutCirc}, {"inback", Ease::InBack},         {"outback", Ease::OutBack},
        {"inoutback", Ease::InOutBack}, {"inelastic", Ease::InElastic},   {"outelastic", Ease::OutElastic},
        {"inoutelastic", Ease::InOutElastic}, {"inbounce", Ease::InBounce}, {"outbounce", Ease::OutBounce},
        {"inoutbounce", Ease::InOutBounce},
    }};
    for (const auto& [n, e] : names)
        if (key == n) return e;
    return std::nullopt;
}

} // namespace Engine
