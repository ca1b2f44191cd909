/*
 * Plays simulated rooms frame by frame and checks how they open, take items, spend boosters, run
 * out of time and are won. A KestrumLevel drives nearly all of it: a test starts a room, places or
 * drags items, steps the world, then reads the level state, the parts and the recorded stars and
 * progress. KestrumPlayTest does the start-up for the fixtures derived from it, which differ in
 * room options and helpers. Time advances by stepping, also inside helpers such as Place, so the
 * waits are chosen to fall just before or after the delay being tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "engine/app/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "tests/frameworks/kestrum/KestrumRoom.h"

namespace game {
namespace {

using kestrum::KestrumLevelBase;
using testing::KestrumLevel;
using testing::KestrumRoomKind;
using testing::Recording;

int32_t Count(CurrencyType type) { return GameData::GetCurrencyCount(type); }

TEST(KestrumLevelOpening, ZoomsInAtHalfASecondIsReadyAtOneAndThenHandsOverTheControls) {
    KestrumLevel level;
    LevelManager::chapterCurrent = 1;
    LevelManager::levelCurrent = 3;
    engine::SceneManager::LoadScene("KestrumRoom");
    float firstFrame = -1, zoomedIn = -1, ready = -1;
    // The loop ends at the first frame in ReadyPlay. The cap of 120 frames keeps a room that never
    // gets ready from hanging the test; ready then stays -1 and the ASSERT_GE below reports it.
    for (int i = 0; i < 120 && ready < 0; ++i) {
        level.world.Step();
        const LevelRoomBase* room = LevelRoomBase::instance.get();
        if (!room) continue;
        // Both delays are measured from the first frame in which the room has started, not from
        // LoadScene, so the time taken by loading does not count.
        if (firstFrame < 0 && room->started()) {
            firstFrame = engine::Time::time();
            EXPECT_FALSE(level.parts.drag->IsControllable);
            EXPECT_FALSE(level.parts.box->CanInteract());
        }
        if (zoomedIn < 0 && room->isCameraZoomIn) zoomedIn = engine::Time::time();
        if (room->gameState().state == GameState::ReadyPlay) ready = engine::Time::time();
    }
    ASSERT_GE(ready, 0);
    // The tolerance is one and a half frames at 60 frames a second, 0.025 s, because a change can
    // only be observed on a frame boundary.
    EXPECT_NEAR(zoomedIn - firstFrame, 0.5, 1.5 / 60);
    EXPECT_NEAR(ready - firstFrame, 1.0, 1.5 / 60);
    EXPECT_FLOAT_EQ(level.parts.zoom->CurrentZoomSize(), 1.2f);
    // ReadyPlay alone does not mean that the controls are on, so two more frames pass before they
    // are checked.
    level.world.StepFrames(2);
    EXPECT_TRUE(level.parts.drag->IsControllable);
    EXPECT_TRUE(level.parts.rotation->IsControllable);
    EXPECT_FALSE(level.parts.zoom->IsControllable) << "the pinch stays off in the rooms";
    EXPECT_TRUE(level.parts.box->CanInteract());
}

TEST(KestrumLevelOpening, Room535WaitsForTheBlinkingBookWallToBeTappedThenOpensItForASecond) {
    KestrumLevel level({.kind = KestrumRoomKind::Level535});
    level.StartRoom();
    // Three seconds is well past the one second in which an ordinary room gets ready, so controls
    // that are still off here show that the room is waiting for the tap.
    level.world.StepSeconds(3);
    EXPECT_FALSE(level.parts.drag->IsControllable);
    EXPECT_FALSE(level.parts.slotParent->gameObject()->activeSelf()) << "no slot to see or hit";
    EXPECT_TRUE(level.parts.bookWall->IsInteractable());
    EXPECT_TRUE(level.parts.bookWallOutline->enabled());
    EXPECT_LT(level.parts.bookWallOutline->outlineColor.a, 1.0f) << "it blinks";
    EXPECT_FALSE(level.parts.bookWallAnimator->enabled()) << "frozen closed";

    // Off the middle of the screen, where the test display's widgets lie.
    engine::InputDriver::Current().Tap(level.ScreenOf(level.parts.bookWall->transform()->position() + engine::Vector3{2, 1, 0}));
    level.world.StepFrames(3);
    EXPECT_FALSE(level.parts.bookWall->IsInteractable());
    EXPECT_FALSE(level.parts.bookWallOutline->enabled());
    EXPECT_TRUE(level.parts.bookWallAnimator->enabled()) << "the wall opens";
    EXPECT_FALSE(level.parts.drag->IsControllable);
    // The drag was still off three frames after the tap. This further second covers the opening of
    // the wall, after which the real wall stands in for the animated one and the slots appear.
    level.world.StepSeconds(1.0);
    EXPECT_TRUE(level.parts.drag->IsControllable);
    EXPECT_TRUE(level.parts.slotParent->gameObject()->activeSelf());
    EXPECT_TRUE(level.parts.realBookWall->gameObject()->activeSelf());
    EXPECT_FALSE(level.parts.bookWallAnimator->gameObject()->activeSelf());
}

// Base for tests that begin with a room in play. The member level is built from the options before
// the constructor body runs StartRoom and PopAll, so a derived fixture only has to pass options.
// With the default options the room has four items, a number that the tests using this class
// directly depend on.
class KestrumPlayTest : public ::testing::Test {
protected:
    explicit KestrumPlayTest(testing::KestrumRoomOptions options = {}) : level(std::move(options)) {
        level.StartRoom();
        level.PopAll();
    }
    KestrumLevel level;
};

class KestrumTenItemTest : public KestrumPlayTest {
protected:
    KestrumTenItemTest() : KestrumPlayTest({.itemCount = 10}) {}
};

TEST_F(KestrumTenItemTest, EveryThirdPlacedItemEarnsAStarAtItsOwnPlaceAndProgressFollows) {
    auto& room = level.recording<KestrumLevelBase>();
    // Nine of the ten items are placed, so the room must still be open at the end.
    for (size_t i = 0; i < 9; ++i) {
        level.Place(i);
        ASSERT_EQ(level.item(i).CurrentSlot(), &level.slot(i)) << i << " at " << level.item(i).transform()->position().x << "," << level.item(i).transform()->position().y;
        // Integer division gives the expected number of stars: 0 after two items, 1 after three to
        // five, 3 after nine.
        EXPECT_EQ(room.stars.size(), (i + 1) / 3) << "after " << i + 1;
        // Only the third, sixth and ninth items earn a star, so the newest star is compared with
        // the current item on those turns alone. The check for an empty list keeps back() valid
        // when an expected star is missing.
        if (!room.stars.empty() && (i + 1) % 3 == 0) {
            const engine::Vector3 at = level.item(i).transform()->position();
            EXPECT_NEAR(room.stars.back().x, at.x, 1e-3);
            EXPECT_NEAR(room.stars.back().y, at.y, 1e-3);
        }
    }
    ASSERT_GE(room.progress.size(), 4u);
    // Progress is recorded once per placement as the share of items placed, so index 3 holds the
    // fourth of ten, 0.4.
    EXPECT_FLOAT_EQ(room.progress[3], 0.4f);
    EXPECT_FALSE(room.IsEnded());
}

// One room kind with the seconds expected between the end of the last drop and the win popup.
struct ShowCase {
    KestrumRoomKind kind;
    double seconds;
};

class KestrumEndShowTest : public ::testing::TestWithParam<ShowCase> {};

TEST_P(KestrumEndShowTest, TheLastItemStartsTheCameraShowOnceAndTheWinPopupFollowsItsEnd) {
    KestrumLevel level({.itemCount = 2, .kind = GetParam().kind});
    level.StartRoom();
    // Room 535 keeps the controls off until its wall has been touched and has opened for a second.
    // Without this wait of 1.1 s the placements below would meet a room that is not yet in play.
    if (level.parts.bookWall && GetParam().kind == KestrumRoomKind::Level535) {
        level.parts.bookWall->Interact();
        level.world.StepSeconds(1.1);
    }
    level.PopAll();
    level.Place(0);
    level.Place(1);
    // Place waited 0.3 s after the release; the drop's end came 0.2 s after it.
    const double sinceEnd = 0.1;
    EXPECT_EQ(level.state(), GameState::PrepairEnd);
    EXPECT_TRUE(level.kestrum().IsEnded());
    EXPECT_FALSE(level.parts.drag->IsControllable);
    EXPECT_FALSE(level.parts.rotation->IsUpdatable());
    EXPECT_FALSE(level.item(0).Collider()->enabled());
    // The room has already ended, so this extra call must not start a second show. The popup count
    // of exactly one further down would reveal it.
    level.kestrum().CheckCompletion();
    // The two steps bracket the expected moment. For 5.5 s this one lasts 5.35 s and stops 5.45 s
    // after the end, with no popup yet; the next 0.1 s reaches 5.55 s, when it must be open.
    level.world.StepSeconds(GetParam().seconds - sinceEnd - 0.05);
    EXPECT_EQ(level.Opened("PopupLevelComplete"), 0);
    level.world.StepSeconds(0.1);
    EXPECT_EQ(level.Opened("PopupLevelComplete"), 1);
    EXPECT_EQ(level.state(), GameState::End);
    // DeltaAngle compares around the circle, so a yaw of 359.995 counts as 0.005 degrees away from
    // zero and not as almost a full turn.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, level.parts.pivot->localEulerAngles().y), 0, 0.01) << "back at the start yaw";
    EXPECT_FLOAT_EQ(level.parts.zoom->_cameraScaler->zoom, 1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, KestrumEndShowTest,
                         ::testing::Values(ShowCase{KestrumRoomKind::Base, 5.5}, ShowCase{KestrumRoomKind::Level535, 5.5},
                                           ShowCase{KestrumRoomKind::Level539, 6.0}));

TEST_F(KestrumPlayTest, HintFliesAnItemWithAFreeOpenSlotAndIsSpentOnlyThen) {
    GameData::SetCurrency(CurrencyType::BoosterHint, 2, "test");
    // Three of the four items are placed, which leaves item 3 as the only one a Hint could fly.
    for (size_t i = 0; i < 3; ++i) level.Place(i);
    level.slot(3).SetCurrentItem(&level.item(0));  // its only slot taken: nothing to fly
    engine::LogCapture log;
    level.kestrum().CallBooster(CurrencyType::BoosterHint);
    EXPECT_EQ(Count(CurrencyType::BoosterHint), 2);
    EXPECT_TRUE(log.Contains("No item can be used by booster move target"));
    EXPECT_FALSE(level.item(3).IsAppliedAutoBooster());

    // With the slot free again the same call succeeds, and only now does the count fall from 2 to
    // 1.
    level.slot(3).SetCurrentItem(nullptr);
    level.kestrum().CallBooster(CurrencyType::BoosterHint);
    EXPECT_EQ(Count(CurrencyType::BoosterHint), 1);
    EXPECT_TRUE(level.item(3).IsAppliedAutoBooster());
    // The Hint marks the item at once but fills the slot only when the flight lands, which 1.6 s
    // is enough for.
    level.world.StepSeconds(1.6);
    EXPECT_EQ(level.item(3).CurrentSlot(), &level.slot(3));
    EXPECT_TRUE(level.kestrum().IsEnded()) << "the landing counts like a drop";
}

// Three items where slot 2 stays closed until slots 0 and 1 are both filled, as the third list of
// dependants says. PressOn leaves the pointer down so that a test can look at the held state;
// ReleaseAndSettle must follow it before the next press.
class KestrumClosedSlotTest : public KestrumPlayTest {
protected:
    KestrumClosedSlotTest() : KestrumPlayTest({.itemCount = 3, .dependants = {{}, {}, {0, 1}}}) {}

    void PressOn(size_t i) {
        engine::InputDriver::Current().Press(level.ScreenOf(level.item(i).transform()->position()));
        level.world.Step();
    }
    void ReleaseAndSettle() {
        engine::InputDriver::Current().Release();
        level.world.StepSeconds(0.5);
    }
};

TEST_F(KestrumClosedSlotTest, NeitherHintNorCompassFillsOrMarksAClosedSlot) {
    GameData::SetCurrency(CurrencyType::BoosterHint, 3, "test");
    GameData::SetCurrency(CurrencyType::BoosterCompass, 3, "test");
    // Slot 0 alone does not open slot 2, so item 2 is still barred from the boosters.
    level.Place(0);
    EXPECT_FALSE(level.item(2).CanBeUsedMoveBooster()) << "its slot waits for slot 1";

    level.kestrum().CallBooster(CurrencyType::BoosterCompass);
    PressOn(2);
    // The Compass stays started although the pick marked nothing: an item with a closed slot does
    // not use up one of its marks.
    EXPECT_TRUE(level.kestrum().IsStartBoosterCompass());
    EXPECT_TRUE(level.kestrum().ItemsOnCompass().empty());
    EXPECT_FALSE(level.item(2).IsApplyingBooster);
    EXPECT_FALSE(level.parts.compass->gameObject()->activeSelf());
    ReleaseAndSettle();

    // The Hint takes item 1, never item 2.
    level.kestrum().CallBooster(CurrencyType::BoosterHint);
    EXPECT_EQ(Count(CurrencyType::BoosterHint), 2);
    EXPECT_TRUE(level.item(1).IsAppliedAutoBooster());
    EXPECT_FALSE(level.item(2).IsAppliedAutoBooster());
    EXPECT_EQ(level.slot(2).CurrentItem(), nullptr);
    // The Hint's landing fills slot 1, the last one that slot 2 was waiting for.
    level.world.StepSeconds(1.6);

    // Slot 2 is open now: a pick marks it.
    PressOn(2);
    // No second Compass was called. The one started earlier was still waiting and marks item 2 now
    // that its slot is open.
    EXPECT_EQ(level.kestrum().ItemsOnCompass().size(), 1u);
    EXPECT_TRUE(level.parts.compass->gameObject()->activeSelf());
    EXPECT_EQ(level.parts.compass->Target(), level.slot(2).transform());
    ReleaseAndSettle();
}

class KestrumCompassTest : public KestrumPlayTest {
protected:
    KestrumCompassTest() : KestrumPlayTest({.itemCount = 5}) {
        GameData::SetCurrency(CurrencyType::BoosterCompass, 2, "test");
    }

    /// Picks item i and puts it down beside its slot.
    void PickAndDropLoose(size_t i) { level.DragTo(level.item(i), {-1.6f + 0.8f * static_cast<float>(i), -1.5f, 0}); }
    [[nodiscard]] bool Marked(size_t i) { return level.item(i).IsApplyingBooster; }
};

TEST_F(KestrumCompassTest, TheCompassMarksTheFirstThreeDistinctItemsPickedAndEndsOnceTheyArePlaced) {
    // The overlay belongs to the first Compass ever, which is remembered under this key. A key
    // left over from earlier play would keep the overlay hidden and fail the checks below.
    EXPECT_FALSE(engine::Prefs::HasKey("firstCompass"));
    level.kestrum().CallBooster(CurrencyType::BoosterCompass);
    EXPECT_EQ(Count(CurrencyType::BoosterCompass), 1);
    EXPECT_TRUE(level.parts.compassOverlay->activeSelf()) << "the first Compass ever";
    EXPECT_TRUE(engine::Prefs::HasKey("firstCompass"));

    // Item 0 is picked twice and must count once, so items 0, 1 and 2 take the three marks and
    // item 3 comes too late. Each is dropped loose at y -1.5, with x running from -1.6 for item 0
    // to 0.8 for item 3, so none is placed yet.
    for (const size_t i : {0u, 1u, 0u, 2u, 3u}) PickAndDropLoose(i);
    EXPECT_FALSE(level.parts.compassOverlay->activeSelf());
    EXPECT_TRUE(level.kestrum().IsStartBoosterCompass());
    ASSERT_EQ(level.kestrum().ItemsOnCompass().size(), 3u);
    EXPECT_EQ(level.kestrum().ItemsOnCompass()[0], &level.item(0));
    EXPECT_EQ(level.kestrum().ItemsOnCompass()[1], &level.item(1));
    EXPECT_EQ(level.kestrum().ItemsOnCompass()[2], &level.item(2));
    EXPECT_FALSE(Marked(3));
    EXPECT_FALSE(level.item(3).Outline()->enabled()) << "an unmarked item's outline goes off on every drop";
    // A marked item put down beside its place keeps a green outline at half width.
    EXPECT_TRUE(level.item(2).Outline()->enabled());
    EXPECT_EQ(level.item(2).Outline()->outlineColor, (engine::Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(level.item(2).Outline()->outlineWidth, level.item(2).InitialOutlineWidth / 2);
    EXPECT_FALSE(level.parts.compass->gameObject()->activeSelf()) << "hidden at every drop";

    for (const size_t i : {0u, 1u}) level.Place(i);
    // Two of the three marked items are placed, and the Compass must last until the third is too.
    EXPECT_TRUE(level.kestrum().IsStartBoosterCompass());
    level.Place(2);
    EXPECT_FALSE(level.kestrum().IsStartBoosterCompass());
    EXPECT_FALSE(level.kestrum().IsUsingBoosterCompass());
    EXPECT_TRUE(level.kestrum().ItemsOnCompass().empty());
    EXPECT_FALSE(Marked(2));

    // Later uses never show the overlay.
    level.kestrum().CallBooster(CurrencyType::BoosterCompass);
    EXPECT_FALSE(level.parts.compassOverlay->activeSelf());
}

TEST_F(KestrumCompassTest, WhileAMarkedItemIsHeldTheMarkerCirclesItsSlot) {
    level.kestrum().CallBooster(CurrencyType::BoosterCompass);
    engine::InputDriver::Current().Press(level.ScreenOf(level.item(1).transform()->position()));
    level.world.Step();
    kestrum::CompassController& marker = *level.parts.compass;
    ASSERT_TRUE(marker.gameObject()->activeSelf());
    EXPECT_EQ(marker.Target(), level.slot(1).transform());
    // The marker keeps its own radius from the slot while it circles, so the distance is checked
    // rather than a position that changes with time.
    const float distance = (marker.transform()->position() - level.slot(1).transform()->position()).magnitude();
    EXPECT_NEAR(distance, marker._radius, 1e-3);
    EXPECT_EQ(level.item(1).Outline()->outlineColor, (engine::Color{0, 1, 0, 1}));
    engine::InputDriver::Current().Release();
    level.world.StepSeconds(0.5);
}

// Runs the marker without a room. Show takes the target and picks a config by item size;
// UpdateState needs a target and logs when there is none.
TEST(KestrumCompassMarker, AMissingTargetOrSizeIsReportedAndANullTargetIsSkipped) {
    testing::LevelScene scene;
    engine::GameObject* go = engine::GameObject::Create("Marker");
    auto* marker = go->AddComponent<kestrum::CompassController>();
    // The object starts inactive so that a Show with a null target would be noticed if it switched
    // the marker on.
    go->SetActive(false);
    marker->Show(nullptr, ItemSize::Small);
    EXPECT_FALSE(go->activeSelf());
    engine::LogCapture log;
    marker->UpdateState();
    EXPECT_TRUE(log.Contains("Compass target is null"));
    engine::GameObject* slot = engine::GameObject::Create("Slot");
    // Only Big has a config, so asking for Small must log the missing one. In this entry 0.6 is
    // the scale at which the marker appears and 1.4 the one it has reached 0.6 s later.
    marker->_configs = {{ItemSize::Big, 1.4f, 0.6f}};
    marker->Show(slot->transform(), ItemSize::Small);
    EXPECT_TRUE(log.Contains("Compass config scale is null"));
    marker->Show(slot->transform(), ItemSize::Big);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.6f);
    scene.world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.4f);
    const float before = go->transform()->localEulerAngles().z;
    scene.world.StepSeconds(1);
    // The marker turns by -10 degrees a second. DeltaAngle keeps the check right across zero: from
    // 5 to 355 degrees is still -10.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(before, go->transform()->localEulerAngles().z), -10, 0.2);
}

class KestrumTimeOutTest : public KestrumPlayTest {
protected:
    KestrumTimeOutTest() : KestrumPlayTest({.itemCount = 2}) {}
};

TEST_F(KestrumTimeOutTest, AnItemLetGoAfterTheClockRanOutFindsNoSlotUntilExtraTimeIsTaken) {
    engine::InputDriver& input = engine::InputDriver::Current();
    input.Press(level.ScreenOf(level.item(0).transform()->position()));
    level.world.Step();
    // The drag offset is read after the press has been stepped, because it belongs to the drag
    // that this press begins.
    const engine::Vector3 offset = level.parts.drag->_dragOffset;
    const engine::Vector3 to = level.slot(0).transform()->position();
    // The aim takes x and y from the slot but its depth from the front plane, and the offset is
    // then subtracted to get the pointer position. With an aim of (300, 400) and an offset of (0,
    // 50) the pointer goes to (300, 350).
    const engine::Vector2 aim = level.ScreenOf({to.x, to.y, testing::kFrontDepth - testing::kCameraDistance});
    for (int i = 0; i < 30; ++i) {
        input.Move({aim.x - offset.x, aim.y - offset.y});
        level.world.Step();
    }
    // The clock runs out while the item is held above its slot, so the release that follows comes
    // in TimeOut and must place and count nothing.
    level.kestrum().CallGameTimeOut();
    ASSERT_EQ(level.state(), GameState::TimeOut);
    input.Release();
    level.world.StepSeconds(0.3);
    EXPECT_EQ(level.item(0).CurrentSlot(), nullptr);
    EXPECT_EQ(level.slot(0).CurrentItem(), nullptr);
    EXPECT_TRUE(level.recording<KestrumLevelBase>().progress.empty());

    level.kestrum().CallSaveMe();
    ASSERT_EQ(level.state(), GameState::Playing);
    level.Place(0);
    EXPECT_EQ(level.item(0).CurrentSlot(), &level.slot(0));
}

TEST_F(KestrumTimeOutTest, AHintLandingAfterTheClockRanOutCountsOnlyOncePlayResumesSoTheRoomIsNotWonMeanwhile) {
    GameData::SetCurrency(CurrencyType::BoosterHint, 1, "test");
    level.Place(0);
    auto& room = level.recording<KestrumLevelBase>();
    ASSERT_EQ(room.progress.size(), 1u);
    level.kestrum().CallBooster(CurrencyType::BoosterHint);
    ASSERT_TRUE(level.item(1).IsAppliedAutoBooster());
    // Half a second leaves the Hint in mid-flight when the clock runs out. The 1.5 s after that
    // lets it land during TimeOut.
    level.world.StepSeconds(0.5);
    level.kestrum().CallGameTimeOut();
    level.world.StepSeconds(1.5);
    EXPECT_EQ(level.item(1).CurrentSlot(), &level.slot(1)) << "it has flown into its slot";
    EXPECT_EQ(room.progress.size(), 1u) << "but is not counted";
    EXPECT_FALSE(room.IsEnded());
    EXPECT_EQ(level.state(), GameState::TimeOut);
    EXPECT_EQ(level.Opened("PopupLevelComplete"), 0);

    level.kestrum().CallSaveMe();
    // No frame is stepped after CallSaveMe, so the landing held back must be counted within that
    // call. It is the second of two items, which makes the progress 1.0 and ends the room.
    EXPECT_EQ(room.progress.size(), 2u);
    EXPECT_FLOAT_EQ(room.progress.back(), 1.0f);
    EXPECT_TRUE(room.IsEnded());
    EXPECT_EQ(level.state(), GameState::PrepairEnd);
}

TEST_F(KestrumPlayTest, TheUnplacedItemsAreReportedBySizeForTheBoostersAndByIdentifierForTheLoss) {
    level.Place(0);
    const std::map<ItemSize, int32_t> left = level.kestrum().CallReturnItemsFailed();
    EXPECT_EQ(left.at(ItemSize::Small), 3);
    // The map has an entry for Big even though its count is zero; at() would throw if sizes with
    // nothing left were omitted.
    EXPECT_EQ(left.at(ItemSize::Big), 0);
    EXPECT_EQ(level.kestrum().GetAllItemFailedByID().size(), 3u);
    const std::vector<int32_t> ids = level.kestrum().GetAllItemFailedByID();
    // The placed item's identifier must not be among the three reported.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), level.item(0).ItemData().id), 0);
}

class KestrumSpecialTest : public KestrumPlayTest {
protected:
    KestrumSpecialTest() : KestrumPlayTest({.itemCount = 2, .lightItem = 1}) {}
};

TEST_F(KestrumSpecialTest, APlacedSpecialItemMovesOutOfThePickRayAndIsTappedOnceHalfASecondLaterEvenAtTimeScaleZero) {
    // The cast relies on lightItem = 1 in the fixture, which makes item 1 the LightItem.
    auto& lamp = static_cast<kestrum::LightItem&>(level.item(1));
    bool landed = false;
    lamp.Dropped.Add(engine::Action<kestrum::DraggableItem*>([&landed](kestrum::DraggableItem*) { landed = true; }));
    engine::InputDriver& input = engine::InputDriver::Current();
    input.Press(level.ScreenOf(lamp.transform()->position()));
    level.world.Step();
    const engine::Vector3 offset = level.parts.drag->_dragOffset;
    const engine::Vector3 to = level.slot(1).transform()->position();
    const engine::Vector2 aim = level.ScreenOf({to.x, to.y, testing::kFrontDepth - testing::kCameraDistance});
    for (int i = 0; i < 30; ++i) {
        input.Move({aim.x - offset.x, aim.y - offset.y});
        level.world.Step();
    }
    input.Release();
    // Stepping stops on the very frame in which the drop is reported, so the half second below is
    // counted from the landing.
    for (int i = 0; i < 30 && !landed; ++i) level.world.Step();
    ASSERT_TRUE(landed);
    // Scaled time stands still from here on, so the delayed tap can only arrive if it runs on
    // unscaled time.
    engine::Time::SetTimeScale(0);
    EXPECT_EQ(lamp.gameObject()->layer, kestrum::KestrumLayer::Interactable);
    EXPECT_TRUE(lamp.Collider()->enabled());
    EXPECT_FALSE(lamp.IsInteractable());
    // At 0.45 s the light must still be off, and at 0.55 s it must be on, which places the tap at
    // about half a second.
    level.world.StepSeconds(0.45);
    EXPECT_FALSE(lamp._lightGO->activeSelf());
    level.world.StepSeconds(0.1);
    EXPECT_TRUE(lamp._lightGO->activeSelf()) << "switched once";
    EXPECT_TRUE(lamp.IsInteractable());
    // The time scale is static state, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace game
