#pragma once
// The engine log: levelled lines to stderr, to a log file, or to a capture sink in tests.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    /// Lines below this level are dropped by the stderr sink (not by captures or the log file).
    static void SetStderrLevel(LogLevel level);
    [[nodiscard]] static LogLevel StderrLevel();
};

/// While it lives, the log goes to a file instead of stderr, one flushed line per entry with the
/// stderr prefixes; `copyToStderr` also writes every line to stderr. A line that would take the
/// file past `maxBytes` first renames it to `<path>.old` (replacing the previous one), so the log
/// never takes more than about twice `maxBytes` on disk. One at a time; main thread only to make.
class LogFile {
public:
    static constexpr uintmax_t kDefaultMaxBytes = uintmax_t{1} << 20;

    LogFile(std::filesystem::path path, bool copyToStderr, uintmax_t maxBytes = kDefaultMaxBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// False when the file could not be opened: the log then stays on stderr.
    [[nodiscard]] bool IsOpen() const { return file_ != nullptr; }
    /// Why the file could not be opened; empty when it is open.
    [[nodiscard]] const std::string& problem() const { return problem_; }
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    friend class Log;
    void Append(std::string_view prefix, std::string_view text);
    void Open();

    std::filesystem::path path_;
    bool copyToStderr_;
    uintmax_t maxBytes_;
    std::FILE* file_ = nullptr;
    uintmax_t size_ = 0;
    std::string problem_;
};

/// Collects every log line written while it lives, for assertions in tests.
/// Captures nest; the innermost one receives the lines. Main thread only.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogLine>& Lines() const { return lines_; }
    [[nodiscard]] size_t Count(std::string_view text) const;
    [[nodiscard]] size_t CountContaining(std::string_view fragment) const;
    [[nodiscard]] size_t CountLevel(LogLevel level) const;
    [[nodiscard]] bool Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
    LogCapture* outer_;
};

}  // namespace engine
