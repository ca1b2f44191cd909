#pragma once
// One entry of the level map. A different type from the progress record game::LevelProperties.

#include <cstdint>

namespace game::levelmap {

struct LevelProperties {
    int32_t chapterSeq = 0;
    /// The level number within the chapter; 0 is the chapter's home room.
    int32_t levelSeq = 0;
    /// Names the level's scene ("Level" + identifier) and keys its progress record.
    int32_t levelID = 0;
    /// Seconds.
    int32_t timeLimit = 0;

    friend bool operator==(const LevelProperties&, const LevelProperties&) = default;
};

}  // namespace game::levelmap
