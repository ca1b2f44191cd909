#pragma once
// The drag of DraggableObject with code-level callbacks and an optional clamp module. The
// detach settings are kept for the templates; nothing here reads them.

#include <memory>

#include "engine/core/Delegate.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "toolkit/pattern/BoolModifierWithRegisteredSource.h"
#include "toolkit/physic/DraggableModuleClamp.h"

namespace game {

class DraggableObjectAdvanced : public engine::Behaviour {
public:
    DraggableObjectAdvanced();

    engine::Vector3 mOffset;
    float mZCoord = 0;
    /// At the pick, after every move, and at the release; handlers may change the lists.
    engine::MulticastAction<DraggableObjectAdvanced*> onStartDrag;
    engine::MulticastAction<DraggableObjectAdvanced*> onDrag;
    engine::MulticastAction<DraggableObjectAdvanced*> onEndDrag;
    /// Passes the whole position when present; without it the object follows freely.
    engine::Ref<DraggableModuleClamp> clampModule;
    bool isNeedDetach = false;
    float distanceDragCauseDetach = 3;
    engine::AnimationCurve distanceReduceRateByDragDistanceRatio = engine::AnimationCurve::Linear(0, 0, 1, 1);

    /// Blocks picking while any source is registered; made with this component.
    [[nodiscard]] BoolModifierWithRegisteredSource& BlockDragModifiers() { return *_blockDragModifiers; }
    /// Replaces the blocker (its change callback is the caller's); null keeps the present one.
    void SetBlockDragModifiers(std::unique_ptr<BoolModifierWithRegisteredSource> modifiers);
    [[nodiscard]] bool IsAllowDrag() const { return !_blockDragModifiers->Value(); }
    [[nodiscard]] bool IsDragging() const { return _isDragging; }
    void CancelDragging();
    [[nodiscard]] engine::Vector3 GetMouseWorldPos() const;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override { CancelDragging(); }

private:
    void OnChangedCanDrag();
    std::unique_ptr<BoolModifierWithRegisteredSource> _blockDragModifiers;
    bool _isDragging = false;
};

}  // namespace game
