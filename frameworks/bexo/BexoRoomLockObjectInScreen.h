#pragma once
// The screen range a dragged object may move in: the camera's view less a margin on each side,
// either a fixed one or, with the side's flag and a sprite, half the turned sprite's extent.

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "frameworks/bexo/BexoUnit.h"

namespace game {

class BexoRoomLockObjectInScreen : public BexoUnit {
public:
    engine::Ref<engine::Camera> mainCam;
    /// May be empty: then the four margins are used and the flags are ignored.
    engine::Ref<engine::SpriteRenderer> spr;
    bool isClampDown = false;
    /// World units kept free at the bottom when not clamping by the sprite.
    float offsetDown = 2;
    bool isClampTop = false;
    float offsetTop = 0;
    bool isClampLeft = false;
    float offsetLeft = 0;
    bool isClampRight = false;
    float offsetRight = 0;

    // Worked out at each read.
    /// Half width and half height of the camera's view.
    float width = 0;
    float height = 0;
    /// The sprite's full width and height, unscaled.
    float sprW = 0;
    float sprH = 0;
    /// Half extents of the sprite's box turned by `rad`.
    float offsetW = 0;
    float offsetH = 0;
    /// The object's angle about the view axis, radians.
    float rad = 0;
    engine::Ref<engine::Transform> _camTF;
    engine::Vector3 xPosRestrict;
    engine::Vector3 yPosRestrict;

    void Start() override;
    /// (minimum x, maximum x, the object's z).
    [[nodiscard]] engine::Vector3 XPosRestrict();
    /// (minimum y, maximum y, the object's z).
    [[nodiscard]] engine::Vector3 YPosRestrict();
    /// Authoring helper: the main camera and the first sprite renderer in the object's hierarchy.
    void EditorLoadSpriteRenderer();

private:
    void Refresh();
};

}  // namespace game
