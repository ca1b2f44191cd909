#pragma once
// The parts of the in-level display, shown at the first ReadyPlay and hidden at the level's end.

#include "core/boosters/BoosterCompassButton.h"
#include "core/boosters/BoosterFreezeTimeButton.h"
#include "core/boosters/BoosterMoveTargetButton.h"
#include "core/display/ProgressUI.h"
#include "core/display/RemoveAdsUI.h"
#include "core/display/StarCurrentUIInGame.h"
#include "core/display/ZoomUI.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class LevelUI {
public:
    /// Opens the pause popup.
    engine::Ref<engine::Button> btnPause;
    ZoomUI zoomUI;
    BoosterMoveTargetButton boosterMoveTarget;
    BoosterFreezeTimeButton boosterFreezeTime;
    BoosterCompassButton boosterCompass;
    ProgressUI progressUI;
    RemoveAdsUI removeAdsUI;
    StarCurrentUIInGame starCurrentUIInGame;
    /// The progress bar has been shown.
    bool isActiveProgress = false;

    /// Binds the parts; the booster buttons grant a first stock here when they unlock.
    void Init();
    /// Shows every part but the progress bar and the clock.
    void ActiveUI();
    /// Shows the progress bar, the first time only.
    void ActiveProgress();
    void HideUI();
    /// Tears down the booster buttons.
    void Destroy();
    void RefreshStar() { starCurrentUIInGame.RefreshUI(); }
    /// Opens the pause popup in Playing and FreezeTime (not in the first second of levels 2, 4, 6).
    void OnClickPause();
};

}  // namespace game
