/*
 * Drives a box that hands out items and a marker that circles a target place, using a real
 * skeleton, a camera and simulated taps. A tap on the box plays a clip, each Item-A event in that
 * clip releases the next item, and listeners record what comes out and when the box has left. The
 * box also asks the camera control whether the camera has moved, because a tap that ends a pan
 * must not open it. The marker is created inactive, so that a test can decide when it appears and
 * with which target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/input/InputDriver.h"
#include "engine/math/Random.h"
#include "engine/object/ObjectWorld.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/testing/ScreenPoints.h"
#include "frameworks/zarim/HCompassController.h"
#include "frameworks/zarim/HSpineBox.h"
#include "tests/frameworks/zarim/ZarimItems.h"

namespace game {
namespace {

// Opening releases two items, each later tap one.
constexpr std::string_view kBoxJson = R"json({
  "name": "box",
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "setup", "duration": 1.0},
    {"name": "drop", "duration": 0.5},
    {"name": "ready", "duration": 1.0},
    {"name": "open", "duration": 0.6, "events": [{"time": 0.2, "name": "Item-A"}, {"time": 0.4, "name": "Item-A"}]},
    {"name": "click", "duration": 0.3, "events": [{"time": 0.1, "name": "Item-A"}, {"time": 0.15, "name": "Other"}]},
    {"name": "end", "duration": 0.5}
  ]
})json";

// The box, items and camera belong to the test world, so the pointers kept here are only for
// looking at them.
class BoxTest : public testing::ZarimItems {
protected:
    BoxTest() {
        // The skeleton has to be in the catalog before Box() runs, since Box() fetches it by this
        // name.
        engine::SkeletonDataAsset::Register(engine::AssetCatalog::Current(), "ske-box-test", kBoxJson);
        control = camera->gameObject()->AddComponent<HCameraControl>();
        // The box sits on the Interactable layer. Ignoring that layer keeps a press on the box
        // from starting a new pan, which would hide that the camera had moved.
        control->ignoreLayer = engine::LayerMask::GetMask("Draggable", "Interactable");
        control->viewZone = {-10, -8, 20, 16};
    }

    /// A box at (0, -4) with batches of the given sizes; items start inside it.
    HSpineBox* Box(const std::vector<int>& batches, bool random = false) {
        // Items are made before the build scope opens, so only the box's own waking is held back.
        std::vector<HRoomItemBase*> made;
        for (int count : batches)
            for (int i = 0; i < count; ++i) made.push_back(Item({0, -4, 0}, {Place({4, 4, 0})}, "Item" + std::to_string(made.size())));
        // The scope stays open until the function returns, so the box wakes with its clips,
        // collider and batches already set.
        engine::BuildScope build;
        engine::GameObject* go = engine::GameObject::Create("Box");
        go->layer = engine::LayerMask::NameToLayer("Interactable");
        go->transform()->SetPosition({0, -4, 0});
        auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
        skeleton->skeletonDataAsset = engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>("ske-box-test");
        auto* collider = go->AddComponent<engine::BoxCollider2D>();
        collider->size = {2, 2};
        auto* box = go->AddComponent<HSpineBox>();
        box->skeBoxAnim = skeleton;
        box->coll2d = collider;
        box->cam = control;
        box->startTf = go->transform();
        box->animSetUp = "setup";
        box->animDrop = "drop";
        box->animReadyLoop = "ready";
        box->animOpen = "open";
        box->animClick = "click";
        box->animEnd = "end";
        // The index runs on across batches: for sizes 5 and 3 the first batch takes items 0 to 4
        // and the second takes 5 to 7.
        size_t next = 0;
        for (int count : batches) {
            ItemConfig batch;
            batch.isRandom = random;
            for (int i = 0; i < count; ++i) batch.items.emplace_back(made[next++]);
            box->itemConfigs.push_back(batch);
        }
        box->BindPointerRelay();
        // Each call replaces this list, so it describes the latest box only.
        items = made;
        return box;
    }

    // The box's world position is turned into a screen point through the camera as it stands now,
    // so the tap still hits the box after the camera has moved.
    void TapBox() {
        engine::InputDriver::Current().Tap(engine::testing::ScreenPointOf({0, -4, 0}, camera));
        world.RunInput();
    }

    HCameraControl* control = nullptr;
    std::vector<HRoomItemBase*> items;
    std::vector<HRoomItemBase*> pushed;
};

TEST_F(BoxTest, ItemsComeOutOnItemAEventsBatchByBatchAndTheEmptiedBoxLeaves) {
    HSpineBox* box = Box({5, 3});
    int left = 0;
    box->OnEndPushItem.Add([this](HRoomItemBase* item) { pushed.push_back(item); });
    box->OnEndPushAllItem.Add([&left] { ++left; });
    world.Step();
    for (HRoomItemBase* item : items) EXPECT_TRUE(item->isBlocked);
    box->OnAppear();
    // The drop clip lasts 0.5 seconds, so the box has landed and can be tapped by the end of this
    // wait.
    world.StepSeconds(0.6);
    TapBox();
    // The collider is off while the box opens: a second tap is not taken.
    EXPECT_FALSE(box->coll2d->enabled());
    TapBox();
    // The open clip lasts 0.6 seconds and holds two Item-A events, so two items are out and the
    // collider is on again.
    world.StepSeconds(0.7);
    EXPECT_EQ(pushed.size(), 2u);
    EXPECT_TRUE(box->coll2d->enabled());
    // Each click clip has one Item-A event, and its event named Other releases nothing. Six taps
    // after the opening pair make 2 + 6 = 8 items, which uses up both batches and crosses from one
    // to the next.
    for (int tap = 0; tap < 6; ++tap) {
        TapBox();
        world.StepSeconds(0.3);
    }
    ASSERT_EQ(pushed.size(), 8u);
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(pushed[i], items[i]) << i;
    // The emptied box blocks itself at once, but its last notice waits until the leaving animation
    // is over.
    EXPECT_TRUE(box->isBlock);
    EXPECT_EQ(left, 0);
    world.StepSeconds(1.1);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    for (HRoomItemBase* item : items) EXPECT_TRUE(item->IsAppeared());
}

TEST_F(BoxTest, LandingSpotsStayInTheVisibleWidthLessTheMarginsAndLowInTheView) {
    HSpineBox* box = Box({12});
    world.Step();
    // The view is 6.9 units high from its middle. At an aspect of 0.5625 half the width is about
    // 3.88, so with a margin of 1 the items must land between -2.88 and 2.88.
    const float halfWidth = 6.9f * camera->aspect();
    // Items are taken and pushed directly, which tests the landing spots without any taps or
    // clips.
    for (int i = 0; i < 12; ++i) box->OnPushItem(box->GetListItems());
    world.StepSeconds(0.5);
    for (HRoomItemBase* item : items) {
        const engine::Vector3 at = item->transform()->position();
        EXPECT_GE(at.x, -halfWidth + 1 - 1e-4f);
        EXPECT_LE(at.x, halfWidth - 1 + 1e-4f);
        // The allowed height runs from -2 to 3.45. The small tolerance is there for float
        // rounding.
        EXPECT_GE(at.y, -4 + 2 - 1e-4f);
        EXPECT_LE(at.y, 0.5f * 6.9f + 1e-4f);
    }
}

TEST_F(BoxTest, ATapThatEndsAPanOrComesWhileBlockedOpensNothing) {
    HSpineBox* box = Box({2});
    world.Step();
    box->OnAppear();
    world.StepSeconds(0.6);
    box->isBlock = true;
    TapBox();
    EXPECT_FALSE(box->isOpen);
    box->isBlock = false;
    control->allowMoveCamera = true;
    // The camera is moved by hand, so its position no longer matches the remembered pan start and
    // the next tap counts as the end of a pan.
    camera->transform()->SetPosition({1, 0, -10});
    EXPECT_TRUE(control->IsCameraMove());
    TapBox();
    EXPECT_FALSE(box->isOpen);
    // A touch on empty floor starts a new pan where the camera stands.
    engine::InputDriver::Current().Tap(engine::testing::ScreenPointOf({1, 3, 0}, camera));
    world.RunInput();
    EXPECT_FALSE(control->IsCameraMove());
    engine::InputDriver::Current().Tap(engine::testing::ScreenPointOf({0, -4, 0}, camera));
    world.RunInput();
    EXPECT_TRUE(box->isOpen);
}

TEST_F(BoxTest, AnItemAEventWithEveryBatchEmptyPushesNothing) {
    HSpineBox* box = Box({1});
    box->OnEndPushItem.Add([this](HRoomItemBase* item) { pushed.push_back(item); });
    world.Step();
    // The click handler is called directly, so the item is pushed within the call and no animation
    // time is needed.
    box->IEClickBox();
    ASSERT_EQ(pushed.size(), 1u);
    // The box blocked itself after its last item. The flag is cleared so that the second click
    // gets as far as the empty batches.
    box->isBlock = false;
    box->IEClickBox();
    EXPECT_EQ(pushed.size(), 1u);
    EXPECT_EQ(box->GetListItems(), nullptr);
}

TEST_F(BoxTest, ARandomBatchIsDealtInTheOrderOfTheSeededSource) {
    // The seed is set before the box is built because the batch is already shuffled when Box()
    // returns; this test never steps the world.
    engine::Random::InitState(7);
    HSpineBox* box = Box({6}, true);
    std::vector<HRoomItemBase*> first;
    for (const auto& item : box->itemConfigs[0].items) first.push_back(item.get());
    EXPECT_NE(first, items);
    engine::Random::InitState(7);
    HSpineBox* again = Box({6}, true);
    std::vector<std::string> a, b;
    // The second box has new item objects, so pointers would differ. Names start again at Item0
    // for each box and can be compared.
    for (auto* item : first) a.push_back(item->gameObject()->name());
    for (const auto& item : again->itemConfigs[0].items) b.push_back(item->gameObject()->name());
    EXPECT_EQ(a, b);
}

class MarkerTest : public testing::ZarimItems {
protected:
    HCompassController* Marker() {
        engine::GameObject* go = engine::GameObject::Create("Compass");
        // Switching the object off before the component is added keeps the marker from waking
        // without a target.
        go->SetActive(false);
        auto* marker = go->AddComponent<HCompassController>();
        // Size Small has two records on purpose. The first must win, so a scale of 9 would show
        // that the wrong one was used.
        marker->config = {{ItemSize::Medium, 1.5f, 0.5f}, {ItemSize::Small, 1.3f, 0.7f}, {ItemSize::Small, 9, 9}};
        return marker;
    }
};

TEST_F(MarkerTest, TheMarkerCirclesThePlaceAndGrowsByTheFirstRecordOfTheItemsSize) {
    HCompassController* marker = Marker();
    HRoomItemBase* item = Item({0, 0, 0}, {Place({2, 1, 0})});
    marker->OnAppear(item);
    EXPECT_TRUE(marker->gameObject()->activeSelf());
    const engine::Vector3 at = marker->transform()->position();
    // The place is at (2, 1). The marker may be anywhere on the circle, so the test measures its
    // distance from that point and not its position.
    EXPECT_NEAR(std::hypot(at.x - 2, at.y - 1), marker->radius, 1e-4f);
    EXPECT_FLOAT_EQ(marker->transform()->localScale().x, 0.7f);
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(marker->transform()->localScale().x, 1.3f);
    // The marker has turned 6 degrees clockwise in 0.6 seconds. Angles are read from 0 to 360, so
    // -6 appears as 354.
    EXPECT_NEAR(marker->transform()->eulerAngles().z, 360 - 6, 0.05f);
    marker->OnDisAppear();
    EXPECT_FALSE(marker->gameObject()->activeSelf());
}

TEST_F(MarkerTest, AMissingTargetOrSizeRecordIsLoggedAndTheScaleIsLeft) {
    engine::LogCapture log;
    HCompassController* marker = Marker();
    // Nothing has set a target yet, so switching the object on logs the missing one once.
    marker->gameObject()->SetActive(true);
    EXPECT_EQ(log.Count("Item target is null"), 1u);
    marker->gameObject()->SetActive(false);
    HRoomItemBase* big = Item({0, 0, 0}, {Place({2, 1, 0})});
    // The records cover Medium and Small only, so a Big item finds none and the scale stays at 1.
    big->itemData.size = ItemSize::Big;
    marker->OnAppear(big);
    EXPECT_EQ(log.Count("Config scale is null"), 1u);
    EXPECT_FLOAT_EQ(marker->transform()->localScale().x, 1);
}

}  // namespace
}  // namespace game
