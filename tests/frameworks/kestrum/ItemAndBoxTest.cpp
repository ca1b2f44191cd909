/*
 * Checks items and the box they come out of: the order and timing of popping, how a drop or a hint
 * flight lands, the idle float, and the special behaviour of light items, wall items and the
 * end-game double. Tests that need a whole room use fixtures that load it, with the box still full
 * or already emptied; the others build a few objects in a bare level scene. Time advances when a
 * test steps the world, so a moment is checked by stepping to just before and just after it, or by
 * comparing the times ItemLog noted. Those are frame times, hence the leeway of one frame of 1/60
 * s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/app/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "tests/frameworks/kestrum/KestrumRoom.h"

namespace game {
namespace {

using engine::Vector3;
using kestrum::DraggableItem;
using testing::KestrumLevel;

/// Records when each notification of an item came, in scaled seconds.
struct ItemLog {
    std::vector<float> dropping;
    std::vector<float> dropped;
    /// The item's local height when each Dropped came.
    std::vector<float> droppedAtY;
    // Create the log before the action it is to record, since earlier notifications are lost. The
    // handlers hold this, so the log must stay at its address for as long as the item can still
    // notify.
    explicit ItemLog(DraggableItem& item) {
        item.Dropping.Add(engine::Action<DraggableItem*>([this](DraggableItem*) { dropping.push_back(engine::Time::time()); }));
        item.Dropped.Add(engine::Action<DraggableItem*>([this](DraggableItem* it) {
            dropped.push_back(engine::Time::time());
            droppedAtY.push_back(it->transform()->localPosition().y);
        }));
    }
};

class KestrumBoxTest : public ::testing::Test {
protected:
    // Leaves the box full so that a test can watch the popping itself.
    explicit KestrumBoxTest(testing::KestrumRoomOptions options = {}) : level(std::move(options)) { level.StartRoom(); }
    kestrum::BoxItem& box() { return *level.parts.box; }
    KestrumLevel level;
};

// Two items of each size in mixed order, so that popping by plain index, forwards or backwards,
// would fail the test.
class KestrumSizedBoxTest : public KestrumBoxTest {
protected:
    KestrumSizedBoxTest()
        : KestrumBoxTest({.itemCount = 6,
                   .sizes = {ItemSize::Small, ItemSize::Big, ItemSize::Medium, ItemSize::Small, ItemSize::Big,
                             ItemSize::Medium}}) {}
};

TEST_F(KestrumSizedBoxTest, TheBoxPopsEveryBigItemThenTheMediumThenTheSmall) {
    std::vector<ItemSize> order;
    box().Popped.Add(engine::Action<DraggableItem*>([&order](DraggableItem* item) { order.push_back(item->ItemData().size); }));
    level.PopAll();
    EXPECT_EQ(order, (std::vector<ItemSize>{ItemSize::Big, ItemSize::Big, ItemSize::Medium, ItemSize::Medium, ItemSize::Small,
                                            ItemSize::Small}));
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(level.item(i).IsDraggable);
        EXPECT_EQ(level.item(i).transform()->parent(), box()._itemHolderTF.get());
    }
}

// Measured from the first tap, the item is still hidden at 0.45 s, out but not yet draggable at
// 0.55 s, and landed at 1.05 s, when the box takes taps again.
TEST_F(KestrumBoxTest, TheFirstTapWaitsHalfASecondAndLocksTheBoxUntilItsItemHasLanded) {
    ASSERT_TRUE(box().CanInteract());
    const auto& list = box().ItemList();
    box().Interact();
    // Popped items stay in the list, and taps work from its end: of four items the first tap takes
    // index 3 and the two later ones take 2 and 1.
    DraggableItem* first = list.back().get();
    EXPECT_FALSE(box().CanInteract());
    level.world.StepSeconds(0.45);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    level.world.StepSeconds(0.1);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(first->IsDraggable);
    level.world.StepSeconds(0.5);
    EXPECT_TRUE(first->IsDraggable);
    EXPECT_TRUE(box().CanInteract());

    // Later taps wait 0.05 s, and quick taps have several items in the air at once.
    box().Interact();
    box().Interact();
    level.world.StepSeconds(0.1);
    EXPECT_TRUE(list[list.size() - 2]->gameObject()->activeSelf());
    EXPECT_TRUE(list[list.size() - 3]->gameObject()->activeSelf());
    EXPECT_TRUE(box().CanInteract());
}

TEST_F(KestrumBoxTest, AfterTheLastItemTheBoxShrinksAwayAndTakesNoMoreTaps) {
    level.PopAll();
    EXPECT_FALSE(box().HasAnyItem());
    EXPECT_FALSE(box().CanInteract());
    // PopAll has already waited for the last item to land; this further time covers the shrinking,
    // which ends with the box inactive.
    level.world.StepSeconds(1.1);
    EXPECT_FALSE(box().gameObject()->activeSelf());
    EXPECT_NEAR(box().transform()->localScale().x, 0, 1e-4);
    engine::LogCapture log;
    box().Interact();
    EXPECT_TRUE(log.Contains("No item available"));
}

class KestrumItemTest : public KestrumBoxTest {
protected:
    KestrumItemTest() { level.PopAll(); }
};

TEST_F(KestrumItemTest, ADropIntoASlotSettlesAtZeroAndReportsDroppedAfterTheDropAnimation) {
    DraggableItem& item = level.item(1);
    ItemLog notes(item);
    // DragTo runs on for 0.3 s after the release, longer than the 0.2 s drop animation, so both
    // notifications have come by the time it returns.
    level.DragTo(item, level.slot(1).transform()->position());
    ASSERT_EQ(notes.dropping.size(), 1u);
    ASSERT_EQ(notes.dropped.size(), 1u);
    EXPECT_NEAR(notes.dropped[0] - notes.dropping[0], 0.2f, 1.0f / 60 + 1e-4);
    EXPECT_EQ(item.transform()->parent(), level.slot(1).transform());
    // Compared exactly: the item must end on the slot's origin with nothing left of its motion or
    // tilt.
    EXPECT_EQ(item.transform()->localPosition().x, 0);
    EXPECT_EQ(item.transform()->localPosition().y, 0);
    EXPECT_EQ(item.transform()->localPosition().z, 0);
    EXPECT_EQ(item.transform()->localRotation(), engine::Quaternion::identity());
    EXPECT_FALSE(item.IsDragging);
    EXPECT_FALSE(level.slot(1)._hintGO->activeSelf());
}

TEST_F(KestrumItemTest, ADropBesideItsSlotsFloatsAgainWithAFreshTilt) {
    DraggableItem& item = level.item(0);
    ItemLog notes(item);
    // The slots stand at y = 2 and reach down to 1.5, so a drop at y = -1 meets none of them.
    level.DragTo(item, {0, -1, 0});
    ASSERT_EQ(notes.dropped.size(), 1u);
    EXPECT_EQ(item.CurrentSlot(), nullptr);
    EXPECT_EQ(item.transform()->parent(), level.parts.drag->_backItemHolderTF.get());
    const Vector3 tilt = item.transform()->localEulerAngles();
    for (const float angle : {tilt.x, tilt.z}) {
        // Folds the angle to a signed one, since a tilt to the other side may read as nearly 360:
        // 350 becomes -10, whose size 10 lies within 6 to 12.
        const float magnitude = std::abs(engine::Mathf::DeltaAngle(0, angle));
        EXPECT_GE(magnitude, 6 - 1e-3);
        EXPECT_LE(magnitude, 12 + 1e-3);
    }
    // Up 0.2 in a second from where it settled, and back.
    const float low = notes.droppedAtY[0];
    const float since = engine::Time::time() - notes.dropped[0];
    // The float began with Dropped, and DragTo ran on a little after that. Taking off the time
    // already passed stops the clock at the top of the rise, one second after the landing.
    level.world.StepSeconds(1.0 - since);
    EXPECT_NEAR(item.transform()->localPosition().y, low + 0.2f, 1e-3);
    level.world.StepSeconds(1.0);
    EXPECT_NEAR(item.transform()->localPosition().y, low, 1e-3);
}

// The slot is claimed and its collider switched off as the flight starts, so no other item can be
// dropped there meanwhile. The landing falls between the checks at 1.45 s and 1.55 s, raises
// Dropped with no Dropping before it, and returns the outline from green to disabled at its
// initial width.
TEST_F(KestrumItemTest, TheHintFlightClaimsTheSlotAtOnceAndLandsAfterOneAndAHalfSecondsWithoutDropping) {
    DraggableItem& item = level.item(2);
    ItemLog notes(item);
    const float start = engine::Time::time();
    item.AppliedByMoveBooster(level.parts.drag->FrontItemHolderTf());
    EXPECT_EQ(level.slot(2).CurrentItem(), &item);
    EXPECT_FALSE(level.slot(2).Collider()->enabled());
    EXPECT_FALSE(item.IsDraggable);
    EXPECT_TRUE(item.IsApplyingBooster);
    EXPECT_EQ(item.Outline()->outlineColor, (engine::Color{0, 1, 0, 1}));
    level.world.StepSeconds(1.45);
    EXPECT_TRUE(notes.dropped.empty());
    level.world.StepSeconds(0.1);
    ASSERT_EQ(notes.dropped.size(), 1u);
    EXPECT_NEAR(notes.dropped[0] - start, 1.5f, 1.0f / 60 + 1e-4);
    EXPECT_TRUE(notes.dropping.empty());
    EXPECT_EQ(item.CurrentSlot(), &level.slot(2));
    EXPECT_FALSE(item.IsApplyingBooster);
    EXPECT_FALSE(item.Outline()->enabled());
    EXPECT_FLOAT_EQ(item.Outline()->outlineWidth, item.InitialOutlineWidth);
    EXPECT_NEAR((item.transform()->position() - level.slot(2).transform()->position()).magnitude(), 0, 1e-4);
}

TEST_F(KestrumItemTest, TheHintTakesOnlyAFreeOpenSlotAndLeavesAnItemWithoutOne) {
    DraggableItem& item = level.item(3);
    // Slot 3 is the one target item 3 has. With item 0 set there, the booster call must change
    // nothing: item 3 stays draggable and the slot keeps item 0.
    level.slot(3).SetCurrentItem(&level.item(0));
    EXPECT_FALSE(item.CanBeUsedMoveBooster());
    EXPECT_EQ(item.GetAvailableTargetSlot(), nullptr);
    item.AppliedByMoveBooster(level.parts.drag->FrontItemHolderTf());
    EXPECT_TRUE(item.IsDraggable);
    EXPECT_FALSE(item.IsAppliedAutoBooster());
    EXPECT_EQ(level.slot(3).CurrentItem(), &level.item(0));
}

// The yaw is that of TransformToDropRotation less that of TransformToFollowRotation: 0 - 30 = -30
// while the first is unset, then 50 - 30 = 20. With neither set it is 45, which has to be checked
// before these static members are assigned.
TEST(KestrumPickedYawTest, APickedItemTurnsToTheRoomsYawLessThePivots) {
    testing::LevelScene scene;
    engine::GameObject* pivot = engine::GameObject::Create("Pivot");
    engine::GameObject* room = engine::GameObject::Create("Room");
    EXPECT_FLOAT_EQ(DraggableItem::TargetRotationAngleY(), 45);
    pivot->transform()->SetLocalEulerAngles({0, 30, 0});
    DraggableItem::TransformToFollowRotation = pivot->transform();
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, DraggableItem::TargetRotationAngleY()), -30, 1e-3);
    room->transform()->SetLocalEulerAngles({0, 50, 0});
    DraggableItem::TransformToDropRotation = room->transform();
    EXPECT_NEAR(DraggableItem::TargetRotationAngleY(), 20, 1e-3);
}

TEST(KestrumItemFirstFrameTest, OnlyAnItemOutsideASlotTiltsAndGoesWithoutShadow) {
    testing::LevelScene scene;
    engine::GameObject* slotObject = engine::GameObject::Create("Slot");
    auto* slot = slotObject->AddComponent<kestrum::DraggableSlot>();
    for (const bool inSlot : {false, true}) {
        engine::GameObject* go = engine::GameObject::Create("Item");
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        auto* item = go->AddComponent<kestrum::NormalItem>();
        item->_meshRenderer = renderer;
        // Must precede the first step, because that frame decides the tilt and the shadow. An item
        // already in a slot keeps its upright rotation and casts its shadow.
        if (inSlot) item->SetCurrentSlot(slot);
        scene.world.Step();
        EXPECT_EQ(renderer->shadowCastingMode == engine::ShadowCastingMode::On, inSlot);
        EXPECT_EQ(go->transform()->localRotation() == engine::Quaternion::identity(), inSlot);
    }
}

TEST(KestrumSpecialItemTest, ALightItemSwitchesItsLightOnEveryTapAndCompletesARunningShake) {
    testing::LevelScene scene;
    engine::GameObject* go = engine::GameObject::Create("Lamp");
    auto* lamp = go->AddComponent<kestrum::LightItem>();
    lamp->_lightGO = engine::GameObject::Create("Light", go->transform());
    lamp->_lightGO->SetActive(false);
    int interacted = 0;
    // Counts accepted taps: of the three clicks below, the one before SetInteractable does not
    // count, which leaves 2.
    lamp->Interacted.Add(engine::Action<>([&interacted] { ++interacted; }));
    engine::PointerEventData click;
    lamp->OnPointerClick(click);
    EXPECT_EQ(interacted, 0) << "not tappable until placed";
    lamp->SetInteractable(true);
    lamp->OnPointerClick(click);
    EXPECT_TRUE(lamp->_lightGO->activeSelf());
    // Three frames leave the first shake unfinished when the second tap comes. That tap has to
    // complete it first, or the new shake could start from a displaced position and end away from
    // zero.
    scene.world.StepFrames(3);
    lamp->OnPointerClick(click);
    EXPECT_FALSE(lamp->_lightGO->activeSelf());
    EXPECT_EQ(interacted, 2);
    scene.world.StepSeconds(0.3);
    EXPECT_EQ(go->transform()->localPosition(), Vector3::zero()) << "every shake ends at rest";
}

TEST(KestrumWallItemTest, APlacedWallItemBecomesAWall) {
    testing::LevelScene scene;
    engine::GameObject* go = engine::GameObject::Create("Screen");
    auto* collider = testing::BoxOn(go, {1, 1, 1}, "Draggable");
    // Starts disabled so that the last check proves the placement switched it on.
    collider->SetEnabled(false);
    auto* wall = go->AddComponent<kestrum::WallItem>();
    wall->_collider = collider;
    // With no current slot the call leaves the layer alone, so SetCurrentSlot has to come before
    // OnDroppedInPlace for the item to turn into a wall.
    wall->OnDroppedInPlace();
    EXPECT_EQ(go->layer, kestrum::KestrumLayer::Draggable) << "not placed yet";
    auto* slot = engine::GameObject::Create("Slot")->AddComponent<kestrum::DraggableSlot>();
    wall->SetCurrentSlot(slot);
    wall->OnDroppedInPlace();
    EXPECT_EQ(go->layer, kestrum::KestrumLayer::Wall);
    EXPECT_TRUE(collider->enabled());
}

// The controller has either both the EndGame trigger and a transition from any state to End, or
// neither. Without them the same ShowEndGameAnim call must leave the double out of End.
TEST(KestrumEndGameAnimTest, TheInPlaceDoublePlaysEndGameOnlyWhenItHasTheTrigger) {
    testing::LevelScene scene;
    for (const bool hasTrigger : {false, true}) {
        engine::AnimatorControllerDef def;
        if (hasTrigger) def.parameters.push_back({"EndGame", engine::AnimatorControllerParameterType::Trigger});
        engine::AnimatorControllerLayer layer;
        layer.states.push_back({"Idle"});
        engine::AnimatorState end{"End"};
        layer.states.push_back(end);
        if (hasTrigger)
            layer.anyStateTransitions.push_back(
                {.destinationState = "End", .conditions = {{engine::AnimatorConditionMode::If, "EndGame"}}});
        def.layers.push_back(layer);
        const auto controller = engine::AnimatorController::Create("Double", std::move(def));
        engine::GameObject* go = engine::GameObject::Create("Item");
        auto* item = go->AddComponent<kestrum::NormalItem>();
        auto* animator = engine::GameObject::Create("Double", go->transform())->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller.get());
        item->_inPlaceAnimator = animator;
        scene.world.Step();
        // Placed: the double shows in the item's stead.
        item->SetInPlaceAnim(true);
        scene.world.Step();
        item->ShowEndGameAnim();
        // Gives the animator frames in which to take the trigger and change state before the state
        // is read.
        scene.world.StepFrames(2);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("End"), hasTrigger);
    }
}

}  // namespace
}  // namespace game
