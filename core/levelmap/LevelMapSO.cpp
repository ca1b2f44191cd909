/*
 * Parses the built-in map text into a lookup table on Load and answers queries from it, so Load
 * has to succeed before the getters or a waiting isReady give anything useful.
 */
#include "core/levelmap/LevelMapSO.h"

#include <stdexcept>

#include "engine/routine/Waits.h"

namespace game {

void LevelMapSO::Load() {
    levelConfs = LevelConfs::TryParse(levelString);
    if (!levelConfs) throw std::invalid_argument("the built-in level map \"" + name() + "\" does not parse");
    // Reached only after a successful parse; a throw above leaves waiters suspended.
    isLevelMapSOReady = true;
}

int32_t LevelMapSO::GetLevelID(int32_t chapter, int32_t level) const {
    return levelConfs ? levelConfs->GetLevelID(chapter, level) : -1;
}

int32_t LevelMapSO::GetTimeLimit(int32_t chapter, int32_t level) const {
    return levelConfs ? levelConfs->GetTimeLimit(chapter, level) : -1;
}

engine::Task<bool> LevelMapSO::isReady() const {
    // Points into this asset, which must therefore outlive the wait.
    const bool* ready = &isLevelMapSOReady;
    if (!*ready) co_await engine::WaitUntil([ready] { return *ready; });
    co_return true;
}

}  // namespace game
