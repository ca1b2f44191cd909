#include "engine/storage/AtomicFile.h"

#include "engine/core/Statics.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <system_error>

namespace engine {
namespace {

std::optional<size_t> failAfterBytes;
StaticReset failAfterBytesReset{failAfterBytes};
std::map<std::filesystem::path, int> failedReads;
StaticReset failedReadsReset{failedReads};

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

std::string Describe(std::string_view what, const std::filesystem::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

// Returns 0 or the errno of the failed write; short writes are continued.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

// The temporary name of a write to `target`: the target, the writer's pid and a counter.
std::filesystem::path TempName(const std::filesystem::path& target, unsigned counter) {
    std::filesystem::path temp = target;
    temp += "." + std::to_string(::getpid()) + "-" + std::to_string(counter) + ".tmp";
    return temp;
}

// The pid in a name that TempName made, or nullopt for any other name.
std::optional<pid_t> WriterOf(std::string_view name) {
    if (!name.ends_with(".tmp")) return std::nullopt;
    name.remove_suffix(4);
    const size_t dash = name.rfind('-');
    const size_t dot = name.rfind('.', dash);
    if (dash == std::string_view::npos || dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string_view pidText = name.substr(dot + 1, dash - dot - 1);
    const std::string_view counterText = name.substr(dash + 1);
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!digits(pidText) || !digits(counterText)) return std::nullopt;
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    if (ec != std::errc() || pid <= 0) return std::nullopt;
    return pid;
}

bool Running(pid_t pid) { return pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM); }

// Creates the temporary file exclusively. The pid keeps processes apart and the counter keeps
// threads and calls apart; a name left by a dead process that had our pid is skipped.
int CreateTemp(const std::filesystem::path& target, std::filesystem::path& temp, int& err) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = TempName(target, counter++);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        err = errno;
        if (err != EEXIST) break;
    }
    return -1;
}

// Makes the rename itself survive a power cut.
int SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    return err;
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    std::filesystem::path temp;
    int err = 0;
    const int fd = CreateTemp(path, temp, err);
    if (fd < 0) return Fail(error, Describe("cannot create", temp, err));

    if (failAfterBytes) {
        // As if the process died here: the partial temporary file is what a crash leaves behind.
        err = WriteAll(fd, bytes.substr(0, std::min(*failAfterBytes, bytes.size())));
        ::close(fd);
        if (err != 0) ::unlink(temp.c_str());
        return Fail(error, err != 0 ? Describe("cannot write", temp, err) : "simulated interruption");
    }

    err = WriteAll(fd, bytes);
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        return Fail(error, Describe("cannot write", temp, err));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        return Fail(error, Describe("cannot replace", path, err));
    }
    // Past the rename the new bytes are in place; a failed folder flush is still reported, since the
    // rename might not survive a power cut.
    err = SyncFolder(path.parent_path());
    if (err != 0) return Fail(error, Describe("cannot flush the folder of", path, err));
    return true;
}

FileRead ReadWholeFile(const std::filesystem::path& path) {
    FileRead result;
    const auto failed = [&](std::string_view what, int err) {
        result.status = FileRead::Status::Failed;
        result.error = Describe(what, path, err);
        return result;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return result;
        return failed("cannot open", errno);
    }
    if (const auto fault = failedReads.find(path); fault != failedReads.end()) {
        ::close(fd);
        return failed("cannot read", fault->second);
    }
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            result.bytes.append(buffer, static_cast<size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            const int err = errno;
            ::close(fd);
            if (n < 0) return failed("cannot read", err);
            result.status = FileRead::Status::Read;
            return result;
        }
    }
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    FileRead read = ReadWholeFile(path);
    if (read.status != FileRead::Status::Read) return std::nullopt;
    return std::move(read.bytes);
}

size_t RemoveInterruptedWrites(const std::filesystem::path& folder) {
    std::error_code ec;
    size_t removed = 0;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::optional<pid_t> writer = WriterOf(it->path().filename().native());
        if (!writer || Running(*writer) || !it->is_regular_file(ec)) continue;
        if (std::filesystem::remove(it->path(), ec)) ++removed;
    }
    return removed;
}

void AtomicFileFaults::SetFailAfterBytes(std::optional<size_t> bytes) { failAfterBytes = bytes; }

void AtomicFileFaults::FailReadsOf(const std::filesystem::path& path, int err) { failedReads[path] = err; }

}  // namespace engine
