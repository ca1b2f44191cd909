#pragma once
// Lets the player pick an object with the pointer on its collider, move it by its position (no
// physics) at the depth it was picked at, and drop it. Picking is blocked while any source is
// registered with isPreventDrag; a block registered during a drag ends it. On the game clock:
// at time scale 0 the object stays put while the drag goes on.

#include "engine/core/Delegate.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "toolkit/pattern/BoolModifierWithRegisteredSource.h"

namespace game {

class DraggableObject : public engine::Behaviour {
public:
    /// Object position minus the pointer's world position at the pick.
    engine::Vector3 mOffset;
    /// Screen depth of the object at the pick, world units in front of the main camera.
    float mZCoord = 0;
    BoolModifierWithRegisteredSource isPreventDrag{[this] { OnChangedCanDrag(); }};
    /// At the pick, after every move, and at the release.
    engine::AuthoredEvent<> OnStartDrag;
    engine::AuthoredEvent<> OnDrag;
    engine::AuthoredEvent<> OnEndDrag;
    /// Limit x and y to areaClampPosition.
    bool isClampPosition = false;
    /// The area is in viewport units instead of world units.
    bool isClampRelativeToViewport = false;
    engine::Rect areaClampPosition{0.05f, 0.1f, 0.9f, 0.85f};

    [[nodiscard]] bool IsDragging() const { return _isDragging; }
    /// Ends a running drag as a release does; the object stays where it was moved.
    void CancelDragging();
    /// The pointer's world position at the pick's screen depth.
    [[nodiscard]] engine::Vector3 GetMouseWorldPos() const;
    /// The blocker's change callback.
    void OnChangedCanDrag();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override { CancelDragging(); }

private:
    bool _isDragging = false;
};

}  // namespace game
