/*
 * Opens the house floor by floor. Each finished item rechecks the whole list of its floor, and a
 * floor that is fully placed starts IENextFloor, which brings the box of the next index after a
 * short wait. One flag per floor keeps that step to a single run. The first box comes from
 * OnDoneIntro instead, and emptying the third hides the stand.
 */
#include "levels/controllers/Level507.h"

#include <algorithm>

#include "engine/routine/Waits.h"
#include "levels/animals/SkeletalRoomItem.h"
#include "levels/common/Sounds.h"
#include "platform/core/Services.h"

namespace game {
namespace {

using ItemAction = engine::Action<HRoomItemBase*>;

/// A floor's items that are still there are all placed: one gone from the room holds no floor back.
bool FloorPlaced(const std::vector<engine::Ref<HRoomItemBase>>& items) {
    return std::all_of(items.begin(), items.end(),
                       [](const engine::Ref<HRoomItemBase>& item) { return !item || item->IsCorrect(); });
}

}  // namespace

void Level507::SetUp() {
    ZarimLevelBase::SetUp();
    for (const auto& item : items1)
        if (item) item->OnFinish.Add(ItemAction::Bind(this, &Level507::OnDoneFloor1));
    for (const auto& item : items2)
        if (item) item->OnFinish.Add(ItemAction::Bind(this, &Level507::OnDoneMiddleFloor));
    // The size is tested before the index, so with fewer than three boxes no handler is attached.
    if (Boxes().size() > 2 && Boxes()[2])
        Boxes()[2]->OnEndPushAllItem.Add(engine::Action<>::Bind(this, &Level507::OnEndPushAllItem));
}

void Level507::OnDoneIntro() {
    isCameraZoomIn = true;
    if (!Boxes().empty() && Boxes()[0]) Boxes()[0]->OnAppear();
    ReadyState();
}

void Level507::OnDoneFloor1(HRoomItemBase* /*item*/) {
    // A floor opens the next one once, however its items come to be placed.
    if (floor1Done_ || !FloorPlaced(items1)) return;
    // Set before the coroutine starts, so another finish during its 0.4 s wait cannot bring the
    // box twice.
    floor1Done_ = true;
    StartCoroutine(IENextFloor(wallOn2ndFloor.get(), 1));
}

void Level507::OnDoneMiddleFloor(HRoomItemBase* /*item*/) {
    if (middleFloorDone_ || !FloorPlaced(items2)) return;
    middleFloorDone_ = true;
    // The null wall leaves nothing to show, so this step brings only the box at index 2.
    StartCoroutine(IENextFloor(nullptr, 2));
}

engine::Routine Level507::IENextFloor(engine::GameObject* wall, size_t index) {
    platform::Services::haptics().Play(platform::HapticType::MediumImpact);
    // Kept as a reference across the wait and tested again afterwards, rather than using the raw
    // pointer once time has passed.
    engine::Ref<engine::GameObject> shown = wall;
    co_await engine::Seconds(0.4f);
    if (shown) shown->SetActive(true);
    if (Boxes().size() > index && Boxes()[index]) Boxes()[index]->OnAppear();
}

void Level507::OnEndPushAllItem() {
    if (boxBase) boxBase->SetActive(false);
}

void Level507::OnEndCamMove() { StartCoroutine(IEEndScene()); }

engine::Routine Level507::IEEndScene() {
    PlayOneShot(sfxAppear.get());
    if (chair) chair->SetActive(false);
    if (!skeAnim) co_return;
    skeAnim->gameObject()->SetActive(true);
    engine::skeleton::TrackEntry* start = SetTrack0(skeAnim.get(), "1-anim-start", false);
    // Waiting on the track entry itself lets the loop follow the start clip whatever its length;
    // with no entry the loop is set at once.
    if (start) co_await *start;
    SetTrack0(skeAnim.get(), "1-loop", true);
}

}  // namespace game
