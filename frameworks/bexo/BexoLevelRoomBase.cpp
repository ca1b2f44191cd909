/*
 * Runs a sorting room from its intro to its win. Start wires the objects' events and then starts
 * the intro, which keeps the boxes blocked until the camera has zoomed in. From then on each
 * finished object passes through OnSortItem, which updates stars, progress and the Compass and,
 * when the current group is complete, calls NextStep. The last group starts the outro, which leads
 * to ShowGameWin.
 */
#include "frameworks/bexo/BexoLevelRoomBase.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/tween/TweenSettings.h"
#include "foundation/host/HEvent.h"
#include "frameworks/bexo/BexoCache.h"
#include "frameworks/shared/PlacedItems.h"
#include "frameworks/zarim/FitScreenCamera.h"

namespace game {
namespace {

using ItemAction = engine::Action<BexoRoomItemBase*>;

}  // namespace

void BexoLevelRoomBase::Awake() {
    LevelRoomBase::Awake();
    Ins = this;
    // Every tween of the room that names no ease is linear. The level base puts the engine's
    // default back when the next room starts, so no other room inherits this.
    engine::TweenSettings::defaultEase = engine::Ease::Linear;
    HEvent::AddListener(ToString(KeyAction::Evt_GamePlayChangeState), HEvent::Event::Bind(this, &BexoLevelRoomBase::OnGamePlayChangeState));
}

void BexoLevelRoomBase::Start() {
    LevelRoomBase::Start();
    engine::Input::SetMultiTouchEnabled(allowMultiTouch);
    OnInit();
    StartCoroutine(IEDOAnimIntro());
}

void BexoLevelRoomBase::OnDestroy() {
    LevelRoomBase::OnDestroy();
    // Binds the same object and method as in Awake, since that pair is what identifies the
    // listener to remove.
    HEvent::RemoveListener(ToString(KeyAction::Evt_GamePlayChangeState), HEvent::Event::Bind(this, &BexoLevelRoomBase::OnGamePlayChangeState));
    // The room's colliders and components die with it; nothing cached may outlive them.
    BexoCache::Clear();
}

void BexoLevelRoomBase::OnInit() {
    dictItemsFailed = {{ItemSize::Big, 0}, {ItemSize::Medium, 0}, {ItemSize::Small, 0}};
    dictOnStepDone.clear();
    // These are pointers into the elements of stepsSort, so the vector must not grow, shrink or be
    // reordered after this.
    for (size_t i = 0; i < stepsSort.size(); ++i) dictOnStepDone[static_cast<int32_t>(i)] = &stepsSort[i].OnStepDone;
    BexoRoomItemBase::MAX_LAYER = layerHolderMax + 1;
    for (const auto& item : items) {
        if (!item) continue;
        item->OnInit(outLineShader);
        item->OnPickItem.Add(ItemAction::Bind(this, &BexoLevelRoomBase::OnPickItem));
        item->OnDropItem.Add(ItemAction::Bind(this, &BexoLevelRoomBase::OnDropItem));
        item->OnFinish.Add(ItemAction::Bind(this, &BexoLevelRoomBase::OnSortItem));
        item->OnEndSnap.Add(ItemAction::Bind(this, &BexoLevelRoomBase::OnItemEndSnap));
    }
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const float factor = NarrowScreenFactor(aspect);
    // Scaled in place, so OnInit may run only once per room: a factor of 1.2 applied twice would
    // give 1.44. It must also come before the intro hands these sizes to the camera.
    orthoZoomIn *= factor;
    orthoZoomOut *= factor;
    orthoZoomEndGame *= factor;
}

engine::Routine BexoLevelRoomBase::IEDOAnimIntro() {
    for (const auto& box : boxes)
        if (box) box->isBlock = true;
    co_await BexoCache::GetWFS(1);
    if (!cam) co_return;
    cam->SetUp(allowMoveCam, orthoZoomIn, orthoZoomOut, orthoZoomEndGame);
    // Panning stays blocked during the zoom; OnDoneIntro, called back by the zoom, lifts the
    // block.
    cam->BlockMoveCamera(true);
    cam->OnZoomCamera(bexo::ZoomType::ZoomIn, engine::Action<>::Bind(this, &BexoLevelRoomBase::OnDoneIntro));
}

void BexoLevelRoomBase::OnDoneIntro() {
    for (const auto& box : boxes)
        if (box) box->isBlock = false;
    // A room that does not allow panning keeps the block set by the intro.
    if (allowMoveCam && cam) cam->BlockMoveCamera(false);
    isCameraZoomIn = true;
    ReadyState();
}

// The arguments are not needed, as the state is read through IsBlocked. It acts only when play is
// blocked while an object is held, and then lets go of that object.
void BexoLevelRoomBase::OnGamePlayChangeState(const std::vector<std::any>& /*args*/) {
    if (!IsBlocked() || !itemDragging_) return;
    itemDragging_->OnBlockInteract();
    itemDragging_.Reset();
}

int32_t BexoLevelRoomBase::CorrectCount() const { return PlacedCount(items); }

bool BexoLevelRoomBase::IsOnCompass(const BexoRoomItemBase* item) const {
    return std::find(itemsOnBoosterCompass.begin(), itemsOnBoosterCompass.end(), item) != itemsOnBoosterCompass.end();
}

bool BexoLevelRoomBase::IsStepComplete(size_t step) const { return AllPlaced(stepsSort[step].items); }

// Groups are completed in order. An object of a later group still counts for stars and progress,
// but its group is only looked at once it becomes current.
void BexoLevelRoomBase::OnSortItem(BexoRoomItemBase* item) {
    // Set by the last step, so later reports cannot start the outro a second time.
    if (isAllItemDone) return;
    OnCollectStar(item);
    UpdateProgress();
    if (IsOnCompass(item)) item->ReleaseOutLineShader();
    // The Compass ends early only when all its places are taken and all those objects are placed.
    // With fewer picked, it is not ended here.
    if (itemsOnBoosterCompass.size() == static_cast<size_t>(MAX_ITEM_ON_BOOSTER_COMPASS) && AllPlaced(itemsOnBoosterCompass))
        EndBoosterCompass();
    if (static_cast<size_t>(currentStep) < stepsSort.size() && IsStepComplete(static_cast<size_t>(currentStep))) NextStep();
}

// Gives a star whenever the placed count is a multiple of the constant: if that were 3, at 3, 6, 9
// and so on. The star appears at the holder, so an object without one gives none.
void BexoLevelRoomBase::OnCollectStar(BexoRoomItemBase* item) {
    if (CorrectCount() % NUM_ITEMS_TO_COLLECT_STAR != 0 || !item->Holder()) return;
    const engine::Vector3 at = item->Holder()->TF()->position();
    CollectStar({at.x, at.y}, 1);
}

void BexoLevelRoomBase::UpdateProgress() {
    // Guards the division below. With 3 of 12 objects placed, the progress is 0.25.
    if (items.empty()) return;
    UpdateLevelProcess(static_cast<float>(CorrectCount()) / static_cast<float>(items.size()));
}

// Ends the current group and passes over following groups that are already complete. If group 1
// was filled before group 0, finishing group 0 fires both events, one after the other, and leaves
// group 2 current.
void BexoLevelRoomBase::NextStep() {
    if (engine::AuthoredEvent<>* done = dictOnStepDone[currentStep]) done->Invoke();
    // On the last group currentStep stays where it is, so it remains a valid index.
    if (currentStep == static_cast<int32_t>(stepsSort.size()) - 1) {
        isAllItemDone = true;
        DoAnimEndGame();
        return;
    }
    ++currentStep;
    // A group whose objects were all placed before it became current would get no sort report
    // of its own, and the room could never end.
    if (IsStepComplete(static_cast<size_t>(currentStep))) NextStep();
}

void BexoLevelRoomBase::OnItemEndSnap(BexoRoomItemBase* item) {
    OnItemFailed(item, -1);
    PlayEffect(item->TF()->position());
}

// The value is a change, not a new total: a count of 2 with -1 becomes 1.
void BexoLevelRoomBase::OnItemFailed(BexoRoomItemBase* item, int32_t value) { dictItemsFailed[item->Size()] += value; }

void BexoLevelRoomBase::PlayEffect(engine::Vector3 pos) {
    if (correctVfx) correctVfx->PlayEffect(pos);
}

void BexoLevelRoomBase::BlockItems() {
    for (const auto& item : items)
        if (item) item->SetBlockControl(true);
}

void BexoLevelRoomBase::DoAnimEndGame() { StartCoroutine(IEDOAnimOutro()); }

// Blocks the objects first, so nothing can be moved during the waits. Without a camera the waits
// still pass and the win is shown directly.
engine::Routine BexoLevelRoomBase::IEDOAnimOutro() {
    PrepareGameWin();
    BlockItems();
    co_await BexoCache::GetWFS(1);
    if (cam) cam->MoveCameraToPos(endPosCamOutro, camMoveDuration, false);
    // The camera move is not awaited itself, so its duration is part of this wait: a move of 1.5
    // seconds and a delay of 0.5 wait 2 seconds.
    co_await BexoCache::GetWFS(camMoveDuration + delayEndGame);
    if (cam)
        cam->OnZoomCamEndGame(engine::Action<>::Bind(this, &BexoLevelRoomBase::ShowGameWin));
    else
        ShowGameWin();
}

void BexoLevelRoomBase::ShowGameWin() {
    if (cam) cam->BlockMoveCamera(true);
    // Repeats the outro's block, so that a win shown by another route freezes the objects too.
    BlockItems();
    LevelRoomBase::ShowGameWin();
}

std::map<ItemSize, int32_t> BexoLevelRoomBase::ReturnItemsFailed() { return dictItemsFailed; }

std::vector<int32_t> BexoLevelRoomBase::GetAllItemsStuck() { return LooseItemIds(items); }

void BexoLevelRoomBase::UsingBoosterMoveTarget() {
    std::vector<BexoRoomItemBase*> eligible;
    for (const auto& item : items)
        // The object under the finger is not taken: its release would be ignored while it flies.
        if (item && item->IsCanBeUsedBooster() && !item->isDragging && item.get() != ItemDragging())
            eligible.push_back(item.get());
    // Leaves before the base class is told, so a booster with nothing to move does not start.
    if (eligible.empty()) return;
    LevelRoomBase::UsingBoosterMoveTarget();
    // Relies on the integer range leaving out its upper end: with 3 candidates the index is 0, 1
    // or 2.
    eligible[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(eligible.size())))]->OnApplyBoosterMoveTarget();
}

// The flag changes at the request, not when the zoom has finished, and it changes even without a
// camera.
void BexoLevelRoomBase::ZoomIn() {
    isCameraZoomIn = true;
    if (cam) cam->OnZoomCamera(bexo::ZoomType::ZoomIn);
}

void BexoLevelRoomBase::ZoomOut() {
    isCameraZoomIn = false;
    if (cam) cam->OnZoomCamera(bexo::ZoomType::ZoomOut);
}

}  // namespace game
