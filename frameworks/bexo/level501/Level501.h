#pragma once
// Room 501, the pool party: a Bexo room whose end scene lasts a random 8 to 10 s to its own party
// sound, and whose box serves only as many pushes as its first list holds.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"
#include "frameworks/bexo/BexoLevelRoomBase.h"
#include "frameworks/bexo/BexoRoomSpineBox.h"

namespace game {

class Level501 : public BexoLevelRoomBase {
public:
    engine::Ref<engine::AudioSource> asPoolParty;

    /// Also draws delayEndGame in [8, 10] s, anew in every play.
    void Start() override;
    /// The end sequence to the party sound.
    void DoAnimEndGame() override;
    /// The win; the party sound stops.
    void ShowGameWin() override;
};

namespace level501 {

class Item : public BexoRoomItemBase {};

class SpawnBox : public BexoRoomSpineBox {
public:
    /// Pushes served.
    int32_t cnt = 0;
    /// The number of objects its first list holds on its first frame.
    int32_t numToBlock = 0;

    void Start() override;
    /// As the base box; a list answered counts a push, and the box blocks itself at numToBlock.
    [[nodiscard]] std::vector<engine::Ref<BexoRoomItemBase>>* GetListItems() override;
};

}  // namespace level501
}  // namespace game
