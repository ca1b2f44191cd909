/*
 * Turns the pointer event of each frame into a pick, a drag or a release, and settles released
 * objects into slots. BeginDrag stores the picked object in gobTouchSelected, Dragging feeds it
 * the finger's movement, and Drop tells it of the release and clears the reference. Placing is a
 * separate step: ItemDrop is reached through the Evt_ItemDrop event, listened to from Awake until
 * OnDestroy. It walks slotBases in order, so the order in which slots were appended decides which
 * of several suitable ones wins.
 */
#include "frameworks/corvad/CorvadLevelBase.h"

#include <string_view>

#include "core/statics/GameStatic.h"
#include "core/statics/Static.h"
#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/object/Transform.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "foundation/assets/HAddressable.h"
#include "foundation/host/HEvent.h"
#include "frameworks/corvad/RoomPointer.h"

namespace game {

namespace {
std::string_view DropEvent() { return ToString(KeyAction::Evt_ItemDrop); }
}  // namespace

void CorvadLevelBase::Awake() {
    // Set before the base creation, so whatever that runs can already find the room.
    instance = this;
    LevelRoomBase::Awake();
    HEvent::AddListener(DropEvent(), HEvent::Event::Bind(this, &CorvadLevelBase::TempFuncItemDrop));
}

void CorvadLevelBase::Start() {
    LevelRoomBase::Start();
    if (!Static::gameStatic || !engine::Camera::main()) return;
    const float h = Static::GetOthorSize(cameraFunction.cameraZoomConfig.zoomEnd);
    // Only the height is looked up; the width follows from the screen's aspect. With h = 8 and an
    // aspect of 0.5 the border is {4, 8}.
    Static::gameStatic->cameraBorder = {h * engine::Camera::main()->aspect(), h};
}

void CorvadLevelBase::OnDestroy() {
    HEvent::RemoveListener(DropEvent(), HEvent::Event::Bind(this, &CorvadLevelBase::TempFuncItemDrop));
}

void CorvadLevelBase::LoadingState() {
    // Requests the effect under the key that SlotConfig::PlayStarEffect instantiates, and does not
    // wait for it to finish loading.
    HAddressable::LoadAS<engine::PrefabAsset>("VFXStarTrueItem", true).Forget();
    LevelRoomBase::LoadingState();
}

void CorvadLevelBase::PrepareGameWin() {
    gameState().PrepairEndState();
    HEvent::Invoke(ToString(KeyAction::Evt_LevelCompleted), {});
}

void CorvadLevelBase::Update() {
    LevelRoomBase::Update();
    if (!gameState().isAllowInteract) return;
    const corvad::PointerEvent pointer = corvad::ReadRoomPointer();
    switch (pointer.phase) {
        case corvad::PointerPhase::Began:
            // In the authoring tool a press while an object is still picked does nothing.
            if (!(pointer.fromMouse && gobTouchSelected)) BeginDrag(pointer.position);
            return;
        case corvad::PointerPhase::Moved: Dragging(pointer.position); return;
        case corvad::PointerPhase::Ended: Drop(pointer.position); return;
        case corvad::PointerPhase::None: return;
    }
}

engine::Vector3 CorvadLevelBase::ToWorld(engine::Vector2 screen) const {
    return cameraGamePlay->ScreenToWorldPoint({screen.x, screen.y, cameraGamePlay->nearClipPlane});
}

void CorvadLevelBase::BeginDrag(engine::Vector2 screen) {
    if (!cameraGamePlay) return;
    const engine::Vector3 world = ToWorld(screen);
    // The direction is zero, so the cast covers no distance in the plane and probes the single
    // point under the finger.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y}, {0, 0}, kRayLength, layerMask);
    if (!hit) return;
    ItemBase* item = hit.collider->gameObject()->GetComponent<ItemBase>();
    if (!item || item->isItemTrueSlot()) return;
    // From the initial -0.5 the first pick gets -0.501 and the second -0.502. A press that hits
    // nothing, or hits a placed object, has returned before this and uses up no depth.
    zPositionForItemSelected -= kDepthStep;
    gobTouchSelected = item->gameObject();
    lastMovePost = {world.x, world.y, 0};
    lastTimeMove = engine::Time::time();
    item->BeginDrag({std::any(zPositionForItemSelected)});
}

void CorvadLevelBase::Dragging(engine::Vector2 screen) {
    if (!gobTouchSelected || !cameraGamePlay) return;
    const engine::Vector3 world = ToWorld(screen);
    currentMovePost = {world.x, world.y, zPositionForItemSelected};
    const float now = engine::Time::time();
    // The pick stored its start point with z 0, while points here carry the picked depth. The
    // first movement of a drag therefore has that depth as its z, and later ones have 0.
    distanceMove = currentMovePost - lastMovePost;
    lastMovePost = currentMovePost;
    currentTimeMove = now;
    offsetTimeMove = now - lastTimeMove;
    lastTimeMove = now;
    if (ItemBase* item = gobTouchSelected->GetComponent<ItemBase>()) item->Dragging(distanceMove, offsetTimeMove);
}

void CorvadLevelBase::Drop(engine::Vector2 screen) {
    if (!gobTouchSelected || !cameraGamePlay) return;
    currentMovePost = ToWorld(screen);
    if (ItemBase* item = gobTouchSelected->GetComponent<ItemBase>()) item->Drop();
    gobTouchSelected = nullptr;
}

void CorvadLevelBase::AddSlotBaseByItemShelf(const std::vector<engine::Ref<SlotBase>>& slots) {
    slotBases.insert(slotBases.end(), slots.begin(), slots.end());
}

void CorvadLevelBase::ItemDrop(engine::GameObject* released) {
    ItemBase* item = released ? released->GetComponent<ItemBase>() : nullptr;
    if (!item) return;
    // Both tests run slot by slot, so an earlier slot with a replaceable filler beats a later
    // empty one. The return after placing keeps one object from filling two slots.
    for (const engine::Ref<SlotBase>& slot : slotBases) {
        if (!slot) continue;
        if (!slot->isCanFill(*item)) {
            if (!slot->isCanReplace(*item)) continue;
            // A slot held by an object it does not count would keep the room from ever being won.
            engine::Ref<engine::GameObject> filler = slot->slotConfig.gobItemFill;
            // The slot is emptied before the evicted object and the room are told, so both find it
            // free. The local copy is needed because this call clears the slot's own reference.
            slot->slotConfig.RemoveItem();
            if (ItemBase* evicted = filler->GetComponent<ItemBase>()) {
                evicted->SetItemLeftSlot();
                ItemLeftSlot(*evicted);
            }
        }
        slot->SetItemToSlot(*item);
        item->SetItemSuccessSlot();
        // Comes after the placing, so the check already sees the slot filled.
        CheckWin();
        return;
    }
    item->SetItemFailedSlot();
}

void CorvadLevelBase::TempFuncItemDrop(const std::vector<std::any>& args) {
    // The argument must be boxed as exactly GameObject*: any_cast throws on another type, and
    // at(0) throws on an empty list.
    ItemDrop(std::any_cast<engine::GameObject*>(args.at(0)));
}

}  // namespace game
