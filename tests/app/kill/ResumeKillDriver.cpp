// Kills the game with SIGKILL at seeded random moments of seeded expeditions and starts it again,
// each time resuming what the save store kept, until every expedition has ended; then says whether
// anything was lost or counted twice. Each worker has a store folder of its own and plays spots 1-5
// in turn through `korvane-headless --headless --spot N --autoplay --seed S --resume`, whose
// flushed lines (ExpeditionPilot) tell what the game had written when the kill came:
//   - every start opens the profile ("start:" line) and finds either no record or one that fits;
//   - a resumed expedition goes on at the room of the record (a record taken at a room start plays
//     that room again, one taken on the map goes on with the next room), never before the last
//     room or map line printed, at most one write past it;
//   - the loot in the record never falls below what was last printed; while a record of the day is
//     kept the player's inventory and day are as before the expedition; once it is paid the day is
//     one more and the inventory holds exactly the loot handed over, once;
//   - the monster book counts each combat room's meeting once and its kill at most once;
//   - every expedition ends.
// Usage: resume_kill_driver HEADLESS_PROGRAM [--kills N] [--workers W] [--seed S] [--max-delay-ms D]
// Exit status 0 when every check held, 1 otherwise; the figures go to stdout.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Loot = std::map<int, long long>;

Loot ParseLoot(const std::string& text) {
    Loot loot;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair) {
        const auto colon = pair.find(':');
        if (colon == std::string::npos) continue;
        loot[std::stoi(pair.substr(0, colon))] += std::stoll(pair.substr(colon + 1));
    }
    return loot;
}

std::string Show(const Loot& loot) {
    std::string s;
    for (const auto& [id, n] : loot) {
        if (!s.empty()) s += ' ';
        s += std::to_string(id);
        s += ':';
        s += std::to_string(n);
    }
    return s.empty() ? "-" : s;
}

bool AtLeast(const Loot& a, const Loot& b) {
    for (const auto& [id, n] : b)
        if (n > 0 && (a.count(id) ? a.at(id) : 0) < n) return false;
    return true;
}

Loot Plus(Loot a, const Loot& b) {
    for (const auto& [id, n] : b) a[id] += n;
    for (auto it = a.begin(); it != a.end();) it = it->second == 0 ? a.erase(it) : std::next(it);
    return a;
}

// The text after `key` up to the next ", " (or the end).
std::string Field(const std::string& line, const std::string& key) {
    const auto at = line.find(key);
    if (at == std::string::npos) return {};
    const auto from = at + key.size();
    const auto to = line.find(", ", from);
    return line.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// Where an expedition stands: after the start of room `room` (map false) or back on the map after it.
struct Progress {
    int room = 0;
    bool map = true;
    bool operator==(const Progress&) const = default;
    Progress Next() const { return map ? Progress{room + 1, false} : Progress{room, true}; }
    std::string Text() const { return "room " + std::to_string(room) + (map ? " map" : " start"); }
};

// A record as the pilot prints it: "room R map|start, day D, loot L".
struct Record {
    Progress at;
    unsigned day = 0;
    Loot loot;
};

std::optional<Record> ParseRecord(const std::string& text) {
    if (text.rfind("none", 0) == 0 || text.empty()) return std::nullopt;
    Record r;
    std::istringstream in(text);
    std::string word, where;
    in >> word >> r.at.room >> where;
    r.at.map = where.rfind("map", 0) == 0;
    r.day = static_cast<unsigned>(std::stoul(Field(text, "day ")));
    r.loot = ParseLoot(Field(text, "loot "));
    return r;
}

struct Player {
    unsigned day = 0;
    Loot inventory;
    unsigned met = 0, killed = 0;
};

Player ParsePlayer(const std::string& line) {
    Player p;
    p.day = static_cast<unsigned>(std::stoul(Field(line, "day ")));
    p.inventory = ParseLoot(Field(line, "inventory "));
    std::istringstream book(Field(line, "book "));
    std::string word;
    book >> p.met >> word >> p.killed;
    return p;
}

bool IsCombat(const std::string& kind) { return kind == "Battle" || kind == "Elite" || kind == "Boss"; }

// What one worker knows of its store between runs, and the checks on each run's lines.
class Ledger {
public:
    std::vector<std::string> failures;
    int expeditionsEnded = 0;

    // Checks one run's lines; true when its expedition ended (paid) in this run.
    void Read(const std::vector<std::string>& lines, bool killed, int exitStatus) {
        _runsThisExpedition++;
        if (lines.empty()) {
            if (!killed) Fail("a run printed nothing and was not killed (exit " + std::to_string(exitStatus) + ")");
            return;
        }
        if (lines.front().rfind("start: ", 0) != 0) Fail("the first line is not the profile's start: " + lines.front());
        for (const std::string& line : lines) ReadLine(line);
        if (!killed && exitStatus != 0) Fail("the run ended by itself with exit status " + std::to_string(exitStatus) + ": " + lines.back());
        if (!killed && lines.back().rfind("left: ", 0) != 0) Fail("the run ended without leaving: " + lines.back());
        if (_active && _runsThisExpedition > 200) {
            Fail("an expedition did not end in 200 runs");
            _active = false;
        }
    }
    bool Active() const { return _active; }

private:
    void Fail(const std::string& what) { failures.push_back("expedition " + std::to_string(expeditionsEnded + 1) + ": " + what); }

    void ReadLine(const std::string& line) {
        if (line.rfind("start: ", 0) == 0) return OnStart(line);
        if (line.rfind("resume question", 0) == 0) {
            if (!_startRecord || _startRecord->day != _startPlayer.day) Fail("asked to resume a record that is paid or gone");
            return;
        }
        if (line.rfind("expedition: ", 0) == 0) return OnExpedition(line);
        if (line.rfind("room ", 0) == 0) return OnRoom(line);
        if (line.rfind("map: ", 0) == 0) return OnMap(line);
        if (line.rfind("leaving: ", 0) == 0) {
            _leaving = ParseLoot(Field(line, "loot "));
            if (!AtLeast(*_leaving, _loot)) Fail("the loot handed over " + Show(*_leaving) + " is less than " + Show(_loot));
            return;
        }
        if (line.rfind("left: ", 0) == 0) return Paid(ParsePlayer(line), "on leaving");
        if (line.rfind("spot clear", 0) == 0 || line.rfind("game over", 0) == 0) return;
        Fail("an unknown line: " + line);
    }

    void OnStart(const std::string& line) {
        _startPlayer = ParsePlayer(line);
        _startRecord = ParseRecord(line.substr(line.find("record ") + 7));
        if (!_active) {
            if (_startRecord && _startRecord->day == _startPlayer.day && _expectNoRecord)
                Fail("a record is left after the expedition was paid: " + _startRecord->at.Text());
            return;
        }
        // An expedition was under way when the last run stopped.
        if (_startRecord && _startRecord->day == _startPlayer.day) {
            if (_startPlayer.day != _day0) Fail("the day moved while the record was kept");
            if (_startPlayer.inventory != _inventory0)
                Fail("the inventory changed while the record was kept: " + Show(_startPlayer.inventory) + " not " + Show(_inventory0));
            const Progress at = _startRecord->at;
            if (!(at == _last || at == _last.Next()))
                Fail("the record is at " + at.Text() + " after the last line said " + _last.Text());
            if (!AtLeast(_startRecord->loot, _loot)) Fail("the record's loot " + Show(_startRecord->loot) + " lost some of " + Show(_loot));
            // What the store holds is where the expedition stands now, whatever the run printed.
            _resumeFrom = _last = at;
            _loot = _startRecord->loot;
            return;
        }
        // Stopped before the first room wrote a record: nothing was gathered, nothing is owed.
        if (!_startRecord && _startPlayer.day == _day0 && _last == Progress{0, true}) {
            if (_startPlayer.inventory != _inventory0) Fail("the inventory changed before the first room");
            _active = false;
            return;
        }
        // Paid (the record gone, or left over from the day before the hand-over).
        Paid(_startPlayer, "found at the next start");
    }

    void OnExpedition(const std::string& line) {
        const bool resumed = line.find(", resumed,") != std::string::npos;
        if (resumed != (_active && _resumeFrom.has_value())) Fail("an expedition " + std::string(resumed ? "resumed" : "began") + " unexpectedly");
        if (resumed) return;
        _active = true;
        _expectNoRecord = false;
        _runsThisExpedition = 1;
        _day0 = _startPlayer.day;
        _inventory0 = _startPlayer.inventory;
        _met0 = _startPlayer.met;
        _killed0 = _startPlayer.killed;
        _last = {0, true};
        _loot.clear();
        _leaving.reset();
        _combatStarted.clear();
        _fightsStarted.clear();
        _combatCleared.clear();
        _kinds.clear();
    }

    void OnRoom(const std::string& line) {
        std::istringstream in(line);
        std::string word, kind;
        int room = 0;
        in >> word >> room >> kind;
        kind.pop_back(); // "Battle:"
        const auto record = ParseRecord(line.substr(line.find(": ") + 2));
        if (_resumeFrom) {
            const int expected = _resumeFrom->map ? _resumeFrom->room + 1 : _resumeFrom->room;
            if (room != expected) Fail("resumed from " + _resumeFrom->Text() + " into room " + std::to_string(room));
            if (!_resumeFrom->map && _kinds.count(room) && _kinds[room] != kind)
                Fail("room " + std::to_string(room) + " came back as " + kind + ", not " + _kinds[room]);
            _resumeFrom.reset();
        } else if (room != _last.room + 1) {
            Fail("room " + std::to_string(room) + " started after " + _last.Text());
        }
        _kinds[room] = kind;
        if (IsCombat(kind)) _combatStarted.insert(room);
        if (IsCombat(kind) || kind == "Event") _fightsStarted.insert(room);
        Advance({room, false}, record);
    }

    void OnMap(const std::string& line) {
        const auto record = ParseRecord(line.substr(5));
        if (_resumeFrom) return Advance(record ? record->at : _last, record); // resumed on the map
        if (record && record->at.room != _last.room) Fail("back on the map after room " + std::to_string(record->at.room) + ", not " + std::to_string(_last.room));
        if (_kinds.count(_last.room) && IsCombat(_kinds[_last.room])) _combatCleared.insert(_last.room);
        Advance({_last.room, true}, record);
    }

    void Advance(Progress at, const std::optional<Record>& record) {
        _last = at;
        if (!record) return Fail("no record at " + at.Text());
        if (!AtLeast(record->loot, _loot)) Fail("the loot fell from " + Show(_loot) + " to " + Show(record->loot) + " at " + at.Text());
        _loot = record->loot;
    }

    // The expedition's loot is in the player's inventory: once, with the day counted once.
    void Paid(const Player& player, const std::string& when) {
        if (!_active) return;
        if (player.day != _day0 + 1) Fail("day " + std::to_string(player.day) + " after the hand-over of day " + std::to_string(_day0) + " (" + when + ")");
        const Loot gained = Plus(player.inventory, [&] {
            Loot minus;
            for (const auto& [id, n] : _inventory0) minus[id] = -n;
            return minus;
        }());
        if (_leaving ? gained != *_leaving : !AtLeast(gained, _loot))
            Fail("the inventory gained " + Show(gained) + " for the loot " + Show(_leaving ? *_leaving : _loot) + " (" + when + ")");
        const unsigned met = player.met - _met0, killed = player.killed - _killed0;
        if (met != _combatStarted.size())
            Fail("the book met " + std::to_string(met) + " enemies in " + std::to_string(_combatStarted.size()) + " combat rooms (" + when + ")");
        if (killed > _fightsStarted.size() || killed < _combatCleared.size())
            Fail("the book killed " + std::to_string(killed) + " enemies; " + std::to_string(_combatCleared.size()) + " combat rooms were cleared of " +
                 std::to_string(_fightsStarted.size()) + " fights (" + when + ")");
        _active = false;
        _resumeFrom.reset();
        _expectNoRecord = true;
        ++expeditionsEnded;
    }

    bool _active = false, _expectNoRecord = false;
    int _runsThisExpedition = 0;
    unsigned _day0 = 0, _met0 = 0, _killed0 = 0;
    Loot _inventory0, _loot;
    std::optional<Loot> _leaving;
    Progress _last;
    std::optional<Progress> _resumeFrom;
    Player _startPlayer;
    std::optional<Record> _startRecord;
    std::set<int> _combatStarted, _fightsStarted, _combatCleared;
    std::map<int, std::string> _kinds;
};

struct RunResult {
    std::vector<std::string> lines;
    bool killed = false;
    int exitStatus = 0;
};

// Runs the program; kills it after `killAfter` (none: lets it end). Lines written before the kill
// are read to the end of the pipe.
RunResult Run(const std::vector<std::string>& args, const std::vector<std::string>& env, std::optional<std::chrono::microseconds> killAfter) {
    RunResult result;
    int out[2];
    if (pipe(out) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        result.exitStatus = -1;
        return result;
    }
    const auto deadline = std::chrono::steady_clock::now() + killAfter.value_or(std::chrono::minutes(5));
    std::string text;
    char buffer[4096];
    for (bool open = true; open;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0 && !result.killed) {
            kill(pid, SIGKILL);
            result.killed = killAfter.has_value();
        }
        pollfd fd{out[0], POLLIN, 0};
        if (poll(&fd, 1, result.killed ? 1000 : static_cast<int>(std::max<long long>(left, 0) + 1)) <= 0) continue;
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) open = false;
        else text.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // The kill may come just after the program ended by itself.
    if (result.killed && WIFEXITED(status)) result.killed = false;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::istringstream lines(text);
    std::string line;
    // A line cut by the kill is not a line the program finished writing.
    while (std::getline(lines, line))
        if (!lines.eof() || (!text.empty() && text.back() == '\n')) result.lines.push_back(line);
    return result;
}

// Where the kill landed: the last thing the run had printed.
std::string Moment(const std::vector<std::string>& lines) {
    if (lines.empty()) return "boot";
    const std::string& last = lines.back();
    if (last.rfind("room ", 0) == 0) {
        std::istringstream in(last);
        std::string word, kind;
        int room = 0;
        in >> word >> room >> kind;
        kind.pop_back();
        return kind;
    }
    if (last.rfind("map", 0) == 0 || last.rfind("expedition", 0) == 0) return "Map";
    if (last.rfind("start", 0) == 0 || last.rfind("resume", 0) == 0) return "title";
    return "clear/leave";
}

struct Figures {
    std::mutex lock;
    std::map<std::string, int> moments;
    std::vector<std::string> failures;
    int kills = 0, runs = 0, expeditions = 0;
};

void Worker(int index, const std::string& program, int kills, std::uint64_t seed, int maxDelayMs, Figures& figures) {
    const auto folder = std::filesystem::temp_directory_path() / ("korvane_resume_kill_" + std::to_string(getpid()) + "_" + std::to_string(index));
    std::filesystem::remove_all(folder);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "KORVANE_DEV_SAVE=", 17) != 0 && std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0) env.emplace_back(*e);
    env.push_back("KORVANE_DEV_SAVE=" + folder.string());
    env.push_back("XDG_DATA_HOME=" + (folder / "xdg").string());
    std::mt19937_64 random(seed * 7919u + static_cast<std::uint64_t>(index));
    Ledger ledger;
    int killed = 0, runs = 0, expedition = 0;
    std::map<std::string, int> moments;
    // The last runs' lines, shown with the first failure so it can be read back.
    std::vector<std::vector<std::string>> recent;
    std::vector<std::string> trace;
    // Kills until the quota is reached, then lets the expedition under way end.
    while ((killed < kills || ledger.Active()) && runs < kills * 20) {
        if (!ledger.Active()) ++expedition;
        const int spot = 1 + (index + expedition) % 5;
        const std::uint64_t runSeed = seed * 1000u + static_cast<std::uint64_t>(index * 100 + expedition);
        std::optional<std::chrono::microseconds> after;
        if (killed < kills) after = std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxDelayMs * 1000)(random));
        const RunResult run = Run({program, "--headless", "--spot", std::to_string(spot), "--autoplay", "--seed", std::to_string(runSeed), "--resume"},
                                  env, after);
        ++runs;
        if (run.killed) {
            ++killed;
            ++moments[Moment(run.lines)];
        }
        const size_t failuresBefore = ledger.failures.size();
        ledger.Read(run.lines, run.killed, run.exitStatus);
        recent.push_back(run.lines);
        if (recent.size() > 3) recent.erase(recent.begin());
        if (failuresBefore == 0 && !ledger.failures.empty())
            for (size_t r = 0; r < recent.size(); ++r)
                for (const std::string& line : recent[r]) trace.push_back("  run " + std::to_string(runs - static_cast<int>(recent.size() - 1 - r)) + ": " + line);
    }
    if (ledger.Active()) ledger.failures.push_back("the last expedition never ended");
    std::filesystem::remove_all(folder);
    std::lock_guard<std::mutex> guard(figures.lock);
    figures.kills += killed;
    figures.runs += runs;
    figures.expeditions += ledger.expeditionsEnded;
    for (const auto& [m, n] : moments) figures.moments[m] += n;
    for (const auto& f : ledger.failures) figures.failures.push_back("worker " + std::to_string(index) + ", " + f);
    if (!trace.empty()) {
        figures.failures.push_back("worker " + std::to_string(index) + ": the last runs before its first failure:");
        figures.failures.insert(figures.failures.end(), trace.begin(), trace.end());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: resume_kill_driver HEADLESS_PROGRAM [--kills N] [--workers W] [--seed S] [--max-delay-ms D]\n", stderr);
        return 2;
    }
    const std::string program = argv[1];
    int kills = 200, workers = 4, maxDelayMs = 250;
    std::uint64_t seed = 1;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const long long value = std::stoll(argv[i + 1]);
        if (option == "--kills") kills = static_cast<int>(value);
        else if (option == "--workers") workers = static_cast<int>(value);
        else if (option == "--seed") seed = static_cast<std::uint64_t>(value);
        else if (option == "--max-delay-ms") maxDelayMs = static_cast<int>(value);
    }
    Figures figures;
    std::vector<std::thread> threads;
    const auto start = std::chrono::steady_clock::now();
    for (int w = 0; w < workers; ++w)
        threads.emplace_back(Worker, w, program, kills / workers + (w < kills % workers ? 1 : 0), seed, maxDelayMs, std::ref(figures));
    for (auto& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d kills in %d runs, %d expeditions ended, %.1f s\n", figures.kills, figures.runs, figures.expeditions, seconds);
    std::printf("kills by moment:");
    for (const auto& [m, n] : figures.moments) std::printf(" %s %d", m.c_str(), n);
    std::printf("\n");
    for (const auto& f : figures.failures) std::printf("FAILED: %s\n", f.c_str());
    const bool ok = figures.failures.empty() && figures.kills >= kills;
    std::printf("%d passed, %d failed\n", ok ? 1 : 0, ok ? 0 : 1);
    return ok ? 0 : 1;
}
