/*
 * Copies LevelManager's chapter and level, so later changes there leave the request untouched.
 */
#include "services/ads/AdsConfig.h"

#include "core/levelmap/LevelManager.h"

namespace game {

AdsConfig AdsConfig::Current(RewardPos pos) { return {pos, LevelManager::chapterCurrent, LevelManager::levelCurrent}; }

}  // namespace game
