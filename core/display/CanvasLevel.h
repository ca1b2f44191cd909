#pragma once
// The in-level display on the shared scene "Level": pause, zoom and remove-ads buttons, the three
// booster buttons, the progress bar, the clock and the star counter with its star flights. It
// follows the room's state through "Evt_GamePlayChangeState".

#include <any>
#include <vector>

#include "core/display/LevelUI.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"

namespace game {

class CanvasLevel : public engine::Behaviour {
public:
    /// The display, set when it is created; null once destroyed.
    static inline engine::Ref<CanvasLevel> ins;

    LevelUI levelUI;
    /// Played when a Frozen Time or Compass booster flies in.
    engine::Ref<engine::AudioClip> sfxBoosterFirstAppear;
    /// The display has been shown once at ReadyPlay.
    bool isListenedReady = false;
    /// State of the marketing build's show/hide toggle.
    bool isActiveUI = true;

    /// Subscribes to the room's state, registers as `ins` and binds the parts.
    void Awake() override;
    /// In chapter 1, levels other than 0: the clock joins the end-of-frame list.
    void Start() override;
    void OnDestroy() override;

    void Evt_GamePlayChangeState(const std::vector<std::any>& args);
    /// Refreshes the clock while the room is Playing; runs after the room's update.
    void TimeStep();
    /// Tweens the progress bar to `fraction` (0 to 1).
    static void ShowProcessing(float fraction);
    /// Hides the whole display.
    static void HidenUI();
    /// The marketing build's show/hide toggle; does nothing in other builds.
    void ButtonHideVisibleMKT();
    void RefreshStateBooster(CurrencyType /*type*/) {}
    void RefreshUIBooster(CurrencyType type);
    void StartBoosterByUser(CurrencyType type);
    void EndBoosterByGamePlay(CurrencyType type);
    void StartAnimFreeze() {}
    void CloseAnimFreeze() {}
    /// Flies a bought or granted booster from a world point to its button.
    void BoosterFly(CurrencyType boosterType, engine::Vector2 position);
    /// One star flight from a world point to the counter; `num` is not used.
    void CollectStar(engine::Vector2 position, int32_t num);
    void UpdateStarNumber() { levelUI.RefreshStar(); }

private:
    engine::Task<> FlyStar(engine::Vector2 position);

    static inline engine::StaticReset insReset{ins};
};

}  // namespace game
