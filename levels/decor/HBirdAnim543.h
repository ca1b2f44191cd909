#pragma once
// The bird on the window sill of level 542: half a second in, it calls, plays its entrance and
// then loops.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "frameworks/zarim/HUMonoBehavior.h"

namespace game {

class HBirdAnim543 : public HUMonoBehavior {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    engine::Ref<engine::AudioClip> sfxAppear;
    std::string animStart;
    std::string animLoop;

    void Start() override;

private:
    engine::Routine IEStart();
};

}  // namespace game
