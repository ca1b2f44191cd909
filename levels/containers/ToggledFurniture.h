#pragma once
// What the fridge door and the mirror cabinet share: a tap opens or closes them (not a pan, not
// once locked), exactly one of their two pictures shows, their first state comes 0.3 s into the
// room, and once their last item is placed they lock, shut 0.25 s later and stay shut.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "frameworks/zarim/HCameraControl.h"
#include "frameworks/zarim/HEventTriggerMonoBehavior.h"
#include "levels/common/Sounds.h"
#include "levels/containers/ContainerParts.h"

namespace game {

/// S is the furniture's state enumeration, with None, Open and Close.
template <typename S>
class ToggledFurniture : public HEventTriggerMonoBehavior {
public:
    engine::Ref<engine::GameObject> closeObj;
    engine::Ref<engine::GameObject> openObj;
    /// The tap areas.
    std::vector<engine::Ref<engine::Collider2D>> colls;
    /// Asked whether a touch was a pan.
    engine::Ref<HCameraControl> cam;
    /// Locked for the rest of the level.
    bool isBlock = false;

    /// The current state.
    [[nodiscard]] virtual S State() const = 0;
    /// Open plays the open sound and shows the open picture; any other state shuts it.
    virtual void ChangeState(S state) = 0;

    void MouseUp(engine::PointerEventData& /*eventData*/) override {
        if (IsTap(isBlock, cam.get())) ChangeState(State() == S::Open ? S::Close : S::Open);
    }
    /// Taps ignored and the tap areas off.
    void BlockContrl() {
        isBlock = true;
        SetTapAreas(colls, false);
    }
    void UnBlockCtrl() {
        isBlock = false;
        SetTapAreas(colls, true);
    }

protected:
    /// The sound and the pictures of `state`; returns the state shown (Open or Close).
    S Show(S state, engine::AudioClip* openSfx, engine::AudioClip* closeSfx) {
        const bool open = state == S::Open;
        PlayOneShot(open ? openSfx : closeSfx);
        ShowPicture(open, openObj.get(), closeObj.get());
        return open ? S::Open : S::Close;
    }
    engine::Routine IEInit(S first) {
        co_await engine::Seconds(0.3f);
        ChangeState(first);
    }
    engine::Routine IEDelay() {
        BlockContrl();
        co_await engine::Seconds(0.25f);
        ChangeState(S::Close);
        BlockContrl();
    }
};

}  // namespace game
