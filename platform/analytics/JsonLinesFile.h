#pragma once
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace platform {

/// Appends one compact JSON object per line and flushes it, so a crash loses nothing written.
/// Text that is not valid UTF-8 is written with replacement characters. Main thread only.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path path);
    void Append(const nlohmann::ordered_json& line);
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::ofstream out_;
    bool failed_ = false;  // logged once; later lines are dropped
};

}  // namespace platform
