#pragma once
// Rooms whose addition to the framework's flow is an endless ambient sound from their first
// frame to the scene's end: 422 with its wind (and a festive clip before the win screen), 502
// with its birds (and a base box that goes once a box has emptied).

#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "frameworks/zarim/ZarimLevelBase.h"

namespace game {

class Level422 : public ZarimLevelBase {
public:
    engine::Ref<engine::AudioClip> xmasSfx;
    engine::Ref<engine::AudioClip> windSfx;

    void SetUp() override;
    /// Holds the win screen until the festive clip has played in full.
    void OnEndCamZoom() override;

private:
    engine::Routine IEShowWinAfterClip();
};

class Level502 : public ZarimLevelBase {
public:
    /// The stand the boxes sit on; hidden by the first box that empties.
    engine::Ref<engine::GameObject> baseBox;
    engine::Ref<engine::AudioClip> birdSfx;

    void SetUp() override;
    void SetUpOpenBox() override;
    void OnEndPushAllItem();
};

}  // namespace game
