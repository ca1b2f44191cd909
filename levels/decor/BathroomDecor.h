#pragma once
// The bathroom's animated decor: the bathtub, which fills, takes the duck and joins its cake and
// shelf skins when the room's events say so, and the duck, which comes in at the end, opens a
// shut bath curtain and jumps into the tub.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Delegate.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "frameworks/zarim/HUMonoBehavior.h"
#include "levels/containers/Curtains.h"
#include "platform/haptics/Haptics.h"

namespace game {

class HBathtub : public engine::Behaviour {
public:
    /// Hidden when the skins join.
    std::vector<engine::Ref<engine::GameObject>> objectToDisable;
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    std::string animFillWater;
    std::string animWaterIdle;
    std::string animAddDuck;
    std::string animDuckIdle;
    std::string skinCake;
    std::string skinShelf;

    /// Bound by the room: 0.2 s, the filling once, 1.2 s, then the water loops.
    void OnPlayAnimFillWater() { StartCoroutine(IEFillWater()); }
    /// Bound by the room: the duck lands, 2.7 s, then it bobs in a loop.
    void OnPlayAnimAddDuck() { StartCoroutine(IEAddDuck()); }
    /// Bound by the room: hides objectToDisable and wears the cake and shelf skins joined.
    void OnMergeSkin();
    void PlayAnim(int track, const std::string& anim, bool loop);

private:
    engine::Routine IEFillWater();
    engine::Routine IEAddDuck();
};

class HWumbaDuck : public HUMonoBehavior {
public:
    engine::Ref<HBathCurtain> bathCurtain;
    /// Where the duck lands.
    engine::Ref<engine::Transform> placeDuck;
    engine::Ref<engine::AudioClip> throwSfx;
    engine::Ref<engine::AudioClip> placeSfx;
    /// World point the duck walks to before jumping.
    engine::Vector2 endPosAppear;
    /// Scale the duck shrinks to during the jump.
    engine::Vector2 newScale{1, 1};
    /// Raised once the duck has landed and gone.
    engine::AuthoredEvent<> OnDoneJump;

    /// Called at the end of the level: shows the duck, walks it in over 0.8 s, then jumps.
    void OnAppear();
    /// Bound by the room: the jump without the walk.
    void DOAnimJump() { StartCoroutine(IEJump()); }
    virtual void PlaySoundAndVibrate(engine::AudioClip* clip, platform::HapticType type);

private:
    engine::Routine IEJump();
};

}  // namespace game
