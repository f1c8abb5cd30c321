/*
 * Hands each job index to a forked child and gathers the children's pipe text by index. Run's loop
 * forks while jobs remain and a slot is free, and otherwise waits in reap for one child to end;
 * the map from pid to Child ties that process back to its job and pipe. A job that cannot be
 * started, or whose child ends badly, gets its line from failed instead.
 */
#include "SimulationPool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>

namespace {

struct Child {
    int index = 0;
    int readEnd = -1;
    std::string text;
};

// Reads what the child wrote until it closes its end.
void Drain(Child& child) {
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(child.readEnd, buffer, sizeof buffer);
        if (got > 0) child.text.append(buffer, static_cast<size_t>(got));
        else if (got == 0 || errno != EINTR) break;
    }
    close(child.readEnd);
}

// Loops because write may take only part of the text: if 4 of 10 bytes go out, the next call sends
// the other 6. An interrupted call is tried again; another error ends the writing.
void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote <= 0) {
            if (errno == EINTR) continue;
            return;
        }
        done += static_cast<size_t>(wrote);
    }
}

} // namespace

std::vector<std::string> SimulationPool::Run(int count, int jobs, const std::function<std::string(int)>& work,
                                             const std::function<std::string(int)>& failed) {
    std::vector<std::string> lines(static_cast<size_t>(count > 0 ? count : 0));
    std::map<pid_t, Child> running;
    int next = 0;
    std::fflush(nullptr); // nothing buffered may be written twice, by the parent and a child
    auto reap = [&] {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        auto found = running.find(pid);
        if (found == running.end()) return;
        Child& child = found->second;
        Drain(child);
        const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !child.text.empty();
        if (ok && child.text.back() == '\n') child.text.pop_back();
        lines[static_cast<size_t>(child.index)] = ok ? child.text : failed(child.index);
        running.erase(found);
    };
    while (next < count || !running.empty()) {
        // With count 3 and jobs 2, jobs 0 and 1 start, then reap has to free a slot before job 2
        // does. A jobs of 0 or less counts as 1.
        if (next < count && static_cast<int>(running.size()) < (jobs > 0 ? jobs : 1)) {
            int ends[2];
            if (pipe(ends) != 0) {
                lines[static_cast<size_t>(next)] = failed(next);
                ++next;
                continue;
            }
            const pid_t pid = fork();
            if (pid == 0) {
                close(ends[0]);
                WriteAll(ends[1], work(next) + "\n");
                close(ends[1]);
                // No destructors, no atexit: the parent's state is not the child's to tear down.
                _exit(0);
            }
            // The parent drops its write end before the next fork: while a copy stays open here or
            // in a later child, Drain would not see the end of the text.
            close(ends[1]);
            if (pid < 0) {
                close(ends[0]);
                lines[static_cast<size_t>(next)] = failed(next);
            } else {
                running[pid] = Child{next, ends[0], {}};
            }
            ++next;
            continue;
        }
        reap();
    }
    return lines;
}
