#pragma once
// The level-complete popup (template "PopupLevelComplete"): shown over a level that has ended,
// so it pauses nothing. The back key does not close it: the level behind it has nothing to go
// on with, so the way on is one of its claims.

#include "ui/popups/ButtonPopupLevelCompleted.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupLevelCompleted : public PopupBase {
public:
    ButtonPopupLevelCompleted btnPopupLevelCompleted;

    /// Stops the music, plays the win sound, shows the WinGame banner, sets up and starts the
    /// intro; the arguments are not used.
    engine::Task<> Show(std::vector<std::any> args) override;
    /// The outro, then the base close, which this does not wait for.
    engine::Task<> Close() override;
    [[nodiscard]] bool TakesBackKey() const override { return false; }
    void OnDestroy() override;
};

}  // namespace game
