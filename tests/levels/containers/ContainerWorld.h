/*
 * Gives the container tests a fixture whose builders turn one call into a wired piece of
 * furniture: the component on its own object, its pictures, clips and, where it has them,
 * colliders and items. The pieces that react to a pan share the control from Pan(), so PanAway
 * changes how the next Tap on them is judged. Tap then calls the component's pointer-up handler,
 * and the Name functions turn the resulting state into text a failed check can print. A builder
 * steps no frames, so a test can add links and items to the piece before its first frame runs.
 */
#pragma once
// The furniture of the bathroom, bedroom and kitchen built as their rooms author it: pictures
// of both states, tap areas, named clips, the room camera's pan control and item lists.

#include <string>
#include <vector>

#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/physics/2d/PolygonCollider2D.h"
#include "levels/containers/Curtains.h"
#include "levels/containers/HDoorControl.h"
#include "levels/containers/HFridgeDoorControl.h"
#include "levels/containers/HMirrorFrame.h"
#include "levels/containers/MirrorItems.h"
#include "tests/levels/LevelPieces.h"

namespace game::testing {

// Values other than Open and Close read as "None", the state before a piece has taken its first
// one. The text is a string literal, so it can be held without copying.
inline const char* Name(HFridgeDoorState s) {
    return s == HFridgeDoorState::Open ? "Open" : s == HFridgeDoorState::Close ? "Close" : "None";
}
inline const char* Name(HMirrorFrameState s) {
    return s == HMirrorFrameState::Open ? "Open" : s == HMirrorFrameState::Close ? "Close" : "None";
}
inline const char* Name(DoorState s) {
    return s == DoorState::Open ? "Open" : s == DoorState::Close ? "Close" : "None";
}
inline const char* Name(HBathCurtainState s) {
    return s == HBathCurtainState::Open ? "Open" : s == HBathCurtainState::Close ? "Close" : "None";
}

class ContainerWorld : public LevelPieces {
protected:
    // Creates the object on the Interactable layer, adds the component and binds its pointer
    // relay. The piece comes back bare: pictures, clips, colliders and camera are left to the
    // calling builder.
    template <typename T>
    T* Furniture(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->layer = engine::LayerMask::NameToLayer("Interactable");
        auto* piece = go->AddComponent<T>();
        piece->BindPointerRelay();
        return piece;
    }
    /// The two pictures of a piece, the open one hidden.
    template <typename T>
    void Pictures(T* piece, const std::string& name) {
        // The component type must have openObj and closeObj; the door's fields are named
        // differently, so Door fills them itself.
        piece->openObj = Thing(name + "Open", false);
        piece->closeObj = Thing(name + "Closed");
    }

    HFridgeDoorControl* Fridge(const std::vector<HRoomItem471*>& items = {}) {
        auto* fridge = Furniture<HFridgeDoorControl>("Fridge");
        Pictures(fridge, "Fridge");
        fridge->colls = {fridge->gameObject()->AddComponent<engine::BoxCollider2D>()};
        fridge->openSfx = Clip("fridge-open");
        fridge->closeSfx = Clip("fridge-close");
        fridge->cam = Pan();
        // Items are listed here but not linked back, so a test that needs an item's doorControl
        // sets it itself.
        for (HRoomItem471* item : items) fridge->itemsInSide.emplace_back(item);
        return fridge;
    }
    HMirrorFrame* Mirror(HRoomItem467* glass = nullptr,
                         const std::vector<HIndividualBox*>& boxes = {}) {
        auto* mirror = Furniture<HMirrorFrame>("Mirror");
        Pictures(mirror, "Mirror");
        mirror->colls = {mirror->gameObject()->AddComponent<engine::BoxCollider2D>()};
        mirror->mirrorOpen = Clip("mirror-open");
        mirror->mirrorClose = Clip("mirror-close");
        mirror->cam = Pan();
        mirror->glassMirror = glass;
        for (HIndividualBox* box : boxes) {
            mirror->itemInside.emplace_back(box);
            // Boxes are linked in both directions here; a glass is not, and its mirrorFrame is set
            // by the test.
            box->mirrorFrame = mirror;
        }
        return mirror;
    }
    HDoorControl* Door(const std::vector<HRoomItem468*>& items = {}) {
        auto* door = Furniture<HDoorControl>("Door");
        door->openObject = Thing("DoorOpen", false);
        door->closeObject = Thing("DoorClosed");
        // Both areas sit on the same object, with different collider types; the door enables the
        // one that fits its state.
        door->collOpen = door->gameObject()->AddComponent<engine::BoxCollider2D>();
        door->collClose = door->gameObject()->AddComponent<engine::PolygonCollider2D>();
        door->doorOpen = Clip("door-open");
        door->doorClose = Clip("door-close");
        door->cam = Pan();
        for (HRoomItem468* item : items) door->itemTargets.emplace_back(item);
        return door;
    }
    HWindowCurtain* Window() {
        auto* window = Furniture<HWindowCurtain>("Window");
        Pictures(window, "Window");
        window->curtainOpen = Clip("window-open");
        window->curtainClose = Clip("window-close");
        window->cam = Pan();
        return window;
    }
    HBathCurtain* BathCurtain() {
        // Built without Furniture, so the bath curtain gets no Interactable layer, no pointer
        // relay and no pan control.
        auto* curtain = engine::GameObject::Create("BathCurtain")->AddComponent<HBathCurtain>();
        Pictures(curtain, "BathCurtain");
        curtain->curtainOpen = Clip("bath-open");
        curtain->curtainClose = Clip("bath-close");
        return curtain;
    }
    HWCButton* WCButton() {
        auto* button = Furniture<HWCButton>("WCButton");
        button->clickSfx = Clip("wc-click");
        return button;
    }

    /// A press released on the piece, as a tap's pointer-up reaches it.
    static void Tap(HEventTriggerMonoBehavior* piece) {
        // The handler is called directly, without a hit test, so a disabled collider does not stop
        // this tap. A piece that ignores it does so by its own rules.
        engine::PointerEventData data;
        piece->MouseUp(data);
    }
    /// The camera has moved 0.5 since the current touch began: this touch is a pan.
    void PanAway() {
        // Start (0, 0) against a camera at x = 0.5 is well beyond the 0.1 that still counts as a
        // tap. The offset stays until a test moves the camera back, so later taps count as pans
        // too.
        Pan()->startCamPos = {0, 0};
        camera->transform()->SetPosition({0.5f, 0, -10});
    }
};

}  // namespace game::testing
