#pragma once
// Whole-file writes that a crash cannot leave half done: the old file or the new one, never a mix.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Replaces the file at `path` with `bytes` through a flushed temporary file beside it and a rename.
/// On failure `error` (when given) says why and nothing is logged; the previous file is untouched
/// unless only the final flush of the folder failed, after the rename.
[[nodiscard]] bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                                   std::string* error = nullptr);

/// The whole content of a file; nullopt when it is absent or cannot be read.
[[nodiscard]] std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

/// Test hook for callers of WriteFileAtomic; main thread only; cleared by engine::Statics.
class AtomicFileFaults {
public:
    /// While set, every write dies after writing at most this many bytes of its temporary file:
    /// the partial temporary file stays, nothing is renamed, the write fails "simulated interruption".
    static void SetFailAfterBytes(std::optional<size_t> bytes);
};

}  // namespace engine
