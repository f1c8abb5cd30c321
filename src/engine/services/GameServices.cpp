/*
 * Plays the part of a game service on top of the preference store. Requests are posted to the main
 * thread queue and check the sign-in and the scripted switches when they run there, not when they
 * are made. Reports pass through WritePair, which reads the stored list, changes it and writes it
 * back whole; Achievements and Scores read the same lists directly, without needing a sign-in.
 */
#include "engine/services/GameServices.h"

#include <sstream>

#include "engine/MainThreadQueue.h"
#include "engine/Preferences.h"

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

namespace {

// The stored lists: "id=value" lines, in the order first reported.
std::vector<std::pair<std::string, std::string>> ReadPairs(const char* key) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::istringstream in(Preferences::GetString(key));
    for (std::string line; std::getline(in, line);) {
        // Splitting at the last '=' lets an id contain one: "a=b=5" gives id "a=b" and value "5".
        // Lines without '=' or with an empty id are skipped, and so vanish at the next write.
        const auto eq = line.rfind('=');
        if (eq == std::string::npos || eq == 0) continue;
        pairs.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return pairs;
}

// Updates an entry in place or appends a new one. `replaces` is asked only when the id exists and
// gets the old value; if it declines, the list is written back with that value. The result is the
// store's answer, not whether the value changed.
bool WritePair(const char* key, const std::string& id, const std::string& value,
               const std::function<bool(const std::string&)>& replaces) {
    auto pairs = ReadPairs(key);
    bool found = false;
    for (auto& [k, v] : pairs)
        if (k == id) {
            found = true;
            if (replaces(v)) v = value;
        }
    if (!found) pairs.emplace_back(id, value);
    std::string text;
    for (const auto& [k, v] : pairs) text += k + "=" + v + "\n";
    return Preferences::SetString(key, text);
}

} // namespace

void GameServices::LoadAchievements(std::function<void(bool, const std::vector<Achievement>&, const std::string&)> answer) {
    MainThreadQueue::Post([this, answer = std::move(answer)] {
        if (!_signedIn) answer(false, {}, "not signed in");
        else answer(true, Achievements(), {});
    });
}

void GameServices::ReportProgress(const std::string& id, double percent, Answer answer) {
    MainThreadQueue::Post([this, id, percent, answer = std::move(answer)] {
        if (!_signedIn || !reportsSucceed || id.empty()) {
            answer(false, !_signedIn ? std::string("not signed in") : reportError);
            return;
        }
        // The latest report wins, even with a lower percentage. std::to_string stores 50 as
        // "50.000000".
        const bool stored = WritePair(Prefs_Achievements, id, std::to_string(percent), [](const std::string&) { return true; });
        answer(stored, stored ? std::string() : std::string("the store refused the write"));
    });
}

void GameServices::ReportScore(const std::string& board, long long score, Answer answer) {
    MainThreadQueue::Post([this, board, score, answer = std::move(answer)] {
        if (!_signedIn || !reportsSucceed || board.empty()) {
            answer(false, !_signedIn ? std::string("not signed in") : reportError);
            return;
        }
        // With 12 stored, a score of 9 replaces it, while 15 leaves 12 and is still answered as a
        // success.
        const bool stored = WritePair(Prefs_Scores, board, std::to_string(score), [score](const std::string& old) {
            try {
                return score < std::stoll(old);
            } catch (...) {
                return true; // a damaged entry gives way to a real score
            }
        });
        answer(stored, stored ? std::string() : std::string("the store refused the write"));
    });
}

std::vector<GameServices::Achievement> GameServices::Achievements() const {
    std::vector<Achievement> list;
    for (const auto& [id, value] : ReadPairs(Prefs_Achievements)) {
        // std::stod throws on text that is no number; such an entry is left out and the rest still
        // load.
        try {
            list.push_back({id, std::stod(value)});
        } catch (...) {
        }
    }
    return list;
}

std::vector<GameServices::Score> GameServices::Scores() const {
    std::vector<Score> list;
    for (const auto& [board, value] : ReadPairs(Prefs_Scores)) {
        try {
            list.push_back({board, std::stoll(value)});
        } catch (...) {
        }
    }
    return list;
}

// Signs out and restores the scripted defaults; the lists in the preference store remain.
void GameServices::Reset() { *this = GameServices{}; }

} // namespace Engine
