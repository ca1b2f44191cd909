/*
 * Exercises a pager that lays panels out in a row inside a scroll rect and snaps one of them to
 * the centre. The fixture builds the canvas, viewport and content, and Make then adds panels,
 * attaches the configured pager, hooks recording listeners to its events and runs a frame. Tests
 * move it by simulated swipes, by direct calls, or through buttons and toggles, and then let time
 * pass for the snap to arrive. CenteredPanel changes as soon as a panel is chosen, while the
 * content's position only follows in later frames, so the two are checked separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../../engine/ui/UITestSupport.h"
#include "../ToolkitTestSupport.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/input/InputDriver.h"
#include "engine/testing/World.h"
#include "toolkit/ui/UIScrollSnap.h"

namespace game {
namespace {

using engine::GameObject;
using engine::InputDriver;
using engine::RectTransform;
using engine::Vector2;
using engine::test::MakeCanvas;
using engine::test::MakeImage;
using engine::test::MakeRect;

// The viewport's size, which is also each panel's slot. With a spacing of a quarter width,
// neighbouring panel centres lie 500 apart, the figure behind most positions below.
constexpr float kWidth = 400, kHeight = 300;

// Fields initialise in order, each using the ones above it: canvas, view, content, then the scroll
// rect that needs both view and content.
struct PagerFixture : ::testing::Test {
    engine::testing::World world;
    engine::Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* view = MakeRect("Pager", canvas->transform(), {.sizeDelta = {kWidth, kHeight}});
    RectTransform* content = MakeRect("Content", view);
    engine::ScrollRect* scroll = [this] {
        auto* s = view->gameObject()->AddComponent<engine::ScrollRect>();
        s->content = content;
        return s;
    }();
    // Stays null until Make runs, so a test has to call Make before using it.
    UIScrollSnap* pager = nullptr;
    std::vector<int> selected;
    std::vector<std::pair<int, int>> centered;
    int centering = 0;

    engine::Prefab panelTemplate{"Panel", [] {
                                     GameObject* go = GameObject::Create<RectTransform>("Panel");
                                     go->AddComponent<engine::Image>();
                                     return go;
                                 }};

    void AddPanels(int count) {
        for (int i = 0; i < count; ++i) MakeImage("Panel" + std::to_string(i), content);
    }
    // The panels come first because the pager builds its list from the children of content. The
    // closing step gives the pager a frame before the test begins.
    template <typename F>
    void Make(int panels, F configure) {
        AddPanels(panels);
        pager = game::testing::AddConfigured<UIScrollSnap>(view->gameObject(), configure);
        pager->onPanelSelected.AddListener([this](int p) { selected.push_back(p); });
        pager->onPanelCentered.AddListener([this](int a, int b) { centered.emplace_back(a, b); });
        pager->onPanelCentering.AddListener([this](int, int) { ++centering; });
        world.Step();
    }
    void Make(int panels) {
        Make(panels, [](UIScrollSnap&) {});
    }
    // The position of a panel within the content, which doesn't change when the content scrolls.
    [[nodiscard]] float PanelX(int i) const {
        return static_cast<RectTransform*>(content->GetChild(i))->anchoredPosition().x;
    }
    /// A drag over the pager by `dx` screen pixels in `frames` frames, then frames to settle.
    void Swipe(float dx, int frames = 6) {
        // A negative dx drags to the left, towards higher panel indices. The drag is queued here
        // and played frame by frame by RunInput.
        InputDriver::Current().DragLine({540, 960}, {540 + dx, 960}, frames);
        world.RunInput();
    }
    void Settle(double seconds = 2) { world.StepSeconds(seconds); }
};

TEST_F(PagerFixture, LaysThePanelsOutInARowAndCentresTheStartingOne) {
    Make(4, [](UIScrollSnap& p) { p.startingPanel = 1; });
    ASSERT_EQ(pager->Panels().size(), 4u);
    EXPECT_EQ(pager->size, Vector2(kWidth, kHeight)) << "Fit takes the viewport's size";
    // The first centre is half a width in and the others follow at 500: 200, 700, 1200 and 1700.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(PanelX(i), 200 + 1.25f * i * 400) << i;
    EXPECT_EQ(static_cast<RectTransform*>(content->GetChild(2))->sizeDelta(), Vector2(kWidth, kHeight));
    // Four slots of 500 less the spacing after the last panel: 2000 - 100 = 1900.
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 1.25f * 4 * 400 - 0.25f * 400);
    EXPECT_EQ(content->anchorMin(), Vector2(0, 0.5f));
    // Panel 1 has its centre at 700 in the content and the viewport's centre is at 200, so the
    // content moves by -500.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 200 - 700);
    EXPECT_EQ(pager->SelectedPanel(), 1);
    EXPECT_EQ(pager->CenteredPanel(), 1);
    EXPECT_NEAR(pager->GetDisplacementFromCenter(1).x, 0, 1e-3f);
    EXPECT_TRUE(scroll->horizontal);
    EXPECT_FALSE(scroll->vertical);
}

TEST_F(PagerFixture, MarginsShrinkEachPanelInItsSlot) {
    Make(2, [](UIScrollSnap& p) { p.automaticLayoutMargins = UIScrollSnap::Margins(10, 30, 0, 20); });
    const auto* panel = static_cast<RectTransform*>(content->GetChild(0));
    EXPECT_EQ(panel->sizeDelta(), Vector2(kWidth - 40, kHeight - 20));
    // Uneven margins move the panel off its slot's centre, and the pivot makes up for it: half the
    // difference of 30 and 10, over the width of 400, is 0.025.
    EXPECT_FLOAT_EQ(panel->pivot().x, 0.5f + 20 / 800.0f);
    EXPECT_FLOAT_EQ(panel->pivot().y, 0.5f - 20 / 600.0f);
}

TEST_F(PagerFixture, ByDefaultAShortSwipeGoesToTheNextOrPreviousPanel) {
    Make(4);
    // 40 pixels is far less than half of the 500 between panels, so going by distance alone would
    // return to panel 0. The swipe's direction has to decide.
    Swipe(-40);
    Settle();
    EXPECT_EQ(pager->CenteredPanel(), 1) << "a short swipe left goes on";
    EXPECT_EQ(pager->SelectedPanel(), 1);
    EXPECT_NEAR(pager->GetDisplacementFromCenter(1).x, 0, 0.5f);
    Swipe(40);
    Settle();
    EXPECT_EQ(pager->CenteredPanel(), 0) << "a short swipe right goes back";
}

TEST_F(PagerFixture, APreviousTargetReturnsAShortSwipeAndASlowReleaseTakesTheNearest) {
    Make(4, [](UIScrollSnap& p) { p.snapTarget = UIScrollSnap::SnapTarget::Previous; });
    Swipe(-40);
    Settle();
    EXPECT_EQ(pager->CenteredPanel(), 0);
    pager->snapTarget = UIScrollSnap::SnapTarget::Next;
    // No swipe can exceed this speed, so the Next target is ignored and the distance decides.
    pager->minimumSwipeSpeed = 1e9f;
    Swipe(-40);
    Settle();
    EXPECT_EQ(pager->CenteredPanel(), 0) << "at or below the minimum speed: the nearest";
}

TEST_F(PagerFixture, ChoosingAPanelReportsItOnceAndItsArrivalWithThePreviousOne) {
    Make(4);
    pager->GoToPanel(2);
    // The selection is reported within the call itself, before a frame has run.
    EXPECT_EQ(selected, std::vector<int>{2}) << "once, with the new panel";
    EXPECT_TRUE(centered.empty());
    Settle();
    // The pair holds the panel that arrived and then the one that was centred before it.
    EXPECT_EQ(centered, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_GT(centering, 10) << "every snapping frame once centred";
}

TEST_F(PagerFixture, ABadPanelIndexIsLoggedOnceAndChangesNothing) {
    Make(3);
    engine::LogCapture log;
    pager->GoToPanel(3);
    pager->GoToPanel(-1);
    pager->GoToPanelImmediate(7);
    // Valid indices run from 0 to the count less one. The three calls try one past the end, a
    // negative and a far one, and each logs the same single line.
    EXPECT_EQ(log.Count("<b>[Pagivox]</b> Index must be an integer from 0 to 2."), 3u);
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(pager->CenteredPanel(), 0);
    Settle(0.2);
}

TEST_F(PagerFixture, AnImmediateGoLandsInTheNextFrameAndLaterGoesEaseAgain) {
    Make(4);
    pager->GoToPanelImmediate(3);
    // The jump is only noted by the call and carried out in the next frame, which also resets the
    // note to -1. Without that reset, the later GoToPanel would jump as well.
    world.Step();
    EXPECT_NEAR(pager->GetDisplacementFromCenter(3).x, 0, 1e-3f);
    EXPECT_EQ(pager->_panelToGoImmediate, -1);
    pager->GoToPanel(2);
    world.Step();
    EXPECT_GT(std::abs(pager->GetDisplacementFromCenter(2).x), 1) << "eased, not jumped";
}

TEST_F(PagerFixture, NextAndPreviousStopAtTheEndsOrWrapWhenInfinite) {
    Make(3);
    pager->GoToPreviousPanel();
    EXPECT_EQ(pager->CenteredPanel(), 0);
    pager->GoToPanelImmediate(2);
    world.Step();
    pager->GoToNextPanel();
    EXPECT_EQ(pager->CenteredPanel(), 2);
    // The flag is read on each call, so wrapping takes effect without another Setup.
    pager->useInfiniteScrolling = true;
    pager->GoToNextPanel();
    EXPECT_EQ(pager->CenteredPanel(), 0);
    pager->GoToPanelImmediate(0);
    world.Step();
    pager->GoToPreviousPanel();
    EXPECT_EQ(pager->CenteredPanel(), 2);
}

TEST_F(PagerFixture, TheButtonsGoBackAndForthWithOneListenerEachHoweverOftenItSetsUp) {
    engine::Button* previous = MakeRect("Previous", canvas->transform())->gameObject()->AddComponent<engine::Button>();
    engine::Button* next = MakeRect("Next", canvas->transform())->gameObject()->AddComponent<engine::Button>();
    Make(4, [&](UIScrollSnap& p) {
        p.previousButton = previous;
        p.nextButton = next;
    });
    // With the set-up in Make this makes three. If each one added a listener, a single click would
    // move on three panels, from 0 to 3.
    pager->Setup();
    pager->Setup();
    EXPECT_EQ(next->onClick.GetRuntimeListenerCount(), 1u);
    next->onClick.Invoke();
    EXPECT_EQ(pager->CenteredPanel(), 1) << "one panel per click";
    Settle();
    previous->onClick.Invoke();
    EXPECT_EQ(pager->CenteredPanel(), 0);
}

TEST_F(PagerFixture, TiesGoToTheLowerIndex) {
    Make(3);
    // The viewport's centre now falls at 450 in the content, 250 from both panel 0 at 200 and
    // panel 1 at 700.
    content->SetAnchoredPosition({200 - 450, 0});  // halfway between panels 0 and 1
    EXPECT_EQ(pager->GetNearestPanel(), 0);
}

TEST_F(PagerFixture, APausedGameMeasuresNoSpeedAndPausedPagersUseRealTime) {
    Make(3);
    pager->GoToPanel(2);
    // A time scale of 0 makes the frame time 0. Dividing a standstill by it would give 0 / 0, a
    // NaN that would spread into later positions.
    engine::Time::SetTimeScale(0);
    world.StepFrames(3);
    EXPECT_EQ(pager->Velocity(), Vector2()) << "no NaN from a frame of no time";
    EXPECT_FALSE(std::isnan(pager->prevAnchoredPosition.x));
    const float stood = content->anchoredPosition().x;
    // Panel 0 is still at the centre although panel 2 was chosen: scaled easing makes no headway
    // while paused.
    EXPECT_FLOAT_EQ(stood, 200 - 200) << "the snap stands too";
    // Real time still passes in a paused game, so the snap towards panel 2 sets off to the left.
    pager->useUnscaledTime = true;
    world.StepFrames(3);
    EXPECT_LT(content->anchoredPosition().x, stood);
    EXPECT_LT(pager->Velocity().x, 0);
    EXPECT_FALSE(std::isnan(pager->Velocity().x));
}

TEST_F(PagerFixture, InfinitePanelsWrapAndFarOnesAreSwitchedOff) {
    Make(4, [](UIScrollSnap& p) {
        p.useInfiniteScrolling = true;
        p.useOcclusionCulling = true;
    });
    EXPECT_EQ(scroll->movementType, engine::ScrollRect::MovementType::Unrestricted);
    // Wrapping also needs a gap between the last panel and the first, so the spacing left out of
    // the content's width is added back: 4 × 500 = 2000.
    EXPECT_FLOAT_EQ(pager->contentSize.x, 1900 + 100);
    EXPECT_FALSE(content->GetChild(2)->gameObject()->activeSelf()) << "1000 off the centre";
    EXPECT_TRUE(content->GetChild(1)->gameObject()->activeSelf());
    // Panel 3 at 1700 is 1500 from the centre, more than half of 2000, so it moves by a whole
    // content size to -300. That puts it one slot before panel 0, where a step back finds it.
    EXPECT_FLOAT_EQ(PanelX(3), 1700 - 2000) << "beyond half the content: wrapped to the front";
    pager->GoToPreviousPanel();
    EXPECT_EQ(pager->CenteredPanel(), 3);
    Settle();
    EXPECT_NEAR(pager->GetDisplacementFromCenter(3).x, 0, 0.5f);
    EXPECT_TRUE(content->GetChild(3)->gameObject()->activeSelf());
}

TEST_F(PagerFixture, TransitionEffectsAndSelectingAreRaisedOnlyForTemplateListeners) {
    int effects = 0, selecting = 0;
    Make(3, [&](UIScrollSnap& p) {
        p.onPanelSelecting.AddListener([&](int) { ++selecting; });
        p.onTransitionEffects.AddListener([&](GameObject*, float) { ++effects; });
    });
    Swipe(-40);
    EXPECT_EQ(effects, 0) << "code listeners do not count";
    EXPECT_EQ(selecting, 0);
    std::vector<float> offsets;
    // A persistent listener stands for one set up in a template. Once one is there the event is
    // raised for everyone, so the code listener's count rises too.
    pager->onTransitionEffects.AddPersistentListener([&](GameObject*, float offset) { offsets.push_back(offset); });
    world.Step();
    ASSERT_EQ(offsets.size(), 3u);
    EXPECT_LT(offsets[0], offsets[1]) << "signed offsets along the axis, one per panel";
    EXPECT_GT(effects, 0);
}

// Adds a row of toggles as page dots. They have to exist before Make, as the pager matches their
// number against its panels when it starts.
struct PaginationFixture : PagerFixture {
    engine::ToggleGroup* group =
        MakeRect("Dots", canvas->transform())->gameObject()->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    void AddToggles(int count) {
        for (int i = 0; i < count; ++i) {
            auto* toggle = MakeRect("Dot", group->transform())->gameObject()->AddComponent<engine::Toggle>();
            toggle->SetGroup(group);
            toggles.push_back(toggle);
        }
    }
};

TEST_F(PaginationFixture, TogglesFollowThePanelsAndSwitchingOneOnGoesToItsPanel) {
    AddToggles(3);
    Make(3, [this](UIScrollSnap& p) { p.pagination = group; });
    ASSERT_EQ(pager->Toggles().size(), 3u);
    EXPECT_TRUE(toggles[0]->isOn());
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(pager->CenteredPanel(), 2);
    // Switching a toggle selects a panel, and selecting a panel switches its toggle. The pager has
    // to break this circle, or the choice would be reported twice.
    EXPECT_EQ(selected, std::vector<int>{2}) << "once, though the pager switches the toggle again";
    pager->GoToPanel(1);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[2]->isOn());
    EXPECT_EQ(selected, (std::vector<int>{2, 1}));
    // Listeners that piled up over repeated set-ups would show as extra entries in selected.
    pager->Setup();
    pager->Setup();
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(selected, (std::vector<int>{2, 1, 2})) << "one navigation listener per toggle";
    // Without toggle navigation the switch still goes on, but the pager stays at panel 2.
    pager->useToggleNavigation = false;
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(pager->CenteredPanel(), 2);
}

TEST_F(PaginationFixture, AMismatchedPaginationFailsTheStartWithBothCounts) {
    AddToggles(2);
    // Capturing starts before Make because the checks are run, and logged, while the pager starts.
    engine::LogCapture log;
    Make(3, [this](UIScrollSnap& p) {
        p.pagination = group;
        // A second mistake on purpose: both must be logged, so the check can't stop at the first
        // one.
        p.snapSpeed = -1;
    });
    EXPECT_TRUE(
        log.Contains("<b>[Pagivox]</b> The number of Toggles should be equivalent to the number of "
                     "Panels. There are currently 2 Toggles and 3 Panels. If you are adding Panels "
                     "dynamically during runtime, please update your pagination to reflect the number "
                     "of Panels you will have before adding."));
    EXPECT_TRUE(log.Contains("<b>[Pagivox]</b> Snapping speed cannot be negative."));
    EXPECT_TRUE(log.Contains("Invalid configuration."));
    EXPECT_TRUE(pager->Panels().empty()) << "not set up";
}

TEST_F(PagerFixture, PanelsAddedAtRunTimeKeepOrTakeTheCentre) {
    Make(3);
    pager->GoToPanelImmediate(1);
    // Lets the pending jump to panel 1 take place before panels are added around it.
    world.Step();
    GameObject* before = pager->Add(panelTemplate, 0);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(pager->NumberOfPanels(), 4);
    // The same panel stays in view, but its index rises from 1 to 2 because the new one sits
    // before it.
    EXPECT_EQ(pager->CenteredPanel(), 2) << "adding before the centred panel keeps it centred";
    GameObject* at = pager->AddToBack(panelTemplate);
    EXPECT_EQ(at->transform()->GetSiblingIndex(), 4);
    EXPECT_EQ(pager->Add<engine::Image>(panelTemplate, 2)->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(pager->CenteredPanel(), 2) << "at the centred index: the new panel is centred";
    // The content has moved already, without a frame being run.
    EXPECT_NEAR(pager->GetDisplacementFromCenter(2).x, 0, 1e-3f);

    engine::LogCapture log;
    EXPECT_EQ(pager->Add(panelTemplate, 9), nullptr);
    // Adding accepts one index more than choosing does: with six panels, 6 means the end.
    EXPECT_TRUE(log.Contains("<b>[Pagivox]</b> Index must be an integer from 0 to 6."));
    pager->useAutomaticLayout = false;
    EXPECT_EQ(pager->Add(panelTemplate, 0), nullptr);
    EXPECT_TRUE(
        log.Contains("<b>[Pagivox]</b> \"Automatic Layout\" must be enabled for content to be "
                     "dynamically added during runtime."));
    // Both refused calls returned null and left the count at the three original panels and the
    // three added.
    EXPECT_EQ(pager->NumberOfPanels(), 6);
}

TEST_F(PagerFixture, RemovingPanelsMovesTheCentreAndAnEmptyPagerDoesNothing) {
    Make(3);
    pager->GoToPanelImmediate(2);
    world.Step();
    pager->Remove(2);
    EXPECT_EQ(pager->NumberOfPanels(), 2);
    EXPECT_EQ(pager->CenteredPanel(), 1) << "the centred last panel: the new last is centred";
    pager->Remove(0);
    // The centred panel is the same one as before; only its index drops, from 1 to 0.
    EXPECT_EQ(pager->CenteredPanel(), 0) << "a panel before the centre: it moves down";

    engine::LogCapture log;
    pager->Remove(-1);
    EXPECT_TRUE(log.Contains("<b>[Pagivox]</b> Index must be an integer from 0 to 0."));
    pager->RemoveFromBack();
    EXPECT_EQ(pager->NumberOfPanels(), 0);
    // Frames with no panels must pass without the pager looking for a nearest or centred one.
    world.StepFrames(3);
    pager->RemoveFromFront();
    EXPECT_TRUE(log.Contains("<b>[Pagivox]</b> There are no panels to remove."));
    // An emptied pager can be filled again.
    pager->AddToFront(panelTemplate);
    EXPECT_EQ(pager->NumberOfPanels(), 1);
    pager->useAutomaticLayout = false;
    pager->Remove(0);
    EXPECT_TRUE(
        log.Contains("<b>[Pagivox]</b> \"Automatic Layout\" must be enabled for content to be "
                     "dynamically removed during runtime."));
    // The refused removal leaves the one panel in place.
    EXPECT_EQ(pager->NumberOfPanels(), 1);
}

}  // namespace
}  // namespace game
