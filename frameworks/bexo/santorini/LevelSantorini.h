#pragma once
// The Santorini room: a Bexo room in two halves. When the first half's group is done
// (EndPhase1, bound by the room's authoring), the camera moves to the origin and the second half
// appears with its own box.

#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "frameworks/bexo/BexoLevelRoomBase.h"

namespace game {

class LevelSantorini : public BexoLevelRoomBase {
public:
    engine::Ref<engine::AudioClip> appearBaseRoomPhase2Sfx;
    /// The second half of the room, hidden until the first is done.
    engine::Ref<engine::GameObject> baseRoomPhase2;
    engine::Ref<engine::ParticleSystem> appearbaseRoomPhase2Vfx;

    /// After 1 s the camera moves to the origin (moves allowed again afterwards); then the second
    /// half and its box (boxes[1]) appear. When camera moves are not allowed at that moment the
    /// second half appears where the camera stands, so the room can always be finished.
    void EndPhase1();

private:
    engine::Routine IEEndPhase1();
    void ShowPhase2();
};

}  // namespace game
