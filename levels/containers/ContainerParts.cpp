/*
 * Small stateless helpers that switch the furniture's objects and colliders, skipping null ones.
 */
#include "levels/containers/ContainerParts.h"

namespace game {

void ShowPicture(bool open, engine::GameObject* openObj, engine::GameObject* closeObj) {
    if (openObj) openObj->SetActive(open);
    if (closeObj) closeObj->SetActive(!open);
}

void SetTapAreas(const std::vector<engine::Ref<engine::Collider2D>>& colls, bool enabled) {
    for (const auto& coll : colls)
        if (coll) coll->SetEnabled(enabled);
}

bool IsTap(bool isBlock, const HCameraControl* cam) {
    // With no camera a touch counts as no pan, so only the lock can refuse it.
    return !isBlock && !(cam && cam->IsCameraMove());
}

}  // namespace game
