#pragma once
// Stand-in lose popup (template "PopupLevelLose"): retry the level, or home.

#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupLevelLose : public PopupBase {
public:
    engine::Ref<engine::Button> btnRetry;
    engine::Ref<engine::Button> btnHome;

    void Awake() override;
    /// The level's stars no longer fly to the chest; closes and plays the level again.
    void OnRetry();
    void OnHome();

private:
    engine::Task<> Retry();
};

}  // namespace game
