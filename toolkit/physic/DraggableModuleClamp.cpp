/*
 * Pins x and y between two opposite corners of a rectangle, after turning those corners into world
 * points when they are given in viewport units.
 */
#include "toolkit/physic/DraggableModuleClamp.h"

#include "engine/render/Camera.h"

namespace game {

engine::Vector3 DraggableModuleClamp::ClampToArea(engine::Vector3 position, engine::Rect area,
                                                  bool isRelativeToViewport) {
    engine::Vector3 lower{area.x, area.y, 0};
    engine::Vector3 upper{area.x + area.width, area.y + area.height, 0};
    if (isRelativeToViewport) {
        const engine::Camera* camera = engine::Camera::main();
        lower = camera->ViewportToWorldPoint(lower);
        upper = camera->ViewportToWorldPoint(upper);
    }
    // With the area {-1, -1, 2, 2} in world units the edges are -1 and 1, so x = 1.4 becomes 1.
    if (position.x < lower.x) position.x = lower.x;
    else if (position.x > upper.x) position.x = upper.x;
    if (position.y < lower.y) position.y = lower.y;
    else if (position.y > upper.y) position.y = upper.y;
    return position;
}

}  // namespace game
