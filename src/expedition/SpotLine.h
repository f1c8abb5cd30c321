// A drawn connection between two area spots; adding it makes its end a successor of its start.
#pragma once

namespace Korvane {

class AreaSpot;

class SpotLine {
public:
    SpotLine(AreaSpot* start, AreaSpot* end) : StartSpot(start), EndSpot(end) {}
    AreaSpot* StartSpot;
    AreaSpot* EndSpot;
};

} // namespace Korvane
