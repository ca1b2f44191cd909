/*
 * Sends each log line to the first sink present: the innermost capture, else the open log file,
 * else stderr. The sinks register themselves in the globals below while they live, and Log::Write
 * reads those on each call. A log file appends to what is already on disk and renames itself away
 * when the next line would not fit. If it cannot be reopened, it steps down and stderr takes over.
 */
#include "engine/core/Log.h"

#include <cerrno>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {
LogCapture* activeCapture = nullptr;
LogFile* activeFile = nullptr;
LogLevel stderrLevel = LogLevel::Info;
// Not recursive: Append and Open run with it held, so they must not log through Log.
std::mutex writeMutex;
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

void ToStderr(std::string_view prefix, std::string_view text) {
    // The explicit lengths are needed because a string_view may lack a terminating zero.
    std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(),
                 static_cast<int>(text.size()), text.data());
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // A line written off the main thread is a bug elsewhere, but the log itself must not corrupt.
    std::lock_guard lock(writeMutex);
    if (activeCapture) {
        activeCapture->lines_.push_back({level, std::string(text)});
        return;
    }
    if (activeFile) {
        activeFile->Append(Prefix(level), text);
        return;
    }
    if (level < stderrLevel) return;
    ToStderr(Prefix(level), text);
}

void Log::SetStderrLevel(LogLevel level) { stderrLevel = level; }
LogLevel Log::StderrLevel() {
    return stderrLevel;
}

LogFile::LogFile(std::filesystem::path path, bool copyToStderr, uintmax_t maxBytes)
    : path_(std::move(path)), copyToStderr_(copyToStderr), maxBytes_(maxBytes) {
    std::lock_guard lock(writeMutex);
    if (activeFile) throw std::logic_error("a log file is already open");
    Open();
    // A file that failed to open is never registered, so lines keep going to stderr.
    if (file_) activeFile = this;
}

LogFile::~LogFile() {
    std::lock_guard lock(writeMutex);
    // Another LogFile may be the active one if this one never opened or gave up its place.
    if (activeFile == this) activeFile = nullptr;
    if (file_) std::fclose(file_);
}

void LogFile::Open() {
    std::error_code error;
    // Bytes from earlier runs count towards the limit, since the file is opened for appending.
    size_ = std::filesystem::exists(path_, error) ? std::filesystem::file_size(path_, error) : 0;
    if (error) size_ = 0;
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_) problem_ = std::system_category().message(errno);
}

void LogFile::Append(std::string_view prefix, std::string_view text) {
    if (copyToStderr_) ToStderr(prefix, text);
    const uintmax_t lineBytes = prefix.size() + text.size() + 1;
    // With maxBytes_ 100 and size_ 90, "error: disk" takes 7 + 4 + 1 = 12 bytes, so it rotates
    // first. An empty file takes a line of any length, as rotating would gain nothing.
    if (size_ > 0 && size_ + lineBytes > maxBytes_) {
        // Keep the newest two stretches of the log; an older one is what a reader needs least.
        std::fclose(file_);
        std::error_code ignored;
        std::filesystem::path old = path_;
        old += ".old";
        std::filesystem::rename(path_, old, ignored);
        Open();
        if (!file_) {
            // The log may not vanish because its file did: stderr takes over.
            activeFile = nullptr;
            // With copying on, the line has already reached stderr above.
            if (!copyToStderr_) ToStderr(prefix, text);
            return;
        }
    }
    std::fwrite(prefix.data(), 1, prefix.size(), file_);
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
    size_ += lineBytes;
}

LogCapture::LogCapture() : outer_(activeCapture) { activeCapture = this; }
// Restores the enclosing capture, so captures must end in reverse order of their creation.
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
