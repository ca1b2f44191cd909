/*
 * Checks the sample room of the zarim framework and two behaviours around it: how a press is
 * shared between the interface and the camera, and how long a landing effect lives. The first test
 * inspects the room as built, sorting its items into kinds and looking at its box, camera and
 * compass. The second sends raw input and reads the camera's flags after a step, and the third
 * needs no room, only a booted game.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>

#include "content/ContentNames.h"
#include "content/prefabs/EffectPrefabs.h"
#include "content/rooms/OffMapRooms.h"
#include "core/display/CanvasLevel.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Prefab.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "frameworks/zarim/HRoomItemDeactive.h"
#include "frameworks/zarim/HRoomItemInRange.h"
#include "frameworks/zarim/HRoomItemStack.h"
#include "frameworks/zarim/HRoomItemWithSlot.h"
#include "frameworks/zarim/HSpineBox.h"
#include "frameworks/zarim/ZarimLevelBase.h"
#include "tests/content/GameHarness.h"

namespace game {
namespace {

using testing::GameHarness;

class ZarimTestRoomTest : public ::testing::Test {
protected:
    ZarimLevelBase* StartRoom() {
        // A failed start and a room that is not a ZarimLevelBase both come back as null, so
        // callers assert the pointer before using it.
        if (!game.StartOffMapRoom(content::kZarimTestScene)) return nullptr;
        return dynamic_cast<ZarimLevelBase*>(LevelRoomBase::instance.get());
    }
    GameHarness game;
};

TEST_F(ZarimTestRoomTest, TheSampleRoomHasAnItemOfEveryKindABoxAPrerequisiteAndARoomWiderThanTheScreen) {
    ZarimLevelBase* room = StartRoom();
    ASSERT_NE(room, nullptr);
    // A set, so several items of one kind count once and the comparison below asks for these six
    // kinds and no others. An item whose class matches none of the casts counts as plain, which
    // means a new item class without a branch here would pass unnoticed.
    std::set<std::string> kinds;
    bool prerequisite = false;
    for (const auto& item : room->Items()) {
        ASSERT_TRUE(item);
        HRoomItemBase* it = item.get();
        if (auto* slot = dynamic_cast<HRoomItemWithSlot*>(it))
            kinds.insert(slot->snapType == SnapType::NormalSnap ? "slot" : "slot, hides");
        else if (auto* hides = dynamic_cast<HRoomItemDeactive*>(it))
            kinds.insert(hides->isDeactiveImmediately ? "hides at once" : "hides");
        else if (dynamic_cast<HRoomItemInRange*>(it))
            kinds.insert("in range");
        else if (dynamic_cast<HRoomItemStack*>(it))
            kinds.insert("stack");
        else
            kinds.insert("plain");
        prerequisite = prerequisite || it->firstCorrectItem;
        // Every place lies where a held item can reach it.
        for (const auto& place : it->placeHolders) EXPECT_GT(place->GetPosition().y, it->minY) << it->gameObject()->name();
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"plain", "slot", "slot, hides", "hides at once", "in range", "stack"}));
    EXPECT_TRUE(prerequisite);

    ASSERT_EQ(room->Boxes().size(), 1u);
    auto* box = dynamic_cast<HSpineBox*>(room->Boxes()[0].get());
    ASSERT_NE(box, nullptr);
    const engine::skeleton::SkeletonData& data = box->skeBoxAnim->AnimationState()->data();
    // Counts Item-A events over all animations of the box, so the two releases may sit in one
    // animation or in different ones.
    int releases = 0;
    for (const auto& animation : data.animations)
        for (const auto& event : animation.events) releases += event.name == "Item-A" ? 1 : 0;
    EXPECT_GE(releases, 2);

    const HCameraControl* cam = room->Cam();
    ASSERT_NE(cam, nullptr);
    // Twice the orthographic size times the aspect is the visible width. With a size of 5 and an
    // aspect of 0.5 the screen shows 5 units, so the view zone would have to be wider than 5 to
    // leave room for panning.
    EXPECT_GT(cam->viewZone.width, 2 * room->levelConfig.othorZoomIn * engine::Camera::main()->aspect());
    EXPECT_TRUE(room->Compass());
    EXPECT_FALSE(room->Compass()->gameObject()->activeSelf());
    EXPECT_TRUE(room->EffectPlay() && room->EffectPlay()->effect);
}

TEST_F(ZarimTestRoomTest, APressOnTheInterfaceStartsNoPanAndOneOnTheFloorDoes) {
    ZarimLevelBase* room = StartRoom();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(game.StepUntil([] { return GameHarness::RoomState() == GameState::ReadyPlay; }));
    HCameraControl* cam = room->Cam();
    const engine::Button* pause = CanvasLevel::ins->levelUI.btnPause.get();
    ASSERT_TRUE(pause && pause->isActiveAndEnabled());
    engine::InputDriver& input = engine::InputDriver::Current();
    input.Press(GameHarness::ScreenOfUi(pause->transform()));
    game.world.Step();
    // The flags are read after a step, since the camera handles the press during the frame.
    EXPECT_TRUE(cam->IsTouchToUI());
    EXPECT_FALSE(cam->isMovingCamera);
    // Taken away rather than lifted, so the button does not open the pause popup.
    input.Cancel();
    // Lets the cancelled touch pass before the next press, so the two are seen as separate
    // touches.
    game.world.StepFrames(2);
    input.Press({540, 1300});
    game.world.Step();
    EXPECT_FALSE(cam->IsTouchToUI());
    EXPECT_TRUE(cam->isMovingCamera);
    input.Release();
    game.world.StepFrames(2);
}

TEST_F(ZarimTestRoomTest, ALandingBurstGoesOnceItHasPlayedOut) {
    ASSERT_TRUE(game.BootToMenu());
    engine::GameObject* burst = engine::Instantiate(engine::AssetCatalog::Current().GetPrefab(std::string(content::kStarTrueItemEffect)));
    ASSERT_NE(burst, nullptr);
    // The reference turns false once the object is destroyed. The raw pointer does not, so it must
    // not be used after the steps below.
    engine::Ref<engine::GameObject> alive = burst;
    EXPECT_TRUE(burst->GetComponent<engine::ParticleSystem>()->isPlaying());
    game.world.StepSeconds(0.7);
    EXPECT_TRUE(alive);
    // Together with the step before, this makes 0.9 seconds: the burst must outlast 0.7 and be
    // gone by 0.9.
    game.world.StepSeconds(0.2);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace game
