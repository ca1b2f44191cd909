/*
 * Pins one world coordinate to a screen edge on each LateUpdate, so the object keeps up with a
 * moving or resized camera while its other coordinates stay free.
 */
#include "foundation/scene/StickToScreenEdge.h"

#include "engine/object/Transform.h"

namespace game {

void StickToScreenEdge::LateUpdate() {
    if (!mainCamera) return;
    engine::Vector3 position = transform()->position();
    // Viewport coordinates run from 0 to 1: a padding of 0.1 puts Right at 0.9.
    switch (stickToEdge) {
        case EdgePosition::Left: position.x = mainCamera->ViewportToWorldPoint({padding, 0, 0}).x; break;
        case EdgePosition::Right: position.x = mainCamera->ViewportToWorldPoint({1 - padding, 0, 0}).x; break;
        case EdgePosition::Top: position.y = mainCamera->ViewportToWorldPoint({0, 1 - padding, 0}).y; break;
        case EdgePosition::Bottom: position.y = mainCamera->ViewportToWorldPoint({0, padding, 0}).y; break;
    }
    transform()->SetPosition(position);
}

}  // namespace game
