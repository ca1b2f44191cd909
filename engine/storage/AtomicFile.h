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

/// What reading a whole file found.
struct FileRead {
    enum class Status { Read, Missing, Failed };
    Status status = Status::Missing;
    /// The content, when Read.
    std::string bytes;
    /// What failed and why, when Failed: a file that is there but could not be read this time.
    std::string error;
};

/// Reads the whole file, telling a file that is absent from one that could not be read.
[[nodiscard]] FileRead ReadWholeFile(const std::filesystem::path& path);

/// The whole content of a file; nullopt when it is absent or cannot be read.
[[nodiscard]] std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

/// Removes from `folder` the temporary files that WriteFileAtomic left when its process died
/// mid-write; returns how many. Those of other live processes stay; this process's own count as
/// left over, so call it only while no write runs.
size_t RemoveInterruptedWrites(const std::filesystem::path& folder);

/// Test hook for callers of WriteFileAtomic; main thread only; cleared by engine::Statics.
class AtomicFileFaults {
public:
    /// While set, every write dies after writing at most this many bytes of its temporary file:
    /// the partial temporary file stays, nothing is renamed, the write fails "simulated interruption".
    static void SetFailAfterBytes(std::optional<size_t> bytes);
    /// While set, reading `path` fails with the error number `err`, as a bad disk would.
    static void FailReadsOf(const std::filesystem::path& path, int err);
};

}  // namespace engine
