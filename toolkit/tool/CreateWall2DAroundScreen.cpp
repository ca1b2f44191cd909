/*
 * Sets up box colliders as child objects along the edges of the main camera's view, one for each
 * direction enabled in the mask. Set-up records the watched camera's aspect and size, makes the
 * missing colliders and then places them; the placing step skips empty slots, so it has to come
 * after the making. Later frames compare the camera with the recorded values and place the walls
 * again when either differs.
 */
#include "toolkit/tool/CreateWall2DAroundScreen.h"

#include <string>

#include "engine/app/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "toolkit/random/EnumMaskUtility.h"

namespace game {
namespace {

// Same order as WallDirection, since the loop index picks the name, the slot and the mask bit
// together.
constexpr std::array<const char*, 4> kWallNames{"Wall-TOP", "Wall-BOTTOM", "Wall-LEFT", "Wall-RIGHT"};

struct ScreenCorners {
    engine::Vector3 topLeft, topRight, bottomLeft, bottomRight;
};

// Screen coordinates are pixels with y growing upwards, so y = h is the top edge.
ScreenCorners CornersOfMainCamera() {
    const engine::Camera* camera = engine::Camera::main();
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    return {camera->ScreenToWorldPoint({0, h, 0}), camera->ScreenToWorldPoint({w, h, 0}),
            camera->ScreenToWorldPoint({0, 0, 0}), camera->ScreenToWorldPoint({w, 0, 0})};
}

}  // namespace

void CreateWall2DAroundScreen::Start() {
    if (isAutoSetUpWallOnStart) SetUpWall();
}

void CreateWall2DAroundScreen::SetUpWall() {
    if (!_camera) _camera = engine::Camera::main();
    _prevCameraAspectRatio = _camera->aspect();
    _prevCameraOrthographicSize = _camera->orthographicSize;
    CreateWall();
    UpdateWall();
}

void CreateWall2DAroundScreen::CreateWall() {
    for (size_t k = 0; k < _wallColliders.size(); ++k) {
        engine::Ref<engine::BoxCollider2D>& wall = _wallColliders[k];
        // A mask of 5 has bits 0 and 2 set and makes the top and left walls.
        const bool enabled = EnumMaskUtility::IsEnumPositive(wallDirectionEnableMask, static_cast<int32_t>(k));
        if (enabled && !wall) {
            engine::GameObject* go = engine::GameObject::Create(kWallNames[k], transform());
            wall = go->AddComponent<engine::BoxCollider2D>();
        } else if (!enabled && wall) {
            // Off at once: the object itself goes at the end of the frame.
            wall->SetEnabled(false);
            engine::Object::Destroy(wall->gameObject());
            // An empty slot makes UpdateWall skip this wall and lets a later call make a new one.
            wall = nullptr;
        }
    }
}

void CreateWall2DAroundScreen::UpdateWall() {
    const ScreenCorners c = CornersOfMainCamera();
    const float t = wallThickness, g = wallSpaceExpand, e = wallLengthExtrude;
    const auto place = [](engine::BoxCollider2D* wall, float x, float y, engine::Vector2 size) {
        if (!wall) return;
        wall->transform()->SetPosition({x, y, 0});
        wall->size = size;
    };
    // Half the thickness keeps the inner face on the edge: with the top at y = 5, thickness 1 and
    // gap 0 the centre is 5.5 and the face 5. A view 16 wide with an extrusion of 2 gets a wall 20
    // long.
    place(_wallColliders[0].get(), (c.topLeft.x + c.topRight.x) / 2, c.topRight.y + t / 2 + g,
          {c.topRight.x - c.topLeft.x + 2 * e, t});
    place(_wallColliders[1].get(), (c.bottomLeft.x + c.bottomRight.x) / 2, c.bottomLeft.y - t / 2 - g,
          {c.bottomRight.x - c.bottomLeft.x + 2 * e, t});
    place(_wallColliders[2].get(), c.bottomLeft.x - t / 2 - g, (c.bottomLeft.y + c.topLeft.y) / 2,
          {t, c.topLeft.y - c.bottomLeft.y + 2 * e});
    place(_wallColliders[3].get(), c.topRight.x + t / 2 + g, (c.bottomRight.y + c.topRight.y) / 2,
          {t, c.topRight.y - c.bottomRight.y + 2 * e});
}

void CreateWall2DAroundScreen::Update() {
    // Before a set-up there is nothing to watch.
    if (!isAutoUpdateWallOnCameraSizeChanged || !_camera) return;
    const float aspect = _camera->aspect(), size = _camera->orthographicSize;
    if (aspect == _prevCameraAspectRatio && size == _prevCameraOrthographicSize) return;
    UpdateWall();
    // Recorded only after placing, so an unchanged camera costs two comparisons per frame.
    _prevCameraAspectRatio = aspect;
    _prevCameraOrthographicSize = size;
}

}  // namespace game
