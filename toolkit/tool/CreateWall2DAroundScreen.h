#pragma once
// 2D box colliders just outside the screen's edges that keep there when the camera's size or
// aspect ratio changes. Making the walls again reuses the ones made before, so no stale collider
// stays behind.

#include <array>
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/render/Camera.h"

namespace game {

class CreateWall2DAroundScreen : public engine::Behaviour {
public:
    enum class WallDirection { TOP = 0, BOTTOM = 1, LEFT = 2, RIGHT = 3 };

    /// The camera whose changes are watched; the main camera at set-up when unset. The walls are
    /// placed from the main camera's view.
    engine::Ref<engine::Camera> _camera;
    /// World units.
    float wallThickness = 1;
    /// Added at each end of a wall.
    float wallLengthExtrude = 2;
    /// Gap between the screen edge and the wall.
    float wallSpaceExpand = 0;
    /// Bit k set: the wall of WallDirection k is made (15: all four).
    int32_t wallDirectionEnableMask = 0;
    /// Indexed by WallDirection; children named "Wall-" and the direction.
    std::array<engine::Ref<engine::BoxCollider2D>, 4> _wallColliders;
    float _prevCameraOrthographicSize = 0;
    float _prevCameraAspectRatio = 0;
    bool isAutoSetUpWallOnStart = true;
    bool isAutoUpdateWallOnCameraSizeChanged = true;

    /// Takes the camera, records its size and aspect, makes and places the walls.
    void SetUpWall();
    /// The enabled walls, reusing those already made; walls no longer enabled are removed.
    void CreateWall();
    /// Places the walls already made at the screen's edges.
    void UpdateWall();

    void Start() override;
    void Update() override;
};

}  // namespace game
