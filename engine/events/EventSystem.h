#pragma once
// The pointer-event dispatcher. Each frame, before Update, it takes every pointer (each touch when
// there are touches, else the left mouse button while it is down) and finds what lies under it
// (see PointerRaycaster): a user-interface element, else the 2D collider drawn on top, else the
// nearest 3D collider on the main camera's ray. A user-interface element thus hides everything
// below it: a press that starts on a button never reaches the collider under the button, neither
// its pointer handlers nor its collider hooks. Then, per pointer:
// - enter and exit go to each object, from the one under the pointer up through its parents,
//   that the pointer comes onto or leaves while it is down; the release leaves them all;
// - a press sends OnInitializePotentialDrag to the drag target (the first drag handler up the
//   hierarchy), then OnPointerDown to the first down handler; that object, or the click handler
//   when nothing handles the press, is the press target;
// - once the pointer is pixelDragThreshold pixels from where it was pressed, OnBeginDrag and then
//   one OnDrag per frame in which it moves go to the drag target, wherever the pointer is; when
//   the drag target is not the press target (a button in a scroll view) the press target gets
//   OnPointerUp at once and no click follows;
// - the release sends OnPointerUp to the press target, OnPointerClick when it is over the click
//   handler that the press found (also after a drag that the press target took itself), then
//   OnEndDrag; a cancelled touch, or a pointer that vanishes, ends the same way without a click.
// The primary pointer (the first touch, else the mouse) also drives the collider hooks of
// behaviours (ColliderMouseHooks); they run before the pointer events of the same frame.

#include <cstdint>
#include <vector>

#include "engine/app/App.h"
#include "engine/events/ColliderMouseHooks.h"
#include "engine/events/EventDispatch.h"
#include "engine/events/PointerEvents.h"
#include "engine/events/PointerRaycaster.h"
#include "engine/events/RaycastResult.h"
#include "engine/object/Ref.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/physics/3d/Physics.h"

namespace engine {

class GameObject;

class EventSystem : public AppService {
public:
    EventSystem();
    ~EventSystem() override;

    /// The running App's event system, made on first use; null without an App.
    static EventSystem* current();

    /// Screen pixels a pointer must move from where it was pressed before a drag begins.
    int pixelDragThreshold = 10;
    /// Layers whose colliders take pointer events and collider hooks, further limited by the
    /// main camera's culling mask.
    int32_t physics2DEventMask = Physics2D::DefaultRaycastLayers;
    int32_t physicsEventMask = Physics::DefaultRaycastLayers;

    [[nodiscard]] bool enabled() const { return enabled_; }
    /// Off: every pointer in progress ends as a cancelled touch and nothing more is dispatched
    /// until it is switched on again (a finger still down then counts from its next press).
    void SetEnabled(bool value);

    /// Whether the pointer is over a user-interface element now. -1 is the primary pointer; any
    /// other value a touch's finger id (0 is also the mouse while there are no touches). A
    /// pointer that is not down (no such touch, the mouse button up) is over nothing.
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId = -1);
    /// Clears `results` and fills it with everything under eventData.position: user-interface
    /// elements topmost first, then 2D colliders drawn on top first, then 3D colliders nearest
    /// first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);

private:
    struct PointerInput {
        int id;
        bool mouse;
        Vector2 position;
        bool pressed;
        bool released;
        bool canceled;
    };
    struct PointerState {
        int id = 0;
        bool mouse = false;
        bool seen = false;  // reported by the input this frame
        bool down = false;  // a press is in progress
        bool eligibleForClick = false;
        bool hasPosition = false;
        Vector2 lastPosition;
        float clickTime = 0;  // unscaled seconds of the last press
        PointerEventData data;
        Ref<GameObject> over;  // what the pointer is over this frame
        Ref<GameObject> press;
        Ref<GameObject> click;
        Ref<GameObject> drag;
        Ref<GameObject> lastPress;
        std::vector<Ref<GameObject>> hovered;  // from the entered object up to its root
        uint64_t hoverRevision = 0;            // the HierarchyRevision when hovered was taken
    };

    void Process();
    void ProcessPointer(const PointerInput& input, bool primary);
    [[nodiscard]] PointerState& StateOf(int id, bool mouse);
    void Press(PointerState& pointer);
    void Drag(PointerState& pointer);
    void Release(PointerState& pointer, bool allowClick);
    void Cancel(PointerState& pointer);
    void CancelAll();
    /// Sends exit to the objects the pointer left and enter to those it came onto.
    void UpdateHover(PointerState& pointer, GameObject* over);
    /// UpdateHover for a move onto an object of the same parent while the hierarchy stands;
    /// false, having done nothing, for any other move.
    [[nodiscard]] bool MoveToSibling(PointerState& pointer, GameObject* over);
    /// Brings the event data's objects up to date, then sends the event to the target.
    template <typename H>
    void SendTo(PointerState& pointer, GameObject* target, void (H::*method)(PointerEventData&));
    /// SendTo with the pointer's press and drag objects as the caller looked them up since the
    /// last send.
    template <typename H>
    void Deliver(PointerState& pointer, GameObject* target, GameObject* press, GameObject* drag,
                 void (H::*method)(PointerEventData&));
    /// The pointer's press object, given its drag object as just looked up.
    [[nodiscard]] static GameObject* PressOf(const PointerState& pointer, GameObject* drag);
    /// Whether a send of H to the target can reach anyone.
    template <typename H>
    [[nodiscard]] static bool Reaches(const GameObject* target) {
        return target && EventDispatch::MayHandle<H>(*target);
    }
    [[nodiscard]] bool PointerPosition(int pointerId, Vector2& position) const;
    [[nodiscard]] PointerRaycastMasks Masks() const {
        return {physics2DEventMask, physicsEventMask};
    }

    EventDispatch dispatch_;
    ColliderMouseHooks hooks_{dispatch_};
    PointerRaycaster raycaster_;
    std::vector<PointerState> pointers_;  // kept after release, so that quick taps count clicks
    std::vector<Ref<GameObject>> chain_;  // scratch for UpdateHover
    bool enabled_ = true;
    bool processing_ = false;
};

}  // namespace engine
