#include "levels/controllers/OutroCutsceneLevel.h"

namespace game {

void OutroCutsceneLevel::DoAnimEndGame() {
    // Bound through the base, so that each room's overrides run.
    ZarimLevelBase* self = this;
    StartCoroutine(levelConfig.IELevelOutro(engine::Action<>::Bind(self, &ZarimLevelBase::OnEndCamMove),
                                            engine::Action<>::Bind(self, &ZarimLevelBase::OnEndCamZoom), outroDelay_));
}

}  // namespace game
