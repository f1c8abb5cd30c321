// The rewarded-video service: a placement is shown when ready and answers with one result. The
// game's own service is an in-game sponsor screen (SponsorScreen); tests script the answers.
#pragma once
#include <string>

#include "engine/Event.h"

namespace Engine {

enum class RewardedVideoResult { Finished, Skipped, Failed };

class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    virtual bool IsReady(const std::string& placement) const = 0;
    // Starts the placement; every call ends in exactly one OnFinished for it (Failed when it
    // cannot be shown).
    virtual void Show(const std::string& placement) = 0;

    Event<std::string> OnReady;                            // (placement)
    Event<std::string, RewardedVideoResult> OnFinished;     // (placement, result)
};

// A short sponsor screen drawn by the game: ready after a load time, watched for `watchTime`
// seconds (Finished), or closed early by the player (Skipped).
class SponsorScreen : public IRewardedVideo {
public:
    float loadTime = 0.5f;
    float watchTime = 5.0f;

    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement) override;
    // The player closes the screen before its end.
    void Close();
    void Step(float dt);

    bool IsShowing() const { return !_showing.empty(); }
    float Remaining() const { return watchTime - _watched; }

private:
    float _loaded = 0.0f;
    bool _announced = false;
    std::string _showing;
    float _watched = 0.0f;
};

} // namespace Engine
