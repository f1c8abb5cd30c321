// Whether the platform's game services can be used and the player is signed in.
#pragma once

namespace Korvane::Save {

class IGameServiceStatus {
public:
    virtual ~IGameServiceStatus() = default;
    virtual bool IsAvailable() const = 0;
    virtual bool IsSignedIn() const = 0;
};

} // namespace Korvane::Save
