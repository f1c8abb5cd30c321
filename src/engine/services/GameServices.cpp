#include "engine/services/GameServices.h"

#include "engine/MainThreadQueue.h"

namespace Engine {

GameServices& GameServices::Instance() {
    static GameServices services;
    return services;
}

void GameServices::SignIn(std::function<void(bool, const std::string&)> answer) {
    MainThreadQueue::Post([this, answer = std::move(answer)] {
        if (available && signInSucceeds) {
            _signedIn = true;
            answer(true, {});
        } else {
            answer(false, available ? signInError : std::string("game services unavailable"));
        }
    });
}

std::string GameServices::LocalUserDescription() const {
    return "[" + userName + "] local, signed in: " + (_signedIn ? "yes" : "no");
}

void GameServices::Reset() { *this = GameServices{}; }

} // namespace Engine
