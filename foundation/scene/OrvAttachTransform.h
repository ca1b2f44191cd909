#pragma once
// Makes an attacher follow a target's position, rotation or scale at the end of every frame,
// snapping (speed 0) or closing clamp(frame time × speed) of the gap per frame.

#include <cstdint>

#include "engine/core/Statics.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace game {

class OrvAttachTransform : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    /// This component's own transform when not set.
    engine::Ref<engine::Transform> attacher;
    bool position = false;
    bool rotation = false;
    bool scale = false;
    float lerpSpeedPos = 0;
    float lerpSpeedRot = 0;
    float lerpSpeedScale = 0;
    engine::Vector3 offsetPos{0, 0, 0};
    bool useLocal = false;
    bool posXonly = false;
    bool posYonly = false;
    /// Clamps the goal to ±(half screen in pixels - 0.8) although the goal is in world units, so
    /// with a camera a few units across it rarely applies.
    bool stayInScreen = false;
    bool disableOnTargetGone = false;

    /// Half the screen's size in whole pixels, taken at the first use of the class.
    static inline int32_t screenHalfWidth = -1;
    static inline int32_t screenHalfHeight = -1;

    void SyncPos(float speed);
    void SyncRot(float speed);
    void SyncScale(float speed);
    void _SyncPos() { SyncPos(0); }

    void LateUpdate() override;

private:
    engine::Transform* Attacher();
    static inline engine::StaticReset screenHalfWidthReset{screenHalfWidth};
    static inline engine::StaticReset screenHalfHeightReset{screenHalfHeight};
};

}  // namespace game
