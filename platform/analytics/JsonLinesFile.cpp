/*
 * Appends JSON lines to a file that is opened at the first Append, keeping earlier content. After
 * one failure the object stays silent for good.
 */
#include "platform/analytics/JsonLinesFile.h"

#include "engine/core/Log.h"

namespace platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}

void JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    if (failed_) return;
    if (!out_.is_open()) out_.open(path_, std::ios::out | std::ios::app | std::ios::binary);
    if (out_.is_open()) {
        // The library's default handler would throw on invalid UTF-8.
        out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        out_.flush();
    }
    if (!out_.is_open() || !out_) {
        failed_ = true;
        engine::Log::Warning("cannot write " + path_.filename().string() + "; analytics lines are dropped");
    }
}

}  // namespace platform
