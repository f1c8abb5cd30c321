// The platform's game services as seen by the game: availability, the local user's sign-in,
// and (later) achievements and leaderboards. Played locally; tests script the answers.
#pragma once
#include <functional>
#include <string>

namespace Engine {

class GameServices {
public:
    static GameServices& Instance();

    bool IsAvailable() const { return available; }
    bool IsSignedIn() const { return _signedIn; }
    // Answers on the next frame: (true, "") or (false, error text).
    void SignIn(std::function<void(bool, const std::string&)> answer);
    std::string LocalUserDescription() const;

    // Scripted answers; the defaults are a working local service.
    bool available = true;
    bool signInSucceeds = true;
    std::string signInError = "sign-in cancelled";
    std::string userName = "Player";

    void Reset();
    void SetSignedIn(bool signedIn) { _signedIn = signedIn; }

private:
    bool _signedIn = false;
};

} // namespace Engine
