/*
 * Starts the executable as a child process and gathers its two output streams through pipes until
 * both end. One poll loop cuts standard output into time-stamped lines, collects standard error as
 * a single string and sends the kill when its time or its line comes. The child is reaped after
 * the loop, and its wait status settles the exit code and whether the kill counted.
 */
#include "tests/app/RoomsortProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string_view>

extern char** environ;

namespace game::testing {

RunResult RunRoomsort(const std::vector<std::string>& args, const KillAt& kill) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("ROOMSORT_LOOPBACK_ONLY=")) env.emplace_back(*e);
    env.emplace_back("ROOMSORT_LOOPBACK_ONLY=1");
    std::vector<char*> envp, argv;
    // Pointers are taken only once env is complete, because a later insertion could move the
    // strings and leave them dangling.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> words{ROOMSORT_EXECUTABLE};
    words.insert(words.end(), args.begin(), args.end());
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies of the write ends. One left open here would keep read from
    // reporting the end of the stream, and the loop below would not finish.
    close(outPipe[1]);
    close(errPipe[1]);
    RunResult run;
    if (spawned != 0) return run;

    std::optional<Clock::time_point> killAt;
    if (kill.after) killAt = start + *kill.after;
    std::string partial;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        int wait = -1;
        if (killAt) {
            // Rounded up, so 300 microseconds left wait 1 ms instead of spinning on 0. A time
            // already past becomes 0, since poll takes a negative wait as endless.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*killAt - Clock::now()).count();
            wait = static_cast<int>(std::max<long long>(left, 0));
        }
        const int ready = poll(fds, 2, wait);
        if (ready < 0) break;
        // Checked after each wake-up, not just on a timeout, so steady output cannot put the kill
        // off.
        if (killAt && Clock::now() >= *killAt) {
            // The streams stay open until the process is gone, so what it wrote still arrives.
            run.killed = ::kill(pid, SIGKILL) == 0;
            killAt.reset();
        }
        if (ready == 0) continue;
        for (pollfd& fd : fds) {
            if (fd.fd < 0 || !(fd.revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = read(fd.fd, buffer, sizeof buffer);
            if (n <= 0) {
                close(fd.fd);
                // poll ignores a negative descriptor, so the other stream can go on alone.
                fd.fd = -1;
                --open;
                continue;
            }
            if (fd.fd == errPipe[0]) {
                run.err.append(buffer, static_cast<size_t>(n));
                continue;
            }
            partial.append(buffer, static_cast<size_t>(n));
            // Text after the last newline waits for the next read: ab, newline, cd gives the line
            // ab and keeps cd.
            for (size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1)) {
                run.out.push_back({partial.substr(0, end), Clock::now()});
                if (!kill.atLine.empty() && run.out.back().text.starts_with(kill.atLine))
                    run.killed = ::kill(pid, SIGKILL) == 0;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // A process that ended before the signal was not killed.
    run.killed = run.killed && WIFSIGNALED(status);
    return run;
}

}  // namespace game::testing
