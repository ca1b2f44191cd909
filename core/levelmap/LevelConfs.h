#pragma once
// A parsed level map. Its text is entries separated by "," with nothing between them; an entry
// is chapter-level-identifier-timeLimit in decimal, and a fifth or later part is ignored. The
// level after an entry is the next entry of the text, whatever its chapter.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/levelmap/LevelProperties.h"

namespace game {

class LevelConfs {
public:
    /// `length` empty entries.
    explicit LevelConfs(size_t length) : levelSeqCnf(length) {}

    /// The map, or nullopt for a text that does not parse (an empty entry, as after a trailing
    /// ",", fewer than four parts, or a part that is not a 32-bit decimal integer).
    [[nodiscard]] static std::optional<LevelConfs> TryParse(std::string_view text);

    std::vector<levelmap::LevelProperties> levelSeqCnf;

    /// The identifier of the first entry with that chapter and level number; -1 when none.
    [[nodiscard]] int32_t GetLevelID(int32_t chapter, int32_t level) const;
    /// That entry's time limit in seconds; -1 when none.
    [[nodiscard]] int32_t GetTimeLimit(int32_t chapter, int32_t level) const;
    /// The identifier of the entry after the first match; -1 without a match or after the last.
    [[nodiscard]] int32_t GetNextLevelID(int32_t chapter, int32_t level) const;

private:
    [[nodiscard]] std::optional<size_t> IndexOf(int32_t chapter, int32_t level) const;
};

}  // namespace game
