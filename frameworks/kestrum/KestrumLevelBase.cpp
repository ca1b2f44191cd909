/*
 * Runs a room from set-up to the win show. Awake subscribes to the box and its items, Start locks
 * the controllers and schedules the opening, and WaitToStart hands over to BeginPlay. After that,
 * item events drive the level: a pop adds the item to _itemFailedList, a drop settles its outline
 * and colliders, and a finished drop into a slot leads to CountLanding, which updates stars and
 * progress and may end the compass or the level. Landings made while interaction is not allowed
 * wait in _landingsOnHold until OnGameStateChanged counts them.
 */
#include "frameworks/kestrum/KestrumLevelBase.h"

#include <algorithm>
#include <any>

#include "engine/object/Transform.h"
#include "engine/render/RenderSettings.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TweenControl.h"
#include "frameworks/kestrum/CachePool.h"
#include "frameworks/kestrum/DraggableSlot.h"
#include "frameworks/kestrum/EffectManager.h"
#include "frameworks/kestrum/ItemKinds.h"
#include "frameworks/kestrum/KestrumLayer.h"

namespace game::kestrum {
namespace {

using ItemAction = engine::Action<DraggableItem*>;

// A scripted step of the camera show; without the component it leaves the time it would take.
void AppendOrWait(engine::Sequence& sequence, engine::Tween tween, float seconds) {
    if (tween.IsActive()) sequence.Append(tween);
    else sequence.AppendInterval(seconds);
}

}  // namespace

void KestrumLevelBase::Awake() {
    LevelRoomBase::Awake();
    CachePool::Clear();
    // Both transforms are static members shared by all items, so the level that woke last decides
    // them.
    DraggableItem::TransformToFollowRotation = _cameraPivotTF;
    DraggableItem::TransformToDropRotation = _roomTF;
    engine::RenderSettings::skybox = _skyboxMaterial;
    // Registered ahead of the box check, so a level without a box listens too, and OnDestroy can
    // remove the listener unconditionally.
    HEvent::AddListener(ToString(KeyAction::Evt_GamePlayChangeState), StateListener());
    if (!_boxItem) return;
    _boxItem->Initialize();
    _boxItem->Popped.Add(ItemAction::Bind(this, &KestrumLevelBase::BoxItem_OnPopped));
    for (const auto& item : _boxItem->ItemList()) {
        if (!item) continue;
        item->Picking.Add(ItemAction::Bind(this, &KestrumLevelBase::DraggableItem_OnPicking));
        item->Dropping.Add(ItemAction::Bind(this, &KestrumLevelBase::DraggableItem_OnDropping));
        item->Dropped.Add(ItemAction::Bind(this, &KestrumLevelBase::DraggableItem_OnDropped));
    }
}

void KestrumLevelBase::OnDestroy() {
    HEvent::RemoveListener(ToString(KeyAction::Evt_GamePlayChangeState), StateListener());
    LevelRoomBase::OnDestroy();
}

void KestrumLevelBase::Start() {
    LevelRoomBase::Start();
    // Input stays locked through the opening; BeginPlay unlocks it.
    for (BaseController* controller : {static_cast<BaseController*>(_dragController.get()),
                                       static_cast<BaseController*>(_cameraRotationController.get()),
                                       static_cast<BaseController*>(_cameraZoomController.get())})
        if (controller) controller->SetControl(false);
    if (_boxItem) _boxItem->SetInteractable(false);
    if (_compassController) _compassController->Hide();
    if (_compassBackgroundGO) _compassBackgroundGO->SetActive(false);
    // The callbacks hold a Ref and test it, because the level may be gone by the time they fire.
    // They are placed at 0.5 s and 1 s from the start of the sequence.
    const engine::Ref<KestrumLevelBase> self(this);
    _openingSequence = engine::tween::NewSequence()
                           .InsertCallback(0.5f, engine::Action<>([self] {
                                               if (self) self->ZoomIn();
                                           }))
                           .InsertCallback(1.0f, engine::Action<>([self] {
                                               if (!self) return;
                                               self->ReadyState();
                                               self->StartCoroutine(self->WaitToStart());
                                           }))
                           .SetTarget(this);
}

// Checks the condition before the first wait, so a level that may go on at once loses no frame;
// the start delay is counted after OnLevelStarting.
engine::Routine KestrumLevelBase::WaitToStart() {
    OnLevelWaitToStart();
    while (!CanContinueStartSequence()) co_await engine::NextFrame();
    OnLevelStarting();
    co_await engine::Seconds(GetStartDelayTime());
    BeginPlay();
}

// Unlocks dragging, turning and the box. The zoom controller is left locked, so in play the zoom
// changes through ZoomIn and ZoomOut instead of a pinch.
void KestrumLevelBase::BeginPlay() {
    if (_dragController) _dragController->SetControl(true);
    if (_cameraRotationController) _cameraRotationController->SetControl(true);
    if (_boxItem) {
        _boxItem->SetInteractable(true);
        _boxItem->PlayBouncingAnim();
    }
    OnLevelStarted();
}

// Moves only the target; the zoom controller's LateUpdate eases the scaler to it, which works with
// its input locked.
void KestrumLevelBase::ZoomIn() {
    isCameraZoomIn = true;
    if (_cameraZoomController) _cameraZoomController->SetCurrentZoomSize(_cameraZoomController->_maxZoomSize);
}

void KestrumLevelBase::ZoomOut() {
    isCameraZoomIn = false;
    if (_cameraZoomController) _cameraZoomController->SetCurrentZoomSize(_cameraZoomController->_minZoomSize);
}

void KestrumLevelBase::BoxItem_OnPopped(DraggableItem* item) {
    // An item that pops more than once is listed once, which keeps the failure counts right.
    if (std::find(_itemFailedList.begin(), _itemFailedList.end(), item) == _itemFailedList.end())
        _itemFailedList.emplace_back(item);
}

void KestrumLevelBase::DraggableItem_OnDropping(DraggableItem* item) {
    engine::OutlineEffect* outline = item->Outline();
    if (outline) {
        if (_isStartBoosterCompass && item->IsApplyingBooster && !item->CurrentSlot()) {
            // A marked item put down beside its places keeps its green mark, thinner.
            outline->SetEnabled(true);
            outline->outlineWidth = item->InitialOutlineWidth * 0.5f;
        } else {
            outline->SetEnabled(false);
            outline->outlineColor = item->InitialOutlineColor;
            outline->outlineWidth = item->InitialOutlineWidth;
        }
    }
    if (_isStartBoosterCompass && _compassController) _compassController->Hide();
    // A slotted item is final: it cannot be dragged again, and with both colliders off neither it
    // nor its slot answers rays. CountLanding gives special items their collider back.
    if (DraggableSlot* slot = item->CurrentSlot()) {
        item->IsDraggable = false;
        if (item->Collider()) item->Collider()->SetEnabled(false);
        if (slot->Collider()) slot->Collider()->SetEnabled(false);
    }
}

void KestrumLevelBase::DraggableItem_OnDropped(DraggableItem* item) {
    if (!item->CurrentSlot()) return;
    if (!gameState().isAllowInteract) {
        // Time ran out (or the level paused) while a Hint was landing: it counts once play resumes.
        if (std::find(_landingsOnHold.begin(), _landingsOnHold.end(), item) == _landingsOnHold.end())
            _landingsOnHold.emplace_back(item);
        return;
    }
    CountLanding(item);
}

// Does the bookkeeping for one landing. The completion check comes last, so stars, progress and
// the compass are settled before the end of the level can begin.
void KestrumLevelBase::CountLanding(DraggableItem* item) {
    EffectManager::Instance()->GetAndPlay(item->transform()->position());
    item->SetInPlaceAnim(true);
    // Special items become tappable after landing, so their collider returns on the Interactable
    // layer. Half a second later the item runs Interact once by itself, and only then are taps
    // allowed.
    if (auto* special = dynamic_cast<SpecialItem*>(item)) {
        if (engine::Collider* collider = special->Collider()) {
            collider->SetEnabled(true);
            collider->gameObject()->layer = KestrumLayer::Interactable;
        }
        special->gameObject()->layer = KestrumLayer::Interactable;
        const engine::Ref<SpecialItem> tapped(special);
        engine::tween::NewSequence()
            .AppendInterval(0.5f)
            .AppendCallback(engine::Action<>([tapped] {
                if (!tapped) return;
                tapped->Interact();
                tapped->SetInteractable(true);
            }))
            .SetUpdate(true);
    }
    CollectItemStar(item->transform()->position());
    UpdateProgress();
    std::erase(_itemFailedList, engine::Ref<DraggableItem>(item));
    // Three conditions together end the compass: the list is full, no marked item is gone, and
    // each has a slot. With two marked and both placed it goes on, waiting for another pick.
    const bool compassDone = _itemOnBoosterCompassList.size() == kMaxItemsOnCompass &&
                             std::all_of(_itemOnBoosterCompassList.begin(), _itemOnBoosterCompassList.end(),
                                         [](const auto& marked) { return marked && marked->CurrentSlot(); });
    if (compassDone) EndBoosterCompass();
    CheckCompletion();
}

void KestrumLevelBase::OnGameStateChanged(const std::vector<std::any>& /*args*/) {
    if (!gameState().isAllowInteract || _landingsOnHold.empty()) return;
    // The list is emptied before counting begins, so a state change raised during the counting
    // finds nothing to count twice.
    const std::vector<engine::Ref<DraggableItem>> held = std::move(_landingsOnHold);
    _landingsOnHold.clear();
    for (const auto& item : held)
        if (item) CountLanding(item.get());
}

int32_t KestrumLevelBase::GetTotalItemInPlace() {
    if (!_boxItem) return 0;
    return static_cast<int32_t>(std::count_if(_boxItem->ItemList().begin(), _boxItem->ItemList().end(),
                                              [](const auto& item) { return item && item->CurrentSlot(); }));
}

void KestrumLevelBase::CollectItemStar(engine::Vector3 position) {
    // The landing item already has its slot and is part of the total. If kItemsPerStar were 5, a
    // total of 10 would give a star and 11 none.
    if (GetTotalItemInPlace() % kItemsPerStar == 0) CollectStar({position.x, position.y}, 1);
}

void KestrumLevelBase::UpdateProgress() {
    // An empty box would otherwise divide by zero. With 12 of 48 items placed the progress is
    // 0.25.
    if (!_boxItem || _boxItem->ItemList().empty()) return;
    UpdateLevelProcess(static_cast<float>(GetTotalItemInPlace()) / static_cast<float>(_boxItem->ItemList().size()));
}

void KestrumLevelBase::CheckCompletion() {
    if (!_boxItem) return;
    // Asks each item for CheckDroppedInPlace, not just for a slot as the progress does, so full
    // progress alone does not end the level. A null entry counts as not done.
    const bool done = std::all_of(_boxItem->ItemList().begin(), _boxItem->ItemList().end(),
                                  [](const auto& item) { return item && item->CheckDroppedInPlace(); });
    if (done) PrepareEndGame();
}

void KestrumLevelBase::PrepareEndGame() {
    // Set on the first call, so later calls cannot announce the win or build the show again.
    if (_isEnded) return;
    _isEnded = true;
    if (_dragController) _dragController->SetControl(false);
    IsometricCameraRotation* rotation = _cameraRotationController.get();
    IsometricCameraZoom* zoom = _cameraZoomController.get();
    if (rotation) {
        rotation->SetControl(false);
        // Stops the easing in LateUpdate, which would otherwise write the same rotation as the
        // tweens below; the zoom is treated likewise.
        rotation->SetUpdatable(false);
    }
    if (zoom) {
        zoom->SetControl(false);
        zoom->SetUpdatable(false);
    }
    if (_boxItem)
        for (const auto& item : _boxItem->ItemList()) {
            if (!item) continue;
            if (item->Collider()) item->Collider()->SetEnabled(false);
            item->ShowEndGameAnim();
        }
    PrepareGameWin();

    const float left = GetLeftOffsetCameraLimit();
    const float right = GetRightOffsetCameraLimit();
    const engine::Ref<KestrumLevelBase> self(this);
    // The sound plays at 1.5 s, and ShowGameWin follows 3.5 s plus the long turn's duration after
    // the start: 5.5 s if that turn takes 2 s.
    engine::Sequence show = engine::tween::NewSequence();
    show.AppendInterval(0.5f);
    AppendOrWait(show, zoom ? zoom->ResetZoom(false, 0.5f) : engine::Tween{}, 0.5f);
    if (rotation) show.Join(rotation->RotateToNearestLimit(left, right, 0.5f));
    show.AppendInterval(0.5f).AppendCallback(engine::Action<>([self] {
        if (self) PlayClip(self->_finishSoundData);
    }));
    const float farthest = GetDurationRotatingToFarthestCameraLimit();
    // All turns are created now, not when they play, so their order matters. The nearest turn has
    // already moved the target yaw to its limit, and this call measures from there: from a yaw of
    // 30, with limits 105 and -15 and no offsets, the first goes to -15 and this one to 105.
    AppendOrWait(show, rotation ? rotation->RotateToFarthestLimit(left, right, farthest) : engine::Tween{}, farthest);
    show.AppendInterval(0.5f);
    AppendOrWait(show, rotation ? rotation->ResetRotation(false, 1.0f) : engine::Tween{}, 1.0f);
    show.AppendInterval(0.5f).AppendCallback(engine::Action<>([self] {
        if (self) self->ShowGameWin();
    }));
    show.SetTarget(this);
    _endSequence = show;
}

}  // namespace game::kestrum
