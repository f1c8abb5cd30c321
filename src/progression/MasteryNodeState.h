// How a node of the mastery tree is drawn: not yet open, open to learn, learned, or at its top.
#pragma once

namespace Korvane {

enum class MasteryNodeState : int { Locked = 0, Available = 1, Learned = 2, Maxed = 3 };

} // namespace Korvane
