#pragma once
// The star chest popup's reward part: 100 gold and two boosters laid out in three slots, then the
// claim button.

#include <cstdint>

#include "core/vocabulary/GameEnums.h"
#include "engine/core/OrderedMap.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"

namespace game {

class PopupChest;

struct PopupChestRewardUI {
    // The reward objects, each with an image; hidden until laid out.
    engine::Ref<engine::GameObject> gold;
    engine::Ref<engine::GameObject> boosterHint;
    engine::Ref<engine::GameObject> boosterFrozen;
    engine::Ref<engine::GameObject> boosterCompass;
    /// Shown at the end of the layout; its tap is the progress part's claim.
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Button> btnContinue;
    engine::Ref<PopupChest> popupChest;

    engine::OrderedMap<CurrencyType, engine::Ref<engine::GameObject>> dictGameobjectBooster;
    /// Anchored target of each slot, in canvas units.
    engine::OrderedMap<int32_t, engine::Vector2> dictBoosterFlyTarget{{0, {0, 100}}, {1, {-160, 246}}, {2, {160, 246}}};
    engine::OrderedMap<int32_t, float> dictBoosterScale{{0, 0.9f}, {1, 0.8f}, {2, 0.8f}};

    void Init(PopupChest& popup);
    /// Takes the required stars, refreshes the bar and lays out the gold and the two boosters.
    engine::Task<> Show(CurrencyType currency1, CurrencyType currency2);

private:
    engine::Task<> Display(CurrencyType currency, int32_t slot);
};

}  // namespace game
