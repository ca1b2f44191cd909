#pragma once
// Asks the app store once per run whether a newer version exists and, if so, starts a flexible
// update (the player keeps playing while the store downloads it). When the store reports the
// new version installed it sets Static::isFlagNewVersionInstalledAvailble; every other outcome
// is one log line. The game never waits for it. On a manager object of the first scene.

#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/task/Task.h"

namespace game {

class InAppUpdateManager : public engine::Behaviour {
public:
    /// The check of this run has started; a second manager does not ask again.
    static inline bool isChecked = false;

    void Start() override;

private:
    engine::Task<> CheckForUpdate();

    static inline engine::StaticReset isCheckedReset{isChecked};
};

}  // namespace game
