/*
 * Checks how a ScrollRect moves its content by dragging, by inertia, by its elastic edges and by
 * setting a normalized position. Tests call the drag handlers directly and run frames for the
 * movement that goes on without the pointer. Y() is the distance the list has been scrolled up: 0
 * shows the top, and 2000 - 500 = 1500 shows the bottom. The listener added in SetUp records the
 * reported positions in changes.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UITestSupport.h"
#include "engine/app/Time.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

// A 500x500 view in the screen's centre over a 2000-high list whose top starts at the view's top.
struct ScrollFixture : ::testing::Test {
    // Declared first so that it exists before the initialisers below build their objects, and is
    // destroyed after the other members.
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* view = MakeRect("Scroll", canvas->transform(),
                                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 500}});
    RectTransform* content =
        MakeRect("Content", view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000}});
    ScrollRect* scroll = view->gameObject()->AddComponent<ScrollRect>();
    PointerEventData pointer;
    std::vector<Vector2> changes;

    void SetUp() override {
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](Vector2 v) { changes.push_back(v); });
    }
    float Y() const { return content->anchoredPosition().y; }
    // The initialising handler comes before the begin handler, and the position is set before
    // both, because a drag is measured from where it began.
    void BeginDrag(float screenY) {
        pointer.position = {540, screenY};
        scroll->OnInitializePotentialDrag(pointer);
        scroll->OnBeginDrag(pointer);
    }
    void DragTo(float screenY) {
        pointer.position = {540, screenY};
        scroll->OnDrag(pointer);
    }
    void EndDrag() { scroll->OnEndDrag(pointer); }
};

TEST_F(ScrollFixture, DraggingMovesTheContentWithThePointer) {
    BeginDrag(960);
    DragTo(1060);
    EXPECT_NEAR(Y(), 100, 1e-3f);
    // The pointer is now 400 above its starting point, so the content is at 400: the total
    // distance counts, not the last move added to an earlier one.
    DragTo(1360);
    EXPECT_NEAR(Y(), 400, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-6f) << "the horizontal axis is off";
}

TEST_F(ScrollFixture, ElasticOverDragStretchesThenSpringsBack) {
    BeginDrag(960);
    DragTo(760);  // pulls the list's top 200 below the view's top
    const float stretched = Y();
    // The further the pull, the more it resists, and the stretch stays below the view's height of
    // 500. With 200 pulled, 200 * 0.55 / 500 = 0.22, and (1 - 1 / 1.22) * 500 is about 90. The
    // sign is negative because the list hangs below its top position.
    const float expected = -(1.0f - 1.0f / (200 * 0.55f / 500 + 1.0f)) * 500;
    EXPECT_NEAR(stretched, expected, 1e-2f);
    EXPECT_GT(stretched, -200.0f);
    EndDrag();
    float previous = stretched;
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        EXPECT_GE(Y(), previous - 1e-3f)
            << "it springs back without turning round, frame " << frame;
        EXPECT_LE(Y(), 1e-3f) << "and without overshooting, frame " << frame;
        previous = Y();
    }
    EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollFixture, ClampedStopsAtTheEdges) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    BeginDrag(960);
    DragTo(760);
    EXPECT_NEAR(Y(), 0, 1e-3f);
    // A pull of 1800 stops at 1500, and the velocity set afterwards must not push past that edge
    // either.
    DragTo(960 + 1800);  // past the list's end
    EXPECT_NEAR(Y(), 1500, 1e-3f);
    EndDrag();
    scroll->SetVelocity({0, 5000});
    world.StepFrames(30);
    EXPECT_NEAR(Y(), 1500, 1e-3f);
}

TEST_F(ScrollFixture, InertiaCarriesOnAndDeceleratesByTheRatePerSecond) {
    BeginDrag(960);
    float y = 960;
    for (int frame = 0; frame < 10; ++frame) {
        y += 20;
        // 20 units a frame at 60 frames a second is 1200 a second; the check below asks for 800
        // and so leaves room for smoothing.
        DragTo(y);
        world.Step();
    }
    EXPECT_GT(scroll->velocity().y, 800.0f);
    EndDrag();
    const float released = Y();
    world.Step();
    // Read after one free frame, so that both measurements come from inertia alone. One second
    // later 0.135 of the speed must remain.
    const float v0 = scroll->velocity().y;
    world.StepFrames(60);  // one second of unscaled time
    EXPECT_NEAR(scroll->velocity().y / v0, 0.135f, 1e-3f);
    EXPECT_GT(Y(), released + 300);
    world.StepFrames(600);
    // Decay by a factor does not reach zero by itself, so an exact 0 needs a cut-off for slow
    // movement.
    EXPECT_EQ(scroll->velocity().y, 0.0f) << "slow movement stops";
    // The list must have stopped short of its end, otherwise the elastic edge would have changed
    // the speeds measured above.
    EXPECT_LT(Y(), 1500.0f);
}

TEST_F(ScrollFixture, WithoutInertiaTheContentStopsOnRelease) {
    scroll->inertia = false;
    BeginDrag(960);
    // Two moves with frames between them build up a speed, so there is something for the release
    // to discard.
    DragTo(1000);
    world.Step();
    DragTo(1040);
    world.Step();
    EndDrag();
    const float released = Y();
    world.StepFrames(10);
    EXPECT_FLOAT_EQ(Y(), released);
}

TEST_F(ScrollFixture, FlingPastTheEndSpringsBackToTheEdge) {
    scroll->SetVelocity({0, 9000});
    world.StepFrames(20);
    EXPECT_GT(Y(), 1500.0f) << "elastic lets the list run past its end";
    world.StepFrames(120);
    EXPECT_NEAR(Y(), 1500, 0.5f);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollFixture, AListenerMayDestroyTheScrollView) {
    const Ref<ScrollRect> alive(scroll);
    // Destroying the view during the callback also destroys the ScrollRect that is calling. After
    // that scroll, view and content must not be used, so the test asks the Ref and its own changes
    // list instead.
    scroll->onValueChanged.AddListener(
        [this](Vector2) { Object::DestroyImmediate(view->gameObject()); });
    scroll->SetVelocity({0, 1000});
    world.Step();
    EXPECT_FALSE(alive);
    // The recorder from SetUp noted the move that led to the destruction, and the next frame adds
    // no more calls.
    EXPECT_EQ(changes.size(), 1u);
    world.Step();
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ScrollFixture, KeepsMovingWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    scroll->SetVelocity({0, 1000});
    world.StepFrames(10);
    // Ten frames at 1000 units a second cover at most about 167 units, somewhat less with slowing,
    // so 100 shows real movement while scaled time stands still.
    EXPECT_GT(Y(), 100.0f);
}

TEST_F(ScrollFixture, NormalizedPositionRunsFromTheTopOneToTheBottomZero) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Half way through the scrollable 1500, not through the full height of 2000.
    EXPECT_NEAR(Y(), 750, 1e-2f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 1500, 1e-2f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5f);
    world.Step();
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 0, 1e-5f);
    // With the position at rest, another frame must not call the listener again.
    const size_t count = changes.size();
    world.Step();
    EXPECT_EQ(changes.size(), count) << "no change, no call";
}

TEST_F(ScrollFixture, ContentSmallerThanTheViewCannotBeDraggedAway) {
    // The content is now 200 shorter than the view, so there is nothing to scroll. The drag still
    // stretches elastically, by less than the pointer's 200, and springs back to the top.
    content->SetSizeDelta({0, 300});
    BeginDrag(960);
    DragTo(1160);
    EXPECT_LT(Y(), 200.0f);
    EndDrag();
    world.StepFrames(60);
    EXPECT_NEAR(Y(), 0, 0.5f);
    // With nothing to scroll the value at rest is 0, unlike a long list, where the same position
    // gives 1.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5f);
}

}  // namespace
}  // namespace engine::test
