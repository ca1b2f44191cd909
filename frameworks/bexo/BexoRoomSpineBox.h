#pragma once
// The skeletal Bexo box: opens on its first tap and plays its tap animation on later ones; every
// "Item-A" event of its animations pushes the next object, and the emptied box plays its end
// animation and leaves.

#include <string>

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "frameworks/bexo/BexoRoomSpawnBoxBase.h"

namespace engine::skeleton {
class TrackEntry;
struct TimedEvent;
}  // namespace engine::skeleton

namespace game {

class BexoRoomSpineBox : public BexoRoomSpawnBoxBase {
public:
    static constexpr const char* EVENT_NAME = "Item-A";

    engine::Ref<engine::SkeletonAnimation> skeBoxAnim;
    std::string animOpen;
    std::string animClick;
    std::string animEnd;
    /// Looped on track 1 from the box's creation.
    std::string animSetUp;

    /// Also the first skeletal animation in the box's hierarchy.
    void EditorGetRef() override;
    /// Camera hold released, then after 0.5 s the end animation; the box hides once it is over.
    void OnDisAppear() override;
    /// The tap sound and impact; opens the box (collider off for 1 s) or plays the tap animation.
    void OnClickBox() override;
    /// Shuffles, loops animSetUp and listens to the animation's events.
    void Awake() override;
    void OnDestroy() override;

    /// The handler of the animation's events: pushes an object on every "Item-A".
    void OnAnimationEvent(engine::skeleton::TrackEntry* entry, const engine::skeleton::TimedEvent& event);

private:
    engine::Routine ColliderOffFor(float seconds);
    engine::Routine Leave();
};

}  // namespace game
