#pragma once
// The home room's unpacking box: a tappable skeleton that idles packed, opens on the first tap,
// gives out one waiting object per tap and closes when its count is spent. It is an object of
// the shelf framework, so the room's touch input delivers a tap on it as a pick; the pick's own
// feedback is not played.

#include <any>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "frameworks/corvad/ItemBase.h"
#include "frameworks/home/BoxUnpackManager.h"

namespace game {

class BoxUnpackControll : public ItemBase {
public:
    engine::Ref<BoxUnpackManager> boxUnpackManager;
    /// Where an object is put when it leaves the box.
    engine::Ref<engine::Transform> trPointItemAppear;
    /// The point the object jumps toward.
    engine::Ref<engine::Transform> trPointItemJump;
    /// Boxes (objects with a BoxUnpackControll) made tappable once this one has closed.
    std::vector<engine::Ref<engine::GameObject>> gobNextBoxOpens;
    /// The box's picture and animations, on track 0.
    engine::Ref<engine::SkeletonAnimation> skeBox;
    /// Tappable from the room's ReadyPlay on.
    bool isFirstBox = false;
    /// Played when an object leaves the box.
    engine::Ref<engine::AudioClip> pushItemSfx;
    bool isBoxCanUnpack = false;
    /// The opening animation has finished.
    bool isBoxOpened = false;
    /// Taps the box still answers.
    int32_t itemTotalOnBox = 0;
    /// An animation or an object's release is under way: taps are ignored.
    bool isBoxOpening = false;

    static constexpr const char* kAnimPackIdle = "0-pack-idle";
    static constexpr const char* kAnimUnpack = "1-unpack";
    static constexpr const char* kAnimDoneClick = "2-unpack-done-click";
    static constexpr const char* kAnimDoneLoop = "2-unpack-done-loop";
    static constexpr const char* kAnimEnd = "3-unpack-end";
    /// Seconds from a tap's animation to the object leaving the box.
    static constexpr float kReleaseDelay = 0.2f;

    /// A tap; in the tutorial only when the box is the step's object.
    void BeginDrag(const std::vector<std::any>& args) override;
    void Drop() override {}
    /// Tappable, idling packed, answering as many taps as objects are waiting.
    void SetBoxPackAvailble();

    void Start() override;
    void OnDestroy() override;
    void OnGamePlayChangeState(const std::vector<std::any>& args);

private:
    /// Gives the object claimed by a tap 0.2 s later; the tutorial's tap step ends first.
    engine::Routine ReleaseItem(engine::Ref<engine::GameObject> item);
    /// Hides the box once its closing has played and its last object is out, and wakes the next.
    engine::Routine CloseBox(engine::skeleton::TrackEntry* closing);
    engine::skeleton::TrackEntry* Play(const char* animation, bool loop);
    [[nodiscard]] bool isTutorialGate() const;

    bool subscribed_ = false;
};

}  // namespace game
