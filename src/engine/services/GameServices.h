// The platform's game services as seen by the game: availability, the local user's sign-in,
// achievements and leaderboards. Played locally: the achievements and the best scores live in
// the preference store (the same store as the profiles), so they outlast a run; tests script the
// answers.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class GameServices {
public:
    static GameServices& Instance();

    bool IsAvailable() const { return available; }
    bool IsSignedIn() const { return _signedIn; }
    // Answers on the next frame: (true, "") or (false, error text).
    void SignIn(std::function<void(bool, const std::string&)> answer);
    std::string LocalUserDescription() const;

    struct Achievement {
        std::string id;
        double percentCompleted = 0.0;
    };
    struct Score {
        std::string board;
        long long value = 0;
    };
    using Answer = std::function<void(bool, const std::string&)>;
    static constexpr const char* Prefs_Achievements = "GameServices_Achievements";
    static constexpr const char* Prefs_Scores = "GameServices_Scores";

    // Each answers on the next frame; every call fails while not signed in.
    void LoadAchievements(std::function<void(bool, const std::vector<Achievement>&, const std::string&)> answer);
    void ReportProgress(const std::string& id, double percent, Answer answer);
    // A leaderboard keeps the lowest score reported (days taken: fewer is better).
    void ReportScore(const std::string& board, long long score, Answer answer);
    std::vector<Achievement> Achievements() const;
    std::vector<Score> Scores() const;

    // Scripted answers; the defaults are a working local service.
    bool available = true;
    bool signInSucceeds = true;
    std::string signInError = "sign-in cancelled";
    std::string userName = "Player";
    bool reportsSucceed = true;
    std::string reportError = "report refused";

    void Reset();
    void SetSignedIn(bool signedIn) { _signedIn = signedIn; }

private:
    bool _signedIn = false;
};

} // namespace Engine
