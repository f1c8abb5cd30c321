// A spot's boss: an enemy like any other, drawn larger and menacing.
#pragma once
#include "battle/EnemyBase.h"

namespace Korvane {

class EnemyBoss : public EnemyBase {};

} // namespace Korvane
