#pragma once
// The star chest popup's progress part: the bar towards the stars that open the chest, the chest
// animation, and the opening when the stars are there.

#include <cstdint>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class PopupChest;

struct PopupChestUI {
    /// Animations "0-start", "1-loop", "2-open", "3-loop".
    engine::Ref<engine::SkeletonGraphic> skeChest;
    engine::Ref<engine::GameObject> gobChestShadow;
    /// Covers the panel while the chest opens.
    engine::Ref<engine::GameObject> gobBlockInterac;
    engine::Ref<engine::GameObject> gobChestIcon;
    engine::Ref<engine::GameObject> gobChestIconOutline;
    /// Fill 0..1.
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Text> txtDesc;
    /// Closes the popup while the chest is not ready.
    engine::Ref<engine::Button> btnContinue;
    /// Takes the reward: closes the popup (and asks for a rating the first time).
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<PopupChest> popupChest;

    /// Stores the popup and wires the two buttons.
    void Init(PopupChest& popup);
    /// Fills the bar to the wallet's stars and opens the chest when they are enough.
    engine::Task<> Show();
    /// The bar again after the required stars were taken.
    void RefreshAfterOpenChest();

private:
    engine::Task<> Open();
    void WriteProgress(int32_t amount, int32_t required);
    void OnContinue();
    void OnClaim();

    int32_t amount_ = 0;
    int32_t required_ = 1;
    bool claimed_ = false;
};

}  // namespace game
