/*
 * Drives a room from load to win. Start loads the configuration, subscribes the level to its items
 * and boxes, and plays the intro, whose callback brings in the boxes and enters the ready state.
 * After that the events carry the game: a pushed item joins listItemsFailed, a finished one leaves
 * it, and a finish recounts the placed items for stars, progress and completion. Once the count
 * equals the size of the item list, the outro runs, and its zoom callback shows the win.
 */
#include "frameworks/zarim/ZarimLevelBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "frameworks/shared/PlacedItems.h"

namespace game {
namespace {

using ItemAction = engine::Action<HRoomItemBase*>;

}  // namespace

void ZarimLevelBase::Start() {
    LevelRoomBase::Start();
    levelConfig.OnLevelLoad();
    SetUp();
    DOAnimIntro();
}

void ZarimLevelBase::OnDestroy() {
    LevelRoomBase::OnDestroy();
    levelConfig.OnLevelDestroy();
}

void ZarimLevelBase::SetUp() {
    for (const auto& item : levelConfig.items) {
        if (!item) continue;
        // Each item is initialised before the level subscribes to its events; unset entries are
        // skipped.
        item->OnInitItem(levelConfig.OutLineMaterial(), levelConfig.targetMaxLayer);
        item->OnPickItem.Add(ItemAction::Bind(this, &ZarimLevelBase::OnPickItem));
        item->OnDropItem.Add(ItemAction::Bind(this, &ZarimLevelBase::OnDropItem));
        item->OnFinish.Add(ItemAction::Bind(this, &ZarimLevelBase::OnFinishSortItem));
        item->OnEndSnap.Add(ItemAction::Bind(this, &ZarimLevelBase::OnItemEndSnap));
    }
    SetUpOpenBox();
    levelConfig.CaculateOrthoSize();
}

void ZarimLevelBase::SetUpOpenBox() {
    for (const auto& box : levelConfig.boxes)
        if (box) box->OnEndPushItem.Add(ItemAction::Bind(this, &ZarimLevelBase::OnPushItem));
}

void ZarimLevelBase::DOAnimIntro() {
    StartCoroutine(levelConfig.IELevelIntro(engine::Action<>::Bind(this, &ZarimLevelBase::OnDoneIntro)));
}

void ZarimLevelBase::OnDoneIntro() {
    isCameraZoomIn = true;
    for (const auto& box : levelConfig.boxes)
        if (box) box->OnAppear();
    ReadyState();
}

void ZarimLevelBase::OnPushItem(HRoomItemBase* item) {
    // An item reported twice keeps its first position, so ReturnItemsFailed counts it once.
    if (std::find(listItemsFailed.begin(), listItemsFailed.end(), item) == listItemsFailed.end())
        listItemsFailed.push_back(item);
}

int32_t ZarimLevelBase::CorrectCount() const { return PlacedCount(levelConfig.items); }

bool ZarimLevelBase::IsOnCompass(const HRoomItemBase* item) const {
    return std::find(itemsOnBoosterCompass.begin(), itemsOnBoosterCompass.end(), item) != itemsOnBoosterCompass.end();
}

void ZarimLevelBase::OnFinishSortItem(HRoomItemBase* item) {
    // Finishes that come after completion are dropped, so the outro cannot be started a second
    // time from here.
    if (isAllItemDone) return;
    OnCollectStar(item);
    HUpdateProgress();
    if (IsOnCompass(item)) item->ReleaseOutLineShader();
    std::erase(listItemsFailed, engine::Ref<HRoomItemBase>(item));
    // Only a full set of three marked items, all placed, ends the Compass early; with one or two
    // marked this check leaves it running. EndBoosterCompass also clears the list, so it comes
    // after the outline of this item is released.
    if (itemsOnBoosterCompass.size() == static_cast<size_t>(ZarimStatic::MAX_ITEM_ON_BOOSTER_COMPASS) &&
        AllPlaced(itemsOnBoosterCompass))
        EndBoosterCompass();
    if (CorrectCount() == static_cast<int32_t>(levelConfig.items.size())) {
        isAllItemDone = true;
        OnEndGame();
    }
}

void ZarimLevelBase::OnCollectStar(HRoomItemBase* item) {
    // The count has to include the item just finished: the third gives 3 % 3 = 0 and earns a star,
    // the fourth gives 4 % 3 = 1 and does not.
    if (CorrectCount() % ZarimStatic::NUM_ITEMS_TO_COLLECT_STAR != 0) return;
    const engine::Vector3 at = item->GetPlaceHolderPosition();
    CollectStar({at.x, at.y}, ZarimStatic::NUM_STARS_TO_COLLECT);
}

void ZarimLevelBase::HUpdateProgress() {
    // An empty list would divide zero by zero. Otherwise the casts keep the fraction: 4 of 10
    // placed reports 0.4, where integer division would give 0.
    if (levelConfig.items.empty()) return;
    UpdateLevelProcess(static_cast<float>(CorrectCount()) / static_cast<float>(levelConfig.items.size()));
}

void ZarimLevelBase::OnItemEndSnap(HRoomItemBase* item) {
    if (!levelConfig.effectPlay) return;
    const engine::Vector3 at = item->Tf()->position();
    levelConfig.effectPlay->PlayEffect(at.x, at.y);
}

void ZarimLevelBase::OnEndGame() {
    PrepareGameWin();
    DoAnimEndGame();
}

void ZarimLevelBase::DoAnimEndGame() {
    StartCoroutine(levelConfig.IELevelOutro(engine::Action<>::Bind(this, &ZarimLevelBase::OnEndCamMove),
                                            engine::Action<>::Bind(this, &ZarimLevelBase::OnEndCamZoom), 1));
}

void ZarimLevelBase::OnEndCamZoom() { ShowGameWin(); }

void ZarimLevelBase::ShowGameWin() {
    levelConfig.OnEndGame();
    LevelRoomBase::ShowGameWin();
}

void ZarimLevelBase::UsingBoosterMoveTarget() {
    std::vector<HRoomItemBase*> eligible;
    for (const auto& item : levelConfig.items)
        if (item && item->IsCanBeUsedMoveBooster()) eligible.push_back(item.get());
    // The booster is spent only when it has something to do.
    if (eligible.empty()) {
        engine::Log::Error("No item can be used by booster");
        return;
    }
    LevelRoomBase::UsingBoosterMoveTarget();
    // The upper bound is exclusive, so four eligible items give an index from 0 to 3.
    eligible[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(eligible.size())))]->OnBeAppliedMoveBooster();
}

std::map<ItemSize, int32_t> ZarimLevelBase::ReturnItemsFailed() {
    // All three sizes are entered up front, so the answer holds a zero for a size with no loose
    // item. The map is kept between calls, which is why the counts are reset before counting
    // again.
    if (itemsFailed.empty()) itemsFailed = {{ItemSize::Big, 0}, {ItemSize::Medium, 0}, {ItemSize::Small, 0}};
    for (auto& [size, count] : itemsFailed) count = 0;
    for (const auto& item : listItemsFailed)
        if (item && !item->IsAppiedMoveBooster() && item->IsCanBeUsedMoveBooster()) ++itemsFailed[item->Size()];
    return itemsFailed;
}

std::vector<int32_t> ZarimLevelBase::GetAllItemsStuck() { return LooseItemIds(levelConfig.items); }

void ZarimLevelBase::ZoomIn() {
    isCameraZoomIn = true;
    levelConfig.OnZoomCamIn();
}

void ZarimLevelBase::ZoomOut() {
    isCameraZoomIn = false;
    levelConfig.OnZoomCamOut();
}

}  // namespace game
