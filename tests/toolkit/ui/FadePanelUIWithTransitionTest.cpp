/*
 * Tests a panel that fades through a canvas group's alpha, moving between hidden, showing, shown
 * and hiding. Each test starts a transition, steps simulated time, and checks state, alpha,
 * raycast blocking and the completion counters together. The main rule is that a newer request
 * replaces a running fade, whose callback must then never fire.
 */
#include <gtest/gtest.h>

#include "../ToolkitTestSupport.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/ui/FadePanelUIWithTransition.h"

namespace game {
namespace {

using engine::GameObject;

struct FadeFixture : ::testing::Test {
    engine::testing::World world;
    GameObject* panel = GameObject::Create<engine::RectTransform>("Panel");
    engine::CanvasGroup* group = panel->AddComponent<engine::CanvasGroup>();
    // The lambda reads group, so the group has to be initialised before this field.
    FadePanelUIWithTransition* fade = game::testing::AddConfigured<FadePanelUIWithTransition>(
        panel, [this](FadePanelUIWithTransition& f) { f._canvasGroup = group; });
    int shown = 0, hidden = 0;
};

TEST_F(FadeFixture, FadesInAndOutThroughItsFourStates) {
    // Sets a known starting point, hidden at alpha 0, for the fade in.
    fade->HideImmediately();
    EXPECT_EQ(fade->State(), ShowState::Hide);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(group->alpha, 0);
    fade->ShowWithTransition([this] { ++shown; });
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(fade->State(), ShowState::Showing);
    EXPECT_FALSE(group->blocksRaycasts) << "input only once fully shown";
    world.StepSeconds(0.1);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    world.StepSeconds(0.2);
    EXPECT_EQ(fade->State(), ShowState::Show);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_EQ(shown, 1);

    fade->HideWithTransition([this] { ++hidden; });
    EXPECT_EQ(fade->State(), ShowState::Hiding);
    EXPECT_FALSE(group->blocksRaycasts) << "input off at once";
    world.StepSeconds(0.3);
    EXPECT_EQ(fade->State(), ShowState::Hide);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(hidden, 1);
}

TEST_F(FadeFixture, AHideDuringAShowStartsFromTheOpacityReachedAndTheShowNeverCompletes) {
    fade->HideImmediately();
    fade->ShowWithTransition([this] { ++shown; });
    world.StepSeconds(0.1);
    const float reached = group->alpha;
    fade->HideWithTransition([this] { ++hidden; });
    // One frame is enough to tell the two starts apart: a fade out from 1 would still be above the
    // opacity reached.
    world.Step();
    EXPECT_LT(group->alpha, reached);
    EXPECT_GT(group->alpha, 0) << "from where the show stood, not from 1";
    // Long enough for the abandoned show to have finished, so a count of 0 means it was really
    // dropped.
    world.StepSeconds(0.5);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(fade->State(), ShowState::Hide);
}

TEST_F(FadeFixture, AnImmediateShowEndsARunningFadeThatWouldUndoIt) {
    fade->ShowImmediately();
    fade->HideWithTransition([this] { ++hidden; });
    world.StepSeconds(0.1);
    fade->ShowImmediately();
    // If the old fade were still running, this wait would let it lower the alpha, switch the panel
    // off and call the hide callback.
    world.StepSeconds(0.5);
    EXPECT_EQ(fade->State(), ShowState::Show);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_EQ(hidden, 0);
}

}  // namespace
}  // namespace game
