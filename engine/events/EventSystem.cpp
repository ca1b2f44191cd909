#include "engine/events/EventSystem.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/HierarchyRevision.h"
#include "engine/object/Transform.h"

namespace engine {
namespace {

// Presses of the same target closer together than this count as one multiple click.
constexpr float kMultiClickSeconds = 0.3f;

// `go` is live, so a reference names it exactly when slot and generation match; comparing them
// spares a registry lookup.
bool Names(const Ref<GameObject>& r, const GameObject& go) {
    return r.Slot() == go.RegistrySlot() && r.Generation() == go.RegistryGeneration();
}

// Two references to objects that were live together name the same object exactly when slot and
// generation match, whether or not it lives now.
bool Same(const Ref<GameObject>& a, const Ref<GameObject>& b) {
    return a.Slot() == b.Slot() && a.Generation() == b.Generation();
}

// The chains are a few objects long: a plain loop beats the unrolled search of the library.
bool Contains(std::span<const Ref<GameObject>> chain, const Ref<GameObject>& r) {
    for (const Ref<GameObject>& in : chain)
        if (Same(in, r)) return true;
    return false;
}

bool MouseInUse() {
    return Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0);
}

}  // namespace

EventSystem::EventSystem() {
    // After the canvases' refresh (order -1000), so that ray casts see this frame's layout.
    App::Current().AddHook(FramePhase::PointerEvents, 0, [this] { Process(); });
}

EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
    App* app = App::TryCurrent();
    return app ? &app->Service<EventSystem>() : nullptr;
}

void EventSystem::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // A handler that switches the system off mid-frame: the frame's loop ends the pointers.
    if (!value && !processing_) CancelAll();
}

EventSystem::PointerState& EventSystem::StateOf(int id, bool mouse) {
    for (PointerState& p : pointers_)
        if (p.id == id && p.mouse == mouse) return p;
    PointerState& p = pointers_.emplace_back();
    p.id = id;
    p.mouse = mouse;
    return p;
}

void EventSystem::Process() {
    if (!enabled_) return;
    processing_ = true;
    for (PointerState& p : pointers_) p.seen = false;
    bool primaryPresent = true;
    const std::vector<Touch>& touches = Input::touches();
    if (!touches.empty()) {
        for (size_t i = 0; i < touches.size() && enabled_; ++i) {
            const Touch& t = touches[i];
            const bool canceled = t.phase == TouchPhase::Canceled;
            ProcessPointer({t.fingerId, false, t.position, t.phase == TouchPhase::Began,
                            t.phase == TouchPhase::Ended || canceled, canceled},
                           i == 0);
        }
    } else if (MouseInUse()) {
        const Vector3 mouse = Input::mousePosition();
        ProcessPointer({0,
                        true,
                        {mouse.x, mouse.y},
                        Input::GetMouseButtonDown(0),
                        Input::GetMouseButtonUp(0),
                        false},
                       true);
    } else {
        primaryPresent = false;
    }
    for (PointerState& p : pointers_)
        if (!p.seen) Cancel(p);
    if (!primaryPresent) hooks_.Cancel();
    processing_ = false;
    if (!enabled_) CancelAll();
}

void EventSystem::ProcessPointer(const PointerInput& input, bool primary) {
    PointerState& p = StateOf(input.id, input.mouse);
    p.seen = true;
    RaycastResult hit;
    raycaster_.Topmost(input.position, Masks(), hit);
    p.over = hit.gameObject;

    PointerEventData& d = p.data;
    d.pointerId = input.id;
    d.button = PointerButton::Left;
    d.delta = p.hasPosition && !input.pressed ? input.position - p.lastPosition : Vector2::zero();
    d.position = input.position;
    d.worldPosition = hit.worldPosition;
    p.lastPosition = input.position;
    p.hasPosition = true;

    if (primary)
        hooks_.Process(hit.module == RaycastModule::UI ? nullptr : hit.gameObject, input.pressed,
                       input.released, input.canceled);
    if (input.pressed) {
        UpdateHover(p, p.over.get());
        Press(p);
    }
    if (input.released) {
        Release(p, !input.canceled);
        UpdateHover(p, nullptr);
    } else {
        if (!input.pressed) UpdateHover(p, p.over.get());
        Drag(p);
    }
}

GameObject* EventSystem::PressOf(const PointerState& pointer, GameObject* drag) {
    // Most often the dragged object took the press itself; then one lookup serves both.
    return Same(pointer.press, pointer.drag) ? drag : pointer.press.get();
}

template <typename H>
void EventSystem::SendTo(PointerState& pointer, GameObject* target,
                         void (H::*method)(PointerEventData&)) {
    // Nothing reads the data between sends, so it need not be brought up to date for none.
    if (!Reaches<H>(target)) return;
    GameObject* drag = pointer.drag.get();
    Deliver(pointer, target, PressOf(pointer, drag), drag, method);
}

template <typename H>
void EventSystem::Deliver(PointerState& pointer, GameObject* target, GameObject* press,
                          GameObject* drag, void (H::*method)(PointerEventData&)) {
    if (!Reaches<H>(target)) return;
    PointerEventData& d = pointer.data;
    d.pointerPress = press;
    d.pointerDrag = drag;
    d.pointerCurrentRaycast = pointer.over.get();
    dispatch_.Send(target, d, method);
}

void EventSystem::Press(PointerState& p) {
    if (p.down) Release(p, false);  // a press this pointer never released
    PointerEventData& d = p.data;
    p.down = true;
    p.eligibleForClick = true;
    d.dragging = false;
    d.pressPosition = d.position;
    d.delta = Vector2::zero();
    p.press.Reset();
    p.click.Reset();
    p.drag = EventDispatch::FindHandlerObject<IDragHandler>(p.over.get());
    SendTo(p, p.drag.get(), &IInitializePotentialDragHandler::OnInitializePotentialDrag);

    p.press = EventDispatch::FindHandlerObject<IPointerDownHandler>(p.over.get());
    SendTo(p, p.press.get(), &IPointerDownHandler::OnPointerDown);
    p.click = EventDispatch::FindHandlerObject<IPointerClickHandler>(p.over.get());
    if (!p.press) p.press = p.click;

    const float now = Time::unscaledTime();
    const bool again = p.press && p.press == p.lastPress && now - p.clickTime < kMultiClickSeconds;
    d.clickCount = again ? d.clickCount + 1 : 1;
    p.clickTime = now;
    p.lastPress = p.press;
}

void EventSystem::Drag(PointerState& p) {
    PointerEventData& d = p.data;
    if (!p.down || d.delta.sqrMagnitude() == 0) return;
    // Each send may destroy either object, so both are looked up again after one.
    GameObject* drag = p.drag.get();
    if (!drag) return;
    if (!d.dragging) {
        const auto threshold = static_cast<float>(pixelDragThreshold);
        if ((d.position - d.pressPosition).sqrMagnitude() < threshold * threshold) return;
        Deliver(p, drag, p.press.get(), drag, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
        drag = p.drag.get();
    }
    GameObject* press = PressOf(p, drag);
    if (press && press != drag) {
        // The drag belongs to someone else (a scroll view around a button): the press ends here.
        p.eligibleForClick = false;
        Deliver(p, press, press, drag, &IPointerUpHandler::OnPointerUp);
        p.press.Reset();
        drag = p.drag.get();
        press = nullptr;
    }
    Deliver(p, drag, press, drag, &IDragHandler::OnDrag);
}

void EventSystem::Release(PointerState& p, bool allowClick) {
    if (!p.down) return;
    PointerEventData& d = p.data;
    p.down = false;
    SendTo(p, p.press.get(), &IPointerUpHandler::OnPointerUp);
    GameObject* click = p.click.get();
    if (allowClick && p.eligibleForClick && click &&
        click == EventDispatch::FindHandlerObject<IPointerClickHandler>(p.over.get()))
        SendTo(p, click, &IPointerClickHandler::OnPointerClick);
    if (d.dragging) SendTo(p, p.drag.get(), &IEndDragHandler::OnEndDrag);
    p.eligibleForClick = false;
    d.dragging = false;
    p.press.Reset();
    p.click.Reset();
    p.drag.Reset();
}

void EventSystem::Cancel(PointerState& p) {
    p.over.Reset();
    Release(p, false);
    UpdateHover(p, nullptr);
    p.hasPosition = false;
}

void EventSystem::CancelAll() {
    // Handlers run from here too; switching the system on and off again inside them must not
    // start a second round over the same pointers.
    const bool outer = processing_;
    processing_ = true;
    for (PointerState& p : pointers_) Cancel(p);
    hooks_.Cancel();
    processing_ = outer;
}

void EventSystem::UpdateHover(PointerState& p, GameObject* over) {
    if (over ? !p.hovered.empty() && Names(p.hovered.front(), *over) : p.hovered.empty()) return;
    if (MoveToSibling(p, over)) return;
    chain_.clear();
    for (Transform* t = over ? over->transform() : nullptr; t; t = t->parent())
        chain_.emplace_back(t->gameObject());
    std::swap(chain_, p.hovered);
    p.hoverRevision = HierarchyRevision::current();
    // chain_ now holds what the pointer was over. Both chains run up to a root and name each
    // object once, so their common tail (the shared parents) has neither exit nor enter; the
    // heads before it are still compared with each other, since a parent change may have moved
    // an object within the chain.
    std::span<const Ref<GameObject>> was = chain_;
    std::span<const Ref<GameObject>> now = p.hovered;
    while (!was.empty() && !now.empty() && Same(was.back(), now.back())) {
        was = was.first(was.size() - 1);
        now = now.first(now.size() - 1);
    }
    // Exits first, each object leaving before its parents; each object is looked up when its
    // turn comes, since an earlier handler may have destroyed it.
    for (const Ref<GameObject>& left : was)
        if (!Contains(now, left)) SendTo(p, left.get(), &IPointerExitHandler::OnPointerExit);
    for (const Ref<GameObject>& entered : now)
        if (!Contains(was, entered)) SendTo(p, entered.get(), &IPointerEnterHandler::OnPointerEnter);
}

bool EventSystem::MoveToSibling(PointerState& p, GameObject* over) {
    // While no parent changed and nothing was destroyed since the chain was taken, an object of
    // the same parent changes only the chain's first entry.
    if (!over || p.hovered.size() < 2 || p.hoverRevision != HierarchyRevision::current())
        return false;
    const Transform* parent = over->transform()->parent();
    if (!parent || !Names(p.hovered[1], *parent->gameObject())) return false;
    const Ref<GameObject> left = std::exchange(p.hovered.front(), Ref<GameObject>(over));
    SendTo(p, left.get(), &IPointerExitHandler::OnPointerExit);
    // The exit handler may have destroyed the object now under the pointer.
    const Ref<GameObject> entered = p.hovered.front();
    SendTo(p, entered.get(), &IPointerEnterHandler::OnPointerEnter);
    return true;
}

bool EventSystem::PointerPosition(int pointerId, Vector2& position) const {
    const std::vector<Touch>& touches = Input::touches();
    if (!touches.empty()) {
        auto it = pointerId == -1
                      ? touches.begin()
                      : std::find_if(touches.begin(), touches.end(), [pointerId](const Touch& t) {
                            return t.fingerId == pointerId;
                        });
        if (it == touches.end()) return false;
        position = it->position;
        return true;
    }
    if ((pointerId != -1 && pointerId != 0) || !MouseInUse()) return false;
    const Vector3 mouse = Input::mousePosition();
    position = {mouse.x, mouse.y};
    return true;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    Vector2 position;
    return PointerPosition(pointerId, position) && raycaster_.OverUI(position);
}

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) {
    raycaster_.All(eventData.position, Masks(), results);
}

}  // namespace engine
