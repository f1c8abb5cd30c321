// The look of one block kind: pictures, break and power-up effects, colour and trails (asset paths).
#pragma once
#include <string>

#include "data/ColorValue.h"
#include "engine/FieldList.h"

namespace Korvane {

// Holds the look of a block kind as asset paths and one colour, with the list that ties them to
// named fields. The paths are plain strings that start empty; nothing here loads the assets or
// checks that they exist.
struct PuzzleBlockImageInfo {
    std::string image;
    std::string imagePowerUp;
    std::string breakEffect;
    std::string breakEffectPower;
    std::string powerUpEffect;
    ColorValue color;
    std::string trail;
    std::string trailPower;

    static const Engine::FieldList<PuzzleBlockImageInfo>& Fields() {
        using R = PuzzleBlockImageInfo;
        // R shortens the member pointers; the chain is evaluated once, on the first call, and its
        // result is kept for the rest of the run.
        static const auto list = Engine::FieldList<R>()
                                     .Add("image", &R::image)
                                     .Add("imagePowerUp", &R::imagePowerUp)
                                     .Add("breakEffect", &R::breakEffect)
                                     .Add("breakEffectPower", &R::breakEffectPower)
                                     .Add("powerUpEffect", &R::powerUpEffect)
                                     .Add("color", &R::color)
                                     .Add("trail", &R::trail)
                                     .Add("trailPower", &R::trailPower);
        return list;
    }
};

} // namespace Korvane
