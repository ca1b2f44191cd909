/*
 * Works out how far an object may move without leaving the camera's view. Both range methods call
 * Refresh first, so camera zoom, camera movement and the object's rotation count at each read.
 * Each then takes the view's edges around the camera and moves them inward by the chosen margins.
 */
#include "frameworks/bexo/BexoRoomLockObjectInScreen.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"

namespace game {

void BexoRoomLockObjectInScreen::Start() {
    if (!mainCam) return;
    _camTF = mainCam->transform();
    height = mainCam->orthographicSize;
    width = height * mainCam->aspect();
}

void BexoRoomLockObjectInScreen::Refresh() {
    // Covers a read that comes before Start has stored the camera's transform.
    if (!_camTF) _camTF = mainCam->transform();
    height = mainCam->orthographicSize;
    width = height * mainCam->aspect();
    if (!spr || !spr->sprite) return;
    const engine::Vector3 extents = spr->sprite->bounds().extents;
    sprW = 2 * extents.x;
    sprH = 2 * extents.y;
    rad = TF()->eulerAngles().z * engine::Mathf::Deg2Rad;
    // Half the upright box around the turned sprite. A sprite 2 wide and 1 high, turned by 90
    // degrees, gives offsetW 0.5 and offsetH 1.
    offsetW = (std::abs(std::cos(rad) * sprW) + std::abs(std::sin(rad) * sprH)) / 2;
    offsetH = (std::abs(std::sin(rad) * sprW) + std::abs(std::cos(rad) * sprH)) / 2;
}

engine::Vector3 BexoRoomLockObjectInScreen::XPosRestrict() {
    Refresh();
    const bool bySprite = spr && spr->sprite;
    const float c = _camTF->position().x;
    const float left = bySprite && isClampLeft ? offsetW : offsetLeft;
    const float right = bySprite && isClampRight ? offsetW : offsetRight;
    // With the camera at x 0, a half width of 4, a left margin of 0.5 and none on the right, the
    // range is -3.5 to 4.
    xPosRestrict = {c - width + left, c + width - right, TF()->position().z};
    return xPosRestrict;
}

engine::Vector3 BexoRoomLockObjectInScreen::YPosRestrict() {
    Refresh();
    const bool bySprite = spr && spr->sprite;
    const float c = _camTF->position().y;
    const float down = bySprite && isClampDown ? offsetH : offsetDown;
    const float top = bySprite && isClampTop ? offsetH : offsetTop;
    yPosRestrict = {c - height + down, c + height - top, TF()->position().z};
    return yPosRestrict;
}

void BexoRoomLockObjectInScreen::EditorLoadSpriteRenderer() {
    mainCam = engine::Camera::main();
    spr = gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
}

}  // namespace game
