#pragma once
// Picks a Kestrum item by a ray from the finger, carries it across the screen in the front
// holder (within pixel margins of the screen's edges), and on release drops it by a second ray
// from the item's pivot along the camera's view: the first of its target slots along that ray
// takes it, unless a wall is the nearest thing the ray meets. A drop while the level does not
// allow play (its clock ran out, it is paused or over) finds no slot: the item floats again.

#include <array>
#include <cstdint>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/3d/RaycastHit.h"
#include "engine/render/Camera.h"
#include "frameworks/kestrum/BaseController.h"

namespace game::kestrum {

class DraggableItem;
class DraggableSlot;

/// Orders ray hits by ascending distance.
struct RaycastHitComparer {
    [[nodiscard]] int Compare(const engine::RaycastHit& a, const engine::RaycastHit& b) const {
        return a.distance < b.distance ? -1 : (b.distance < a.distance ? 1 : 0);
    }
    [[nodiscard]] bool operator()(const engine::RaycastHit& a, const engine::RaycastHit& b) const {
        return Compare(a, b) < 0;
    }
};

/// Pixel margins of the reference screen that the held item's screen point stays inside.
struct DragLimitOffset {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
};

class DragController : public BaseController {
public:
    /// The hits one drop looks at; farther ones are not seen.
    static constexpr size_t kHitBufferSize = 10;

    engine::Ref<engine::Camera> _camera;
    /// The parent of the held item (and of an item under the Hint).
    engine::Ref<engine::Transform> _frontItemHolderTF;
    /// The parent of an item dropped outside every slot.
    engine::Ref<engine::Transform> _backItemHolderTF;
    engine::Vector2Int _referenceResolution{1080, 1920};
    DragLimitOffset _dragLimitOffset;
    int32_t _draggableLayer = 0;
    int32_t _slotLayer = 0;
    int32_t _wallLayer = 0;
    /// A wall nearest to the held item hides the slots behind it.
    bool _blockedByWall = true;

    /// Switches input; either way a held item is dropped at once.
    void SetControl(bool value) override;
    [[nodiscard]] engine::Transform* FrontItemHolderTf() const { return _frontItemHolderTF.get(); }
    [[nodiscard]] DraggableItem* PickedItem() const { return _pickedItem.get(); }

    void Update() override;

    void DetectAndPickItem();
    void DragItem();
    void DropItem();
    /// The slot the held item would drop into now, or null.
    [[nodiscard]] DraggableSlot* TryFindSlot();
    /// Where the held item heads this frame, in its parent's space.
    [[nodiscard]] engine::Vector3 GetItemTargetLocalPosition();
    /// The margins at the present screen size, screen pixels.
    void CalculateRelativeOffset();

    // The margins of the last drag frame and the grab offset, screen pixels.
    float _leftOffset = 0;
    float _rightOffset = 0;
    float _topOffset = 0;
    float _bottomOffset = 0;
    engine::Vector3 _dragOffset;

private:
    engine::Ref<DraggableItem> _pickedItem;
    std::array<engine::RaycastHit, kHitBufferSize> _cachedHits{};
    RaycastHitComparer _hitComparer;
};

}  // namespace game::kestrum
