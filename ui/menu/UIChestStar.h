#pragma once
// The home screen's star chest: the progress towards the next opening. While stars earned in the
// levels still fly in from the home room, it shows the wallet less those stars (starTemp) and
// counts each arrival; a tap opens the star chest popup.

#include <any>
#include <cstdint>
#include <vector>

#include "core/vocabulary/GameEnums.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

struct UIChestStar {
    engine::Ref<engine::GameObject> ChestParent;
    /// Where the flying stars land.
    engine::Ref<engine::GameObject> chest;
    /// The chest-ready marker.
    engine::Ref<engine::GameObject> chestNoti;
    engine::Ref<engine::Text> txtStarOpenChest;
    /// Fill 0..1.
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Button> btnChest;
    /// The star count shown while stars are still flying.
    int32_t starTemp = 0;
    CurrencyType currencyFollow = CurrencyType::None;

    /// From two completed levels on: takes the stars still to fly out of the count, shows the
    /// chest and takes taps. Always follows "Evt_ChangeCurrency".
    void Active();
    /// Stops following, drops the stars still to fly and stops the marker.
    void Hide();
    /// The count, bar and marker from the wallet.
    void RefreshUI();
    /// One flying star has arrived.
    void AddMoreOne();
    void EvtChangeCurrency(const std::vector<std::any>& args);

private:
    void Show(int32_t stars);
    void OnTap();
};

/// The endless wobble of a ready marker: shown and rocking, or hidden and still.
void SetWobble(const engine::Ref<engine::GameObject>& marker, bool on);

}  // namespace game
