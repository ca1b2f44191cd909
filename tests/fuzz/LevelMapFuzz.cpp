// The level map's text, as the built-in asset, the cache "level_map_v2" and a fetched sequence
// all arrive: a map that parses answers every lookup of its own entries.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/levelmap/LevelConfs.h"
#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<game::LevelConfs> map = game::LevelConfs::TryParse(game::fuzz::Text(data, size));
    if (!map) return 0;
    for (const auto& entry : map->levelSeqCnf) {
        (void)map->GetLevelID(entry.chapterSeq, entry.levelSeq);
        (void)map->GetTimeLimit(entry.chapterSeq, entry.levelSeq);
        (void)map->GetNextLevelID(entry.chapterSeq, entry.levelSeq);
    }
    return 0;
}
