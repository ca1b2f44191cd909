#pragma once
// The skeletal item box: drops in after the intro, opens on the first tap and plays its tap
// animation on later ones; every "Item-A" event of its animations pushes the next item, and the
// emptied box plays its end animation and leaves.

#include <string>

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "frameworks/zarim/HOpenBoxBase.h"

namespace engine::skeleton {
class TrackEntry;
struct TimedEvent;
}  // namespace engine::skeleton

namespace game {

class HSpineBox : public HOpenBoxBase {
public:
    static constexpr const char* EVENT_NAME = "Item-A";

    engine::Ref<engine::SkeletonAnimation> skeBoxAnim;
    std::string animSetUp;
    std::string animDrop;
    std::string animReadyLoop;
    std::string animOpen;
    std::string animClick;
    std::string animEnd;

    void Awake() override;
    void OnDestroy() override;
    void OnAppear() override;
    void OnDisAppear() override;
    void OnClickBox() override;
    /// Pushes an item on every "Item-A" event.
    void TrackOpenBox(engine::skeleton::TrackEntry* entry, const engine::skeleton::TimedEvent& event);
    void IEClickBox();

private:
    engine::Routine DropIn();
    engine::Routine ColliderOffUntil(float seconds);
    engine::Routine Leave();
};

}  // namespace game
