#pragma once
// The bathroom's curtains and its WC button. The window curtain toggles on every tap, starting
// shut and silent; the bath curtain takes no taps and opens by itself 0.5 s into the room (a
// Hint on an item behind it, or the duck, opens it again when it is shut). The WC button only
// sounds.

#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "frameworks/zarim/HCameraControl.h"
#include "frameworks/zarim/HEventTriggerMonoBehavior.h"
#include "frameworks/zarim/HUMonoBehavior.h"
#include "levels/containers/ContainerParts.h"
#include "levels/containers/ContainerStates.h"

namespace game {

/// What both curtains hold: their state, their two pictures and sounds, the pan control.
template <typename Base>
class Curtain : public Base {
public:
    HBathCurtainState curtainState = HBathCurtainState::None;
    engine::Ref<HCameraControl> cam;
    engine::Ref<engine::GameObject> closeObj;
    engine::Ref<engine::GameObject> openObj;
    engine::Ref<engine::AudioClip> curtainOpen;
    engine::Ref<engine::AudioClip> curtainClose;
    /// Taps ignored; only as authored.
    bool isBlock = false;

    [[nodiscard]] HBathCurtainState State() const { return curtainState; }

protected:
    /// Open or shut as `state` says, and the picture of that; returns whether it is open.
    bool ShowState(HBathCurtainState state) {
        const bool open = state == HBathCurtainState::Open;
        curtainState = open ? HBathCurtainState::Open : HBathCurtainState::Close;
        ShowPicture(open, openObj.get(), closeObj.get());
        return open;
    }
};

class HWindowCurtain : public Curtain<HEventTriggerMonoBehavior> {
public:
    /// Sets the state and the pictures, silently.
    void ChangeState(HBathCurtainState state) { ShowState(state); }
    /// An open curtain closes with its sound, any other opens with its sound.
    void MouseUp(engine::PointerEventData& eventData) override;
    void Init() { ChangeState(HBathCurtainState::Close); }

    void Start() override { Init(); }
};

class HBathCurtain : public Curtain<HUMonoBehavior> {
public:
    /// Open plays the open sound and shows the open curtain; any other state closes it.
    void ChangeState(HBathCurtainState state);

    void Start() override { StartCoroutine(IEInit()); }

private:
    engine::Routine IEInit();
};

class HWCButton : public HEventTriggerMonoBehavior {
public:
    engine::Ref<engine::AudioClip> clickSfx;

    /// Sounds on every pointer-up, pan or not.
    void MouseUp(engine::PointerEventData& eventData) override;
};

}  // namespace game
