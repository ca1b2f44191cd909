#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
LogCapture* activeCapture = nullptr;
LogLevel stderrLevel = LogLevel::Info;
std::mutex writeMutex;
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // A line written off the main thread is a bug elsewhere, but the log itself must not corrupt.
    std::lock_guard lock(writeMutex);
    if (activeCapture) {
        activeCapture->lines_.push_back({level, std::string(text)});
        return;
    }
    if (level < stderrLevel) return;
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::SetStderrLevel(LogLevel level) { stderrLevel = level; }

LogCapture::LogCapture() : outer_(activeCapture) { activeCapture = this; }
LogCapture::~LogCapture() { activeCapture = outer_; }

size_t LogCapture::Count(std::string_view text) const {
    size_t n = 0;
    for (const auto& line : lines_) n += line.text == text;
    return n;
}

size_t LogCapture::CountContaining(std::string_view fragment) const {
    size_t n = 0;
    for (const auto& line : lines_) n += line.text.find(fragment) != std::string::npos;
    return n;
}

size_t LogCapture::CountLevel(LogLevel level) const {
    size_t n = 0;
    for (const auto& line : lines_) n += line.level == level;
    return n;
}

}  // namespace engine
