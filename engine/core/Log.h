#pragma once
// The engine log: levelled lines to stderr, or to a capture sink in tests.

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

    /// Lines below this level are dropped by the stderr sink (not by captures).
    static void SetStderrLevel(LogLevel level);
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
