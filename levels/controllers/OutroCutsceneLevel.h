#pragma once
// A room whose end scene starts when the outro's camera move ends and runs through the outro's
// fixed delay: the win screen comes at the outro's time, wherever the scene has got to.

#include "frameworks/zarim/ZarimLevelBase.h"

namespace game {

class OutroCutsceneLevel : public ZarimLevelBase {
public:
    /// Seconds from the end of the outro's camera move to the start of its end-game zoom.
    [[nodiscard]] float OutroDelay() const { return outroDelay_; }
    void DoAnimEndGame() override;

protected:
    explicit OutroCutsceneLevel(float outroDelay) : outroDelay_(outroDelay) {}

private:
    float outroDelay_;
};

}  // namespace game
