#pragma once
// Stand-in level-complete popup (template "PopupLevelComplete"): the next level with the win's
// gold, or home.

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupLevelCompleted : public PopupBase {
public:
    engine::Ref<engine::Button> btnNextLevel;
    engine::Ref<engine::Button> btnMenu;

    void Awake() override;
    /// Credits gold_claim_levelcomplete gold, closes and plays the next level (home after the last).
    void OnNextLevel();
    void OnMenu();
};

}  // namespace game
