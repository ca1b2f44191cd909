/*
 * Checks two cleaning mini-games under simulated touch: a glass that breaks and falls when
 * touched, and a broom that sweeps a painted dirt layer until almost none is left. The glass is
 * touched both through its handler and through a real tap, and its report is counted by a
 * listener. The broom is dragged along a path of rows, its brush wipes the layer, and the share of
 * dirt left decides when it leaves and reports. Both reports must come exactly once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Time.h"
#include "engine/input/InputDriver.h"
#include "levels/minigames/HBreakGlass508.h"
#include "levels/minigames/HBroomController533.h"
#include "tests/levels/minigames/MiniGamePieces.h"

namespace game {
namespace {

class GlassTest : public testing::MiniGamePieces {
protected:
    HBreakGlass508* Glass() {
        auto* glass = Piece<HBreakGlass508>({0, 1, 0}, "Glass");
        glass->sprite = glass->gameObject()->GetComponent<engine::SpriteRenderer>();
        glass->coll2d = glass->gameObject()->GetComponent<engine::Collider2D>();
        glass->pickSfx = Clip("glass-break");
        // Counts the reports instead of setting a flag, so that a second report for the same glass
        // would show.
        glass->OnBreakGlass.Add([this] { ++breaks; });
        return glass;
    }
    int breaks = 0;
};

TEST_F(GlassTest, ADoubleTouchBreaksTheGlassOnceAndItReportsBeforeItHasFallen) {
    HBreakGlass508* glass = Glass();
    world.Step();
    engine::PointerEventData data;
    // Both touches land in the same frame, before the report is out, so the glass itself has to
    // remember that it is already broken.
    glass->MouseDown(data);
    glass->MouseDown(data);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"glass-break"});
    EXPECT_EQ(breaks, 0);  // at the end of the frame
    world.Step();
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(glass->IsDone());
    EXPECT_FALSE(glass->coll2d->enabled());
    // By 2.1 s the glass has reached y -20 but is still active; it is switched off at some point
    // in the following 1.5 s.
    world.StepSeconds(2.1);
    EXPECT_NEAR(glass->transform()->localPosition().y, -20, 1e-3f);
    EXPECT_TRUE(glass->gameObject()->activeSelf());
    world.StepSeconds(1.5);
    EXPECT_FALSE(glass->gameObject()->activeSelf());
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(Sounds().size(), 1u);
}

TEST_F(GlassTest, ABlockedGlassTakesNoTouchUntilItsRoomFreesIt) {
    HBreakGlass508* glass = Glass();
    glass->BlockCtrl(true);
    world.Step();
    engine::PointerEventData data;
    // Calling the handler directly passes by the pointer search, so it is the block that refuses
    // the touch. The step after it gives a late break the time to show.
    glass->MouseDown(data);
    world.Step();
    EXPECT_FALSE(glass->IsDone());
    glass->BlockCtrl(false);
    // This time the touch goes through the camera and the input system, which also shows that the
    // freed glass can be hit on screen.
    world.Tap(engine::testing::ScreenPointOf({0, 1, 0}, camera));
    world.Step();
    EXPECT_TRUE(glass->IsDone());
    EXPECT_EQ(breaks, 1);
}

// A 3 x 2 dirt layer at the origin; the broom waits at (-2.2, -0.6), its brush reaching 0.6.
class BroomTest : public testing::MiniGamePieces {
protected:
    BroomTest() {
        {
            // The size is set while the build scope is open, and the renderer is asked for only
            // after the scope has closed.
            engine::BuildScope build;
            engine::GameObject* go = engine::GameObject::Create("Dirt");
            dirt = go->AddComponent<engine::PaintSurface>();
            dirt->size = {3, 2};
        }
        broom = Piece<HBroomController533>({-2.2f, -0.6f, 0}, "Broom");
        broom->coll2d = broom->gameObject()->GetComponent<engine::Collider2D>();
        engine::GameObject* tip = engine::GameObject::Create("Brush", broom->transform());
        brush = tip->AddComponent<engine::PaintBrush>();
        brush->surface = dirt;
        brush->radius = 0.6f;
        broom->hitBetween = brush;
        broom->cleanCounters = dirt;
        broom->dirtyMesh = dirt->meshRenderer();
        broom->dirtyEffect = Thing("DirtSparkle");
        broom->pickSfx = Clip("broom-pick");
        broom->dropSfx = Clip("broom-drop");
        broom->cleanSfx = Clip("broom-clean");
        broom->OnDoneClean.Add([this] { ++done; });
        // The broom waits switched off, so that OnAppear is what brings it into view.
        broom->gameObject()->SetActive(false);
    }
    /// The finger holds the broom and sweeps the rows of the layer, or the first `rows` of them.
    std::vector<engine::Vector2> Sweep(int rows = 3) const {
        // The rows lie at y -0.6, 0 and 0.6 and are swept in alternating directions. They end at x
        // 2.2, which is 0.7 beyond the layer's edge at 1.5 and more than the brush's reach of 0.6,
        // so the brush leaves the layer before it turns.
        std::vector<engine::Vector3> points{{-2.2f, -0.6f, 0}};
        for (int row = 0; row < rows; ++row) {
            const float y = -0.6f + 0.6f * static_cast<float>(row);
            const float from = row % 2 == 0 ? -2.2f : 2.2f;
            points.push_back({from, y, 0});
            points.push_back({-from, y, 0});
        }
        return Path(points, 30, 5);
    }
    static int Count(const std::vector<std::string>& sounds, const std::string& name) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
    float DirtAlpha() const {
        return dirt->meshRenderer()->material()->GetColor(engine::PaintSurface::kTintProperty).a;
    }

    engine::PaintSurface* dirt = nullptr;
    engine::PaintBrush* brush = nullptr;
    HBroomController533* broom = nullptr;
    int done = 0;
};

TEST_F(BroomTest, TheBroomComesInBobbingAndSweepsOnlyWhileHeld) {
    broom->OnAppear();
    EXPECT_TRUE(broom->gameObject()->activeSelf());
    EXPECT_FALSE(brush->enabled());
    // At 0.3 s the bob has stretched the broom to 1.05 and lifted it by 0.1, from -0.6 to -0.5.
    // The brush is off meanwhile, so the dirt stays whole.
    world.StepSeconds(0.3);
    EXPECT_NEAR(broom->transform()->localScale().y, 1.05f, 1e-3f);
    EXPECT_NEAR(broom->transform()->position().y, -0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(dirt->alphaShare(), 1);

    world.Drag(Sweep(1));
    const float swept = dirt->alphaShare();
    // One row covers roughly the lower half of a layer 2 high, so about half the dirt should be
    // left; the wide bounds allow for the brush's round ends and the path's steps.
    EXPECT_LT(swept, 0.75f);
    EXPECT_GT(swept, 0.4f);
    EXPECT_FALSE(broom->isCleaning);
    EXPECT_FALSE(brush->enabled());
    const engine::Vector3 released = broom->transform()->position();
    world.StepSeconds(0.5);
    // Once let go, the broom stays where it was released, with no bobbing for at least this half
    // second.
    EXPECT_EQ(broom->transform()->position(), released);
    EXPECT_FLOAT_EQ(dirt->alphaShare(), swept);
    EXPECT_EQ(done, 0);
    const auto sounds = Sounds();
    EXPECT_EQ(Count(sounds, "broom-pick"), 1);
    EXPECT_EQ(Count(sounds, "broom-drop"), 1);
    // Once per 5 % of the share swept at most, and at least once on the way.
    EXPECT_GE(Count(sounds, "broom-clean"), 1);
    // For example, with 0.52 left the swept share is 0.48, which gives 9 full steps of 5 % and a
    // limit of 10 sounds.
    EXPECT_LE(Count(sounds, "broom-clean"), static_cast<int>((1 - swept) / 0.05f) + 1);
}

TEST_F(BroomTest, SweptBelowTwoPercentTheBroomLeavesWhileStillHeldAndReportsOnce) {
    broom->OnAppear();
    world.Step();
    // The drag is given to the driver and stepped by hand, so that the loop can stop in the very
    // frame in which the broom starts to leave.
    engine::InputDriver::Current().Drag(Sweep());
    while (!engine::InputDriver::Current().Idle() && !broom->isDisappear) world.Step();
    // The loop also ends when the path runs out, so this tells a broom that left from one that
    // didn't clean enough.
    ASSERT_TRUE(broom->isDisappear);
    EXPECT_TRUE(engine::InputDriver::Current().AnyFingerDown());
    EXPECT_LT(dirt->alphaShare(), 0.02f);
    EXPECT_TRUE(broom->isBlocked);
    EXPECT_FALSE(broom->dirtyEffect->activeSelf());
    const float leftAt = static_cast<float>(engine::Time::time());
    // Plays the rest of the path, including the lift of the finger, which a leaving broom must
    // ignore.
    world.RunInput();
    EXPECT_EQ(Count(Sounds(), "broom-drop"), 0);  // the release came while it was leaving

    // The dirt fades for 0.5 s, then the broom flies up and reports as it goes.
    while (done == 0 && engine::Time::time() - leftAt < 1) world.Step();
    EXPECT_EQ(done, 1);
    // The report is due as the fade ends, not when the broom is out of sight. The loop above gives
    // up after 1 s, so a missing report fails the test instead of hanging it.
    EXPECT_NEAR(engine::Time::time() - leftAt, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(DirtAlpha(), 0);
    // Enough time for the flight to end and the broom to switch itself off, which must not bring a
    // second report.
    world.StepSeconds(1.1);
    EXPECT_FALSE(broom->gameObject()->activeSelf());
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(broom->isDoneClean);
}

}  // namespace
}  // namespace game
