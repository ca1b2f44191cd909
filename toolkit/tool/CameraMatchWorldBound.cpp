/*
 * Sizes and places a camera against a quad whose local scale serves as its width and height. An
 * orthographic camera gets a new size and position, while a perspective one only moves along z.
 */
#include "toolkit/tool/CameraMatchWorldBound.h"

#include <cmath>
#include <numbers>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "toolkit/extension/CameraExtension.h"

namespace game {

void CameraMatchWorldBound::AdjustCamera() {
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    const engine::Vector3 quad = quadTransform->position();
    const float w = quadTransform->localScale().x, h = quadTransform->localScale().y;
    const float a = camera->aspect();
    const bool wider = w / h > a;
    // Fit goes by width when the quad is the wider shape, the other case when it is not. A 20 by
    // 10 quad at aspect 1.6 is wider (2 > 1.6).
    const bool fitsWidth = (scaleMode == ScaleMode::Fit) == wider;
    if (camera->orthographic) {
        // Half the view's height: that quad under Fit gives 20 / 1.6 * 0.5 = 6.25.
        const float s = fitsWidth ? w / a * 0.5f : h * 0.5f;
        camera->orthographicSize = s * scaleMul;
        // Anchor 0 centres the view; 1 or -1 lines its edge up with the quad's, reckoned before
        // scaleMul.
        camera->transform()->SetPosition(
            {quad.x + anchor.x * (w * 0.5f - a * s), quad.y + anchor.y * (h * 0.5f - s), quad.z - 10});
        return;
    }
    engine::Vector3 position = camera->transform()->position();
    float d = std::abs(quad.z - position.z);
    const float halfAngle = camera->fieldOfView * 0.5f * (std::numbers::pi_v<float> / 180.0f);
    const float visibleHeight = d * std::tan(halfAngle) * 2;
    const float visibleWidth = visibleHeight * a;
    // Visible size grows in proportion to distance: 8 units high seen from 10 away becomes 12 at
    // 15.
    d = fitsWidth ? d * w / visibleWidth : d * h / visibleHeight;
    position.z = quad.z - d;
    camera->transform()->SetPosition(position);
}

engine::Rect CameraMatchWorldBound::GetScreenWorldBoundary() const {
    return CameraExtension::GetOrthorWorldViewArea(*gameObject()->GetComponent<engine::Camera>());
}

}  // namespace game
