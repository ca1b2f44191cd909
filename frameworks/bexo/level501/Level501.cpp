/*
 * Adds the party sound and a random end delay to the base room, and a push limit to its box.
 */
#include "frameworks/bexo/level501/Level501.h"

#include "engine/math/Random.h"

namespace game {

void Level501::Start() {
    BexoLevelRoomBase::Start();
    // Drawn after the base Start, so the random value is the one that stays.
    delayEndGame = engine::Random::Range(8.0f, 10.0f);
}

void Level501::DoAnimEndGame() {
    BexoLevelRoomBase::DoAnimEndGame();
    if (asPoolParty) asPoolParty->Play();
}

void Level501::ShowGameWin() {
    BexoLevelRoomBase::ShowGameWin();
    if (asPoolParty) asPoolParty->Stop();
}

namespace level501 {

void SpawnBox::Start() { numToBlock = itemConfigs.empty() ? 0 : static_cast<int32_t>(itemConfigs.front().items.size()); }

std::vector<engine::Ref<BexoRoomItemBase>>* SpawnBox::GetListItems() {
    std::vector<engine::Ref<BexoRoomItemBase>>* list = BexoRoomSpineBox::GetListItems();
    if (!list) return nullptr;
    // Blocking here still lets the current push through: with 3 objects the third call blocks the
    // box, yet returns the list for the third push.
    if (++cnt >= numToBlock) BlockControl(true);
    return list;
}

}  // namespace level501
}  // namespace game
