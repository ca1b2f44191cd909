// The `roomsort` executable run as a person runs it: its two streams and the files it leaves.

#include <gtest/gtest.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "app/PlayCommand.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/TempDir.h"

extern char** environ;

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

struct Line {
    std::string text;
    Clock::time_point at;  // when the line reached this process
};

struct RunResult {
    int code = -1;
    std::vector<Line> out;
    std::string err;
};

// Runs the executable with the loopback-only switch on, whatever this process was started with,
// and reads both streams as they come.
RunResult RunRoomsort(const std::vector<std::string>& args) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("ROOMSORT_LOOPBACK_ONLY=")) env.emplace_back(*e);
    env.emplace_back("ROOMSORT_LOOPBACK_ONLY=1");
    std::vector<char*> envp, argv;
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
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);
    RunResult run;
    if (spawned != 0) return run;

    std::string partial;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) break;
        for (pollfd& fd : fds) {
            if (fd.fd < 0 || !(fd.revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = read(fd.fd, buffer, sizeof buffer);
            if (n <= 0) {
                close(fd.fd);
                fd.fd = -1;
                --open;
                continue;
            }
            if (fd.fd == errPipe[0]) {
                run.err.append(buffer, static_cast<size_t>(n));
                continue;
            }
            partial.append(buffer, static_cast<size_t>(n));
            for (size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1))
                run.out.push_back({partial.substr(0, end), Clock::now()});
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string ReadAll(const std::filesystem::path& path) { return engine::ReadFileBytes(path).value_or(""); }

TEST(Executable, PlayFromACleanFolderPrintsOnlyItsMilestonesAndLogsToTheDataFolder) {
    engine::testing::TempDir dir;
    const auto data = dir.Path() / "D";
    const RunResult run = RunRoomsort({"play", "--data", data.string()});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::regex milestone(
        "start: scene Loading|data: ready, session 1|loading screen: (shown at|hidden after) [0-9.]+ s|"
        "scene: Menu at [0-9.]+ s|level Level495: won, stars 0, gold [0-9]+, time [0-9.]+ s|menu: up at [0-9.]+ s");
    ASSERT_EQ(run.out.size(), 7u) << "six milestones and the home tutorial's line";
    for (const Line& line : run.out) EXPECT_TRUE(std::regex_match(line.text, milestone)) << line.text;

    const std::string log = ReadAll(data / kLogFileName);
    EXPECT_TRUE(log.starts_with("roomsort ")) << log;
    EXPECT_NE(log.find("\nrelease asset: 0\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\nerror: FetchComplete was unsuccessful\n"), std::string::npos) << log;
}

TEST(Executable, VerboseAlsoCopiesTheLogToStderr) {
    engine::testing::TempDir dir;
    const auto data = dir.Path() / "D";
    const RunResult run = RunRoomsort({"--data", data.string(), "--verbose"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, ReadAll(data / kLogFileName));
    EXPECT_NE(run.err.find("release asset: 0\n"), std::string::npos);
}

TEST(Executable, MilestonesReachAPipeAsTheyHappen) {
    engine::testing::TempDir dir;
    // Paced to the wall clock, the menu comes up more than three seconds after the start.
    const RunResult run = RunRoomsort({"--data", (dir.Path() / "D").string(), "--realtime"});
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_EQ(run.out.size(), 7u);
    EXPECT_EQ(run.out.front().text, "start: scene Loading");
    EXPECT_GE(std::chrono::duration<double>(run.out.back().at - run.out.front().at).count(), 2.0);
}

}  // namespace
}  // namespace game
