// The cloud routines' view of the platform's game services.
#pragma once
#include "save/IGameServiceStatus.h"

namespace Korvane {

class GameServiceStatus : public Save::IGameServiceStatus {
public:
    bool IsAvailable() const override;
    bool IsSignedIn() const override;
};

} // namespace Korvane
