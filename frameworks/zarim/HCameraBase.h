#pragma once
// What the Zarim cameras share: the main camera, the index of the layer "UI" and whether the
// pointer is on the interface.

#include <cstdint>
#include <vector>

#include "engine/events/RaycastResult.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "frameworks/zarim/HUMonoBehavior.h"

namespace game {

class HCameraBase : public HUMonoBehavior {
public:
    engine::Ref<engine::Camera> mainCamera;
    /// Index of the layer named "UI".
    int32_t UILayer = -1;

    void Awake() override;
    /// The pointer's screen position as a world point at screen depth 0.
    [[nodiscard]] virtual engine::Vector3 GetMouseWorldPos();
    /// Whether anything under the pointer lies on the layer "UI".
    [[nodiscard]] bool IsTouchToUI();

private:
    std::vector<engine::RaycastResult> hits_;  // reused, so a press allocates nothing
};

}  // namespace game
