/*
 * Checks one room object through its life: choosing a holder, joining it, dropping wrongly,
 * bobbing at rest, flying by hint and being dragged, then the screen range an object is kept in
 * and the caches shared by a room. Object tests take a BexoLevel, push the objects out of their
 * box and either call the object's handlers directly or send finger events. HolderNearest decides
 * where a drop belongs, CheckHolder acts on it, and the object's events report the join to the
 * room. Time is stepped in small amounts because the order and the moment of each change matter as
 * much as the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "frameworks/bexo/BexoCache.h"
#include "tests/frameworks/bexo/BexoLevel.h"

namespace game {
namespace {

using testing::BexoLevel;
using testing::HolderOf;
using testing::LandingOf;

// Makes a holder with nothing but the fields the tests compare. The engine's scene holds the
// object, so callers keep the pointer without deleting it.
RoomHolder* NewHolder(engine::Vector3 at, bool ready = true, int32_t layer = 5) {
    auto* holder = engine::GameObject::Create("Holder")->AddComponent<RoomHolder>();
    holder->TF()->SetPosition(at);
    holder->isReady = ready;
    holder->itemLayer = layer;
    return holder;
}

// eulerAngles gives a turn to the right as an angle near 360. Subtracting a full turn makes it
// signed, so 350 reads as -10 and can be compared with the expected tilt.
float ZAngle(BexoRoomItemBase& item) {
    float z = item.TF()->eulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// `holders` and `ready` run in parallel and need the same length, because the loop indexes `ready`
// by the position in `holders`.
struct NearestCase {
    const char* name;
    std::vector<engine::Vector3> holders;
    std::vector<bool> ready;
    /// posCheck relative to the object at the origin.
    engine::Vector3 check;
    // With byDistance a holder must lie closer than distanceCheck; without it distance only ranks
    // the holders. With byReady, holders that are not ready are passed over, even when nearest.
    bool byDistance;
    bool byReady;
    /// Index into `holders`, -1 for none.
    int expected;
};

TEST(BexoRoomItem, TheNearestTargetHolderIsMeasuredFromTheCheckPointInXAndYOnly) {
    // The limit is exclusive: a holder at distance 1 is refused and one at 0.999 is taken. On a
    // tie the earlier entry wins, which the two mirrored rows pin down. With the check point at
    // (2, 0), holders at (0, 0) and (2, 0.5) are 2 and 0.5 away, so index 1 is expected.
    const NearestCase cases[] = {
        {"the nearer of two", {{0.6f, 0, 0}, {0.3f, 0, 0}}, {true, true}, {}, true, true, 1},
        {"equally near: the earlier", {{0.5f, 0, 0}, {-0.5f, 0, 0}}, {true, true}, {}, true, true, 0},
        {"equally near, the other order", {{-0.5f, 0, 0}, {0.5f, 0, 0}}, {true, true}, {}, true, true, 0},
        {"exactly distanceCheck away: a wrong drop", {{1, 0, 0}}, {true}, {}, true, true, -1},
        {"exactly distanceCheck away, any distance", {{1, 0, 0}}, {true}, {}, false, true, 0},
        {"a hair inside", {{0, 0.999f, 0}}, {true}, {}, true, true, 0},
        {"z does not count", {{0.5f, 0, 40}}, {true}, {}, true, true, 0},
        {"from the check point, not the origin", {{0, 0, 0}, {2, 0.5f, 0}}, {true, true}, {2, 0, 0}, true, true, 1},
        {"the origin's holder is too far from the check point", {{0, 0, 0}}, {true}, {2, 0, 0}, true, true, -1},
        {"an unready nearest is skipped", {{0.2f, 0, 0}, {0.7f, 0, 0}}, {false, true}, {}, true, true, 1},
        {"an unready nearest counts when readiness is not asked", {{0.2f, 0, 0}, {0.7f, 0, 0}}, {false, true}, {}, true, false, 0},
        {"only unready ones", {{0.2f, 0, 0}}, {false}, {}, false, true, -1},
    };
    BexoLevel w({.itemCount = 1});
    w.StartRoom();
    BexoRoomItemBase& item = w.item(0);
    // With the object at the origin, the local position given to the check point is also its world
    // position.
    item.TF()->SetPosition({0, 0, 0});
    engine::GameObject* check = engine::GameObject::Create("Check", item.TF());
    item.posCheck = check->transform();
    for (const NearestCase& row : cases) {
        SCOPED_TRACE(row.name);
        check->transform()->SetLocalPosition(row.check);
        // Holders from earlier rows remain in the scene. They stop counting because the search
        // goes through this list and not the scene.
        item.targetHolders.clear();
        std::vector<RoomHolder*> made;
        for (size_t i = 0; i < row.holders.size(); ++i) {
            made.push_back(NewHolder(row.holders[i], row.ready[i]));
            item.targetHolders.emplace_back(made.back());
        }
        RoomHolder* found = item.HolderNearest(row.byDistance, row.byReady);
        EXPECT_EQ(found, row.expected < 0 ? nullptr : made[static_cast<size_t>(row.expected)]);
    }
}

TEST(BexoRoomItem, AJoinCountsTheObjectFirstThenTheHolderTakesItReadiesTheNextAndRecountsHintableObjects) {
    BexoLevel w({.itemCount = 2});
    w.StartPlaying();
    w.PushAll();
    BexoRoomItemBase& item = w.item(0);
    RoomHolder& holder = w.holder(0);
    // Starts unready. Linking it into activeRoomHolders makes it the holder to be opened once
    // holder 0 has its object.
    RoomHolder* next = NewHolder({8, 3, 0}, false);
    holder.activeRoomHolders.emplace_back(next);
    // Object 1 becomes hintable once `next` is ready: it is its only holder.
    w.item(1).targetHolders = {next};
    // Names the objects whose hint state has to be looked at again after this holder's join.
    // Object 1 gains a ready holder through it.
    holder.itemsCanUseBooster.emplace_back(&w.item(1));
    const int32_t countBefore = w.bexo().dictItemsFailed[ItemSize::Small];

    std::vector<std::string> events;
    item.OnSort.AddListener([&] { events.push_back("OnSort"); });
    // The text is built inside the handler, so it records the holder's state at the moment of the
    // call and not at the end of the test.
    item.OnFinish.Add([&](BexoRoomItemBase*) {
        // Counted before the holder has taken the object.
        events.push_back(std::string("OnFinish") + (holder.isReady ? " holder ready" : " holder taken") +
                         (item.TF()->parent() == holder.TF() ? " parented" : " loose"));
    });
    item.OnSortDone.AddListener([&] {
        events.push_back(std::string("OnSortDone") + (next->isReady ? " next ready" : " next not ready"));
    });
    item.OnEndSnap.Add([&](BexoRoomItemBase*) { events.push_back("OnEndSnap"); });

    // About 0.36 away from the holder: close enough to be accepted, far enough that the snap has a
    // distance to cover.
    item.TF()->SetPosition(holder.TF()->position() + engine::Vector3{0.3f, 0.2f, 0});
    item.CheckHolder();
    // Only two of the four events are raised inside CheckHolder. The other two wait for the snap
    // to end.
    EXPECT_EQ(events, (std::vector<std::string>{"OnSort", "OnFinish holder ready loose"}));
    EXPECT_TRUE(item.IsCorrect());
    EXPECT_EQ(item.Holder(), &holder);
    // OnFinish still saw the holder ready, so it is taken between that event and the return of
    // CheckHolder. A listener must not count on the holder being occupied.
    EXPECT_FALSE(holder.isReady);
    EXPECT_EQ(item.TF()->parent(), holder.TF());
    EXPECT_EQ(item.SortingOrder(), holder.itemLayer);
    EXPECT_FALSE(item.col2D->enabled());
    EXPECT_FALSE(item.isFloating);

    w.world.StepSeconds(0.1);
    // Mid-snap: the object already belongs to the holder but is still moving, and the next holder
    // stays closed until it arrives.
    EXPECT_FALSE(next->isReady);
    EXPECT_GT(item.TF()->localPosition().magnitude(), 0.01f);
    // 0.17 s in total, just past the end of the snap.
    w.world.StepSeconds(0.07);
    // OnSortDone already finds the next holder ready, so its listeners can rely on that. OnEndSnap
    // comes last.
    EXPECT_EQ(events, (std::vector<std::string>{"OnSort", "OnFinish holder ready loose", "OnSortDone next ready", "OnEndSnap"}));
    EXPECT_NEAR(item.TF()->localPosition().magnitude(), 0, 1e-5f);
    // +1 for object 1, now hintable; -1 for the object that settled.
    EXPECT_EQ(w.bexo().dictItemsFailed[ItemSize::Small], countBefore);
    EXPECT_TRUE(w.item(1).IsCanBeUsedBooster());
}

TEST(BexoRoomItem, AWrongDropTiltsByTenDegreesEitherWayAndTheNextLiftTakesTheTiltOut) {
    struct Case {
        double draw;
        float tilt;
    };
    // A draw below 0.5 tilts by +10 degrees and one from 0.5 up by -10. The values 0.49 and 0.5
    // sit on either side of the border.
    for (const Case row : {Case{0.3, 10}, Case{0.49, 10}, Case{0.5, -10}, Case{0.9, -10}}) {
        SCOPED_TRACE(row.draw);
        BexoLevel w({.itemCount = 1});
        w.StartPlaying();
        w.PushAll();
        BexoRoomItemBase& item = w.item(0);
        w.world.StepSeconds(0.3);
        // Scripted after the settling step and right before the drop, so the tilt is what uses the
        // value.
        engine::Random::Script({row.draw});
        item.CheckHolder();
        w.world.StepSeconds(0.2);
        EXPECT_FALSE(item.IsCorrect());
        EXPECT_TRUE(item.isFloating);
        EXPECT_NEAR(ZAngle(item), row.tilt, 1e-3f);
        item.OnHandleMouseDown();
        // Within 0.2 s the lift turns the object upright again, so tilts do not add up over
        // repeated wrong drops.
        w.world.StepSeconds(0.2);
        EXPECT_NEAR(ZAngle(item), 0, 1e-3f);
        item.OnHandleMouseUp();
    }
}

TEST(BexoRoomItem, TheBobRestartsAtAQuarterCycleOfItsRestPointWithoutAJump) {
    BexoLevel w({.itemCount = 1});
    w.StartPlaying();
    w.PushAll();
    BexoRoomItemBase& item = w.item(0);
    // One object goes through all three waits, so the bob is restarted from different points of
    // its cycle.
    for (const double wait : {0.4, 1.3, 2.0}) {
        SCOPED_TRACE(wait);
        w.world.StepSeconds(wait);
        item.UpdateFloatingAnchor();
        const float t = engine::Time::time();
        const float d = item.durationFloatingIdle;
        // The nearest whole cycle plus a quarter, less the current time. With t = 3 and d = 2, t /
        // d is 1.5 and rounds to 2, so the offset is 2.25 * 2 - 3 = 1.5. Then (3 + 1.5) / 2 is
        // 2.25 cycles, a quarter into the curve.
        const float expected = (std::nearbyint(t / d) + 0.25f) * d - t;
        EXPECT_NEAR(item.timeOffsetFloating, expected, 1e-4f);
        const engine::Vector3 anchor = item.floatingAnchor;
        // The curve passes through 0 at a quarter cycle: the object starts where it rests.
        w.world.Step();
        EXPECT_NEAR(item.TF()->position().y, anchor.y, 0.005f);
        // Then it follows the curve around its rest point.
        w.world.StepSeconds(0.9);
        // Time plus offset counts whole and partial cycles. Taking off the floor leaves the
        // fraction from 0 to 1 at which the curve is read.
        const float cycles = (engine::Time::time() + item.timeOffsetFloating) / d;
        const float bob = item.curveFloatingIdle.Evaluate(cycles - std::floor(cycles));
        EXPECT_NEAR(item.TF()->position().y, anchor.y + bob, 0.01f);
        // Makes sure the object is really away from its rest point, since a flat curve would pass
        // the check above without any motion.
        EXPECT_GT(std::abs(bob), 0.02f);
    }
}

TEST(BexoRoomItem, AHintFlightWaitsHalfASecondGrowsForHalfASecondAndFliesFor0Point8Seconds) {
    BexoLevel w({.itemCount = 1});
    w.StartPlaying();
    w.PushAll();
    BexoRoomItemBase& item = w.item(0);
    RoomHolder& holder = w.holder(0);
    const engine::Vector3 start = item.TF()->position();
    item.OnApplyBoosterMoveTarget();
    // The holder is reserved as soon as the hint is applied, almost two seconds before the
    // landing, so a search for ready holders passes it over meanwhile.
    EXPECT_FALSE(holder.isReady);
    EXPECT_TRUE(item.isBlock);
    EXPECT_TRUE(item.isAppliedBooster);
    EXPECT_FALSE(item.IsCanBeUsedBooster());

    // Still inside the first half second, when nothing is to be seen yet: normal size and no
    // outline.
    w.world.StepSeconds(0.45);
    EXPECT_NEAR(item.TF()->localScale().x, 1, 1e-3f);
    EXPECT_EQ(item.spr->material()->shaderName(), engine::Material::kDefaultShader);
    w.world.StepSeconds(0.55);
    // Grown, outlined green, still where it was.
    EXPECT_NEAR(item.TF()->localScale().x, 1.1f, 2e-3f);
    EXPECT_LT((item.TF()->position() - start).magnitude(), 1e-3f);
    EXPECT_EQ(item.spr->material()->shaderName(), engine::Material::kOutlineShader);
    EXPECT_EQ(item.spr->propertyBlock().GetColor(BexoRoomItemBase::OutLineColorID), engine::Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(item.spr->propertyBlock().GetFloat(BexoRoomItemBase::OutLineThicknessID), 5);
    EXPECT_GT(item.SortingOrder(), 20);
    // 1.4 s after the hint, halfway through the 0.8 s flight. The object has left its place but is
    // not yet counted as placed.
    w.world.StepSeconds(0.4);
    EXPECT_GT((item.TF()->position() - start).magnitude(), 0.5f);
    EXPECT_FALSE(item.IsCorrect());
    // 1.75 s, just short of the landing at 1.8 s. The next step, to 1.85 s, passes it, so the two
    // checks pin the flight's length.
    w.world.StepSeconds(0.35);
    EXPECT_FALSE(item.IsCorrect());
    w.world.StepSeconds(0.1);
    EXPECT_TRUE(item.IsCorrect());
    EXPECT_EQ(item.Holder(), &holder);
    // The raised layer of the flight has to give way to the holder's own, or the object would be
    // drawn over things that belong in front of it.
    EXPECT_EQ(item.SortingOrder(), holder.itemLayer);
    EXPECT_LT((item.TF()->position() - holder.TF()->position()).magnitude(), 1e-3f);
    EXPECT_EQ(item.spr->material()->shaderName(), engine::Material::kDefaultShader);
    // The landing is reported to the room like a drop by hand, and in a room of one object that
    // makes the progress 1.
    EXPECT_EQ(w.bexo().progress, std::vector<float>{1.0f});
}

TEST(BexoRoomItem, AHintLandingAfterTheClockRanOutIsAWrongDropAndTheRoomIsNotWon) {
    BexoLevel w({.itemCount = 1});
    w.StartPlaying();
    w.PushAll();
    BexoRoomItemBase& item = w.item(0);
    RoomHolder& holder = w.holder(0);
    item.OnApplyBoosterMoveTarget();
    // The clock runs out 1 s after the hint, before the landing at 1.8 s, which then falls into
    // the next second.
    w.world.StepSeconds(1);
    w.bexo().CallGameTimeOut();
    w.world.StepSeconds(1);
    EXPECT_EQ(w.state(), GameState::TimeOut);
    EXPECT_FALSE(item.IsCorrect());
    EXPECT_TRUE(item.isFloating);
    EXPECT_FALSE(item.isBlock);
    EXPECT_FALSE(item.isAppliedBooster);
    // The reservation made by the hint is undone. Otherwise the holder would stay closed and the
    // object could not be placed after extra time.
    EXPECT_TRUE(holder.isReady);
    EXPECT_EQ(item.spr->material()->shaderName(), engine::Material::kDefaultShader);
    EXPECT_TRUE(w.bexo().progress.empty());
    EXPECT_EQ(w.bexo().outros, 0);
    // A release that reaches the object in this state does not place it either.
    item.TF()->SetPosition(holder.TF()->position());
    // The object lies exactly on a ready holder, so distance and readiness would both allow the
    // join. The room's state is what refuses it.
    item.CheckHolder();
    EXPECT_FALSE(item.IsCorrect());

    // Extra time: the object can be placed again, by hand or by Hint.
    w.bexo().CallSaveMe();
    EXPECT_EQ(w.state(), GameState::Playing);
    EXPECT_TRUE(item.IsCanBeUsedBooster());
    w.world.StepSeconds(0.5);
    w.Place(0);
    EXPECT_TRUE(item.IsCorrect());
    EXPECT_EQ(w.bexo().outros, 1);
}

TEST(BexoRoomItem, PausingMidDragEndsTheDragAndTheObjectGlidesBackToWhereItLastRested) {
    BexoLevel w({.itemCount = 1});
    w.StartPlaying();
    w.PushAll();
    w.world.StepSeconds(0.5);
    BexoRoomItemBase& item = w.item(0);
    // The anchor and not the current position, because the bob keeps the object a little off its
    // rest point.
    const engine::Vector3 rest = item.floatingAnchor;
    engine::InputDriver& input = engine::InputDriver::Current();
    input.Press(BexoLevel::Screen(item.TF()->position()));
    // Ten steps of 0.2 take the finger 2 units to the right. The object trails behind it, so the
    // check below asks for just over 1.5.
    for (int k = 1; k <= 10; ++k) input.Move(BexoLevel::Screen(rest + engine::Vector3{0.2f * static_cast<float>(k), 0.1f, 0}));
    w.world.RunInput();
    w.world.StepSeconds(0.3);
    EXPECT_TRUE(item.isDragging);
    EXPECT_EQ(w.bexo().ItemDragging(), &item);
    EXPECT_GT(item.TF()->position().x - rest.x, 1.5f);

    w.bexo().CallPause();
    // The finger is still down here, so it is the pause and not a release that ends the drag.
    EXPECT_FALSE(item.isDragging);
    EXPECT_TRUE(item.isFloating);
    EXPECT_EQ(w.bexo().ItemDragging(), nullptr);
    // The finger goes up during the pause, when no drag is left for it to end.
    input.Release();
    w.world.StepSeconds(0.2);
    w.bexo().CallUnPause();
    w.world.StepSeconds(1.5);
    EXPECT_NEAR(item.TF()->position().x, rest.x, 0.01f);
    // A wider tolerance than for x, since the object bobs up and down again once it is back.
    EXPECT_NEAR(item.TF()->position().y, rest.y, 0.06f);
    EXPECT_NEAR(item.TF()->localScale().x, 1, 1e-3f);
}

TEST(BexoRoomItem, TheFirstDragStepEndsTheLiftAndTheObjectKeepsItsGrabOffsetPlusTheLiftOffset) {
    BexoLevel w({.itemCount = 1});
    w.StartPlaying();
    w.PushAll();
    w.world.StepSeconds(0.5);
    BexoRoomItemBase& item = w.item(0);
    // Set before the press, so the lift and the drag both use it.
    item.offsetPick = {0, 0.5f, 0};
    const engine::Vector3 at = item.TF()->position();
    // Grabbed off centre on purpose. The difference at - grabbed, here (-0.2, 0.1), must survive
    // the drag, or the object would jump to centre itself under the finger.
    const engine::Vector3 grabbed = at + engine::Vector3{0.2f, -0.1f, 0};
    engine::InputDriver& input = engine::InputDriver::Current();
    input.Press(BexoLevel::Screen(grabbed));
    w.world.RunInput();
    // The lift is already over before any Move is sent, so a finger that only rests on the object
    // counts as dragging it.
    EXPECT_FALSE(item.tweenMoveWhenPick.IsActive());
    const engine::Vector3 finger = grabbed + engine::Vector3{1, 1, 0};
    input.Move(BexoLevel::Screen(finger));
    w.world.RunInput();
    w.world.StepSeconds(0.6);
    // Relative to `at`, the finger is at (1.2, 0.9). Adding the grab offset (-0.2, 0.1) and the
    // lift offset (0, 0.5) puts the object at (1, 1.5).
    const engine::Vector3 expected = finger + (at - grabbed) + item.offsetPick;
    EXPECT_NEAR(item.TF()->position().x, expected.x, 0.02f);
    EXPECT_NEAR(item.TF()->position().y, expected.y, 0.02f);
    input.Release();
    w.world.RunInput();
}

// withSprite decides whether the lock is given the renderer, which exists either way. clampLeft
// asks for half the sprite as the left margin in place of the fixed 0.7.
struct LockCase {
    const char* name;
    bool withSprite;
    float angle;
    bool clampLeft;
    /// The left margin expected (world units).
    float left;
};

TEST(BexoRoomLockObjectInScreen, TheRangeIsTheViewLessAFixedMarginOrHalfTheTurnedSprite) {
    // The 100 by 50 sprite measures 1 by 0.5 units, so half its width is 0.5. A quarter turn swaps
    // the sides, and the half extent along x becomes 0.25.
    const LockCase cases[] = {
        {"fixed margin", true, 0, false, 0.7f},
        {"half the sprite's width", true, 0, true, 0.5f},
        {"turned a quarter: half its height", true, 90, true, 0.25f},
        {"no sprite: the margin, whatever the flag", false, 90, true, 0.7f},
    };
    engine::testing::World world;
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    // Away from the origin on both axes, so a range that ignored the camera's position would show.
    cameraObject->transform()->SetPosition({2, 1, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    const float halfWidth = 5 * camera->aspect();
    engine::Sprite* sprite = engine::Sprite::Create(engine::Texture2D::Create(100, 50), {0, 0, 100, 50}, {0.5f, 0.5f});
    for (const LockCase& row : cases) {
        SCOPED_TRACE(row.name);
        engine::GameObject* go = engine::GameObject::Create("Object");
        go->transform()->SetPosition({0, 0, 3});
        go->transform()->SetEulerAngles({0, 0, row.angle});
        auto* renderer = go->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = sprite;
        auto* lock = go->AddComponent<BexoRoomLockObjectInScreen>();
        lock->mainCam = camera;
        if (row.withSprite) lock->spr = renderer;
        lock->isClampLeft = row.clampLeft;
        lock->offsetLeft = 0.7f;
        lock->offsetRight = 0.4f;
        // The result is packed into one vector: x holds the lowest allowed position, y the highest
        // and z the object's own depth. It is not a point in space.
        const engine::Vector3 x = lock->XPosRestrict();
        EXPECT_NEAR(x.x, 2 - halfWidth + row.left, 1e-4f);
        // The right side keeps its fixed 0.4 in all rows, because only the left clamp is switched
        // on.
        EXPECT_NEAR(x.y, 2 + halfWidth - 0.4f, 1e-4f);
        EXPECT_FLOAT_EQ(x.z, 3);
        // Down: the default 2; top: no margin.
        const engine::Vector3 y = lock->YPosRestrict();
        // With the camera at y 1 and size 5 the view runs from -4 to 6, so the range is -2 to 6.
        EXPECT_NEAR(y.x, 1 - 5 + 2, 1e-4f);
        EXPECT_NEAR(y.y, 1 + 5, 1e-4f);
    }
}

TEST(BexoCache, AWaitAskedForTwiceIsTheSameSharedObjectAndComponentsAreKeptByHandleUntilTheRoomEnds) {
    BexoLevel w({.itemCount = 2});
    w.StartRoom();
    // Compares addresses, so equal seconds are not enough: the second request has to return the
    // stored entry itself.
    EXPECT_EQ(&BexoCache::GetWFS(0.5f), &BexoCache::GetWFS(0.5f));
    EXPECT_NE(&BexoCache::GetWFS(0.5f), &BexoCache::GetWFS(0.25f));
    EXPECT_FLOAT_EQ(BexoCache::GetWFS(0.25f).seconds, 0.25f);

    engine::Collider2D* first = w.item(0).col2D.get();
    EXPECT_EQ(BexoCache::GetCol2D<BexoRoomItemBase>(first), &w.item(0));
    EXPECT_EQ(BexoCache::GetCol2D<BexoRoomItemBase>(w.item(1).col2D.get()), &w.item(1));
    EXPECT_EQ(BexoCache::characters<BexoRoomItemBase>.size(), 2u);
    // The cache is kept per component type, so an object found as a room item is still looked up
    // afresh as a holder, and this one has none.
    EXPECT_EQ(BexoCache::GetCol2D<RoomHolder>(first), nullptr);
    EXPECT_EQ(BexoCache::GetCol2D<BexoRoomItemBase>(nullptr), nullptr);
    // Still 2: asking with a null collider returns null and leaves no entry behind.
    EXPECT_EQ(BexoCache::characters<BexoRoomItemBase>.size(), 2u);

    // A collider that takes the slot of a destroyed one is another key: the dead component is
    // never handed out for it.
    engine::GameObject* dead = engine::GameObject::Create("Dead");
    auto* deadCollider = dead->AddComponent<engine::BoxCollider2D>();
    dead->AddComponent<RoomHolder>();
    // Also fills the cache with the component about to be destroyed, without which the final
    // lookup would prove nothing.
    ASSERT_NE(BexoCache::GetCol2D<RoomHolder>(deadCollider), nullptr);
    // Read while the collider is alive, as the pointer must not be used after DestroyImmediate.
    const uint32_t slot = engine::Ref<engine::Collider2D>(deadCollider).Slot();
    engine::Object::DestroyImmediate(dead);
    engine::Collider2D* reused = nullptr;
    // Does not assume which new collider gets the freed slot: up to 20 are made until one has it,
    // and the assertion below fails if none does.
    for (int i = 0; i < 20 && !reused; ++i) {
        auto* collider = engine::GameObject::Create("Other")->AddComponent<engine::BoxCollider2D>();
        if (engine::Ref<engine::Collider2D>(collider).Slot() == slot) reused = collider;
    }
    ASSERT_NE(reused, nullptr);
    // The new object has no holder, so null is right. A cache keyed by slot alone would hand out
    // the destroyed one here.
    EXPECT_EQ(BexoCache::GetCol2D<RoomHolder>(reused), nullptr);

    // The room's end empties every cache.
    w.StartLevel(3, "Room");
    // The caches are static and would outlive the room, carrying entries for its destroyed objects
    // into the next one.
    EXPECT_TRUE(BexoCache::WFS.empty());
    EXPECT_TRUE(BexoCache::characters<BexoRoomItemBase>.empty());
    EXPECT_TRUE(BexoCache::characters<RoomHolder>.empty());
}

}  // namespace
}  // namespace game
