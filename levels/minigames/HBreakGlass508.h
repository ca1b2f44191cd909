#pragma once
// A glass pane of level 508: the first touch breaks it. It falls, tilts and fades, and is hidden
// 3.5 s later; it reports as soon as it starts to fall.

#include "engine/audio/AudioClip.h"
#include "engine/core/Delegate.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "frameworks/zarim/HEventTriggerMonoBehavior.h"

namespace game {

class HBreakGlass508 : public HEventTriggerMonoBehavior {
public:
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Collider2D> coll2d;
    engine::Ref<engine::AudioClip> pickSfx;
    /// Touches ignored.
    bool isBlock = false;
    engine::MulticastAction<> OnBreakGlass;

    /// Broken; final.
    [[nodiscard]] bool IsDone() const { return isDone_; }
    void SetIsDone(bool value) { isDone_ = value; }
    /// Breaks it, once.
    void MouseDown(engine::PointerEventData& eventData) override;
    /// Touches ignored and the collider off while blocked.
    void BlockCtrl(bool block);

private:
    engine::Routine IEBreak();
    bool isDone_ = false;
};

}  // namespace game
