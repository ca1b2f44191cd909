#include <gtest/gtest.h>

#include <cmath>

#include "core/statics/GameStatic.h"
#include "core/statics/Static.h"
#include "engine/math/Random.h"
#include "frameworks/home/Level495Item.h"
#include "tests/frameworks/corvad/ShelfRoom.h"

namespace game {
namespace {

using testing::ShelfLevel;
using testing::ShelfLevelRoom;

// One home-room object of each size in a room whose view at the close zoom is about ±4.71 by
// ±8.38; jumps: small 0.3 up when picked and 0.75 out of the box, big 0.6 and 1.5.
struct ItemRoom {
    ItemRoom()
        : shelf([this](ShelfLevelRoom& room) {
              room.cameraFunction.cameraZoomConfig = {14, 11};
              for (ItemSize size : {ItemSize::Small, ItemSize::Big}) {
                  engine::GameObject* go = engine::GameObject::Create(size == ItemSize::Small ? "Small" : "Big");
                  go->transform()->SetPosition({0, -4, 1});
                  go->AddComponent<engine::BoxCollider2D>();
                  auto* item = go->AddComponent<Level495Item>();
                  item->itemName = go->name();
                  item->itemSize = size;
                  (size == ItemSize::Small ? small : big) = item;
              }
          }) {
        ItemStatic& tuning = Static::gameStatic->itemStatic;
        for (float height : {0.3f, 0.45f, 0.6f}) {
            tuning.curveItemJumpDrag.push_back(engine::AnimationCurve::Linear(0, 0, 1, 1));
            tuning.itemJumpDistanceDrag.push_back({0, height, 0});
            tuning.itemJumpDistanceUnpack.push_back({0, 2.5f * height, 0});
        }
        shelf.Play();
    }
    void Step(double seconds) { shelf.level.world.StepSeconds(seconds); }
    Level495Item* small = nullptr;
    Level495Item* big = nullptr;
    ShelfLevel shelf;
};

TEST(HomeRoomObject, ItLeavesTheBoxToARandomXInBandAndCanBePickedOnlyOnceLanded) {
    ItemRoom room;
    EXPECT_NEAR(Static::gameStatic->cameraBorder[1], 11 * (9.0f / 21.0f) / (9.0f / 16.0f), 1e-4f);
    engine::Random::Script({1.2, 10});  // the x it lands at, then its tilt
    room.big->ItemUnpack({0, -4});
    room.big->BeginDrag({std::any(-0.6f)});
    EXPECT_FALSE(room.big->itemJumpFunc.isDragging);
    EXPECT_EQ(room.big->transform()->position().z, 1) << "not yet landed: not lifted";
    room.Step(0.45);
    EXPECT_FALSE(room.big->itemJumpFunc.isAvailble);
    room.Step(0.1);
    EXPECT_TRUE(room.big->itemJumpFunc.isAvailble);
    const engine::Vector3 landed = room.big->transform()->position();
    EXPECT_NEAR(landed.x, 1.2f, 1e-3f);
    EXPECT_NEAR(landed.y, -4 + 1.5f, 1e-3f);
    EXPECT_EQ(room.big->transform()->localScale(), engine::Vector3(1, 1, 1));
}

TEST(HomeRoomObject, OnlyAQuickMovementStartsTheDragAndTheObjectStaysInsideTheView) {
    ItemRoom room;
    room.small->itemJumpFunc.isAvailble = true;
    room.small->BeginDrag({std::any(-0.6f)});
    EXPECT_FLOAT_EQ(room.small->transform()->position().z, -0.6f);
    // Slow steps, each under 0.02 world units squared, never move it.
    for (int i = 0; i < 10; ++i) room.small->Dragging({0.1f, 0.09f, 0}, 0.016f);
    EXPECT_FALSE(room.small->itemJumpFunc.isDragging);
    room.Step(0.4);  // the pick's little jump has ended
    EXPECT_NEAR(room.small->transform()->position().x, 0, 1e-4f);
    EXPECT_NEAR(room.small->transform()->position().y, -4 + 0.3f, 1e-4f);
    // A flick starts it, and from then on it follows one to one, held inside the view.
    room.small->Dragging({0.2f, 0, 0}, 0.016f);
    EXPECT_TRUE(room.small->itemJumpFunc.isDragging);
    EXPECT_NEAR(room.small->transform()->position().x, 0.2f, 1e-4f);
    room.small->Dragging({0.01f, 0.02f, 0}, 0.016f);
    EXPECT_NEAR(room.small->transform()->position().x, 0.21f, 1e-4f);
    room.small->Dragging({50, -50, 0}, 0.016f);
    const float side = Static::gameStatic->cameraBorder[0], top = Static::gameStatic->cameraBorder[1];
    EXPECT_FLOAT_EQ(room.small->transform()->position().x, side);
    EXPECT_FLOAT_EQ(room.small->transform()->position().y, -top);
    // A pick near the top jumps no higher than 0.2 below the view's edge.
    room.small->transform()->SetPosition({0, top - 0.1f, 0});
    room.small->BeginDrag({std::any(-0.7f)});
    room.Step(0.4);
    EXPECT_NEAR(room.small->transform()->position().y, top - 0.2f, 1e-4f);
}

TEST(HomeRoomObject, APlacedObjectIgnoresDragsAndIsNoLongerHitByThePick) {
    ItemRoom room;
    room.small->itemJumpFunc.isAvailble = true;
    room.small->SetItemSuccessSlot();
    EXPECT_TRUE(room.small->isItemTrueSlot());
    EXPECT_FALSE(room.small->gameObject()->GetComponent<engine::BoxCollider2D>()->enabled());
    const engine::Vector3 before = room.small->transform()->position();
    room.small->Dragging({1, 1, 0}, 0.016f);
    EXPECT_EQ(room.small->transform()->position(), before);
}

}  // namespace
}  // namespace game
