/*
 * Checks how a Button reacts to clicks and presses, and what makes it ignore them. The fixture
 * builds a canvas, a panel and an image carrying the button. Tests call the pointer handlers
 * directly with made-up event data, so no raycast or event system takes part. Interaction is then
 * switched off at different levels, on the button, on canvas groups and on the parent object, and
 * the click count shows the effect.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::test {
namespace {

using testing::World;

// Builds the event data passed to a handler; the position is the centre of a 1080x1920 screen.
PointerEventData Click(PointerButton button = PointerButton::Left) {
    PointerEventData data;
    data.button = button;
    data.position = {540, 960};
    return data;
}

struct ButtonFixture : ::testing::Test {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // ones below build their objects in this world.
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    Image* panel = MakeImage("Panel", canvas->transform());
    Image* face = MakeImage("Face", panel->transform());
    Button* button = face->gameObject()->AddComponent<Button>();
    int clicks = 0;

    void SetUp() override {
        button->targetGraphic = face;
        button->onClick.AddListener([this] { ++clicks; });
    }
    // Returns what one left click added: 1 if the button took it, 0 if it was ignored. Using the
    // difference lets a test call this repeatedly without resetting the counter.
    int ClicksAfterOne() {
        const int before = clicks;
        PointerEventData data = Click();
        button->OnPointerClick(data);
        return clicks - before;
    }
};

TEST_F(ButtonFixture, ClickRunsPersistentThenRuntimeListeners) {
    std::vector<std::string> calls;
    button->onClick.AddPersistentListener([&] { calls.push_back("authored"); });
    button->onClick.AddListener([&] { calls.push_back("code"); });
    EXPECT_EQ(ClicksAfterOne(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"authored", "code"}));
    PointerEventData right = Click(PointerButton::Right);
    button->OnPointerClick(right);
    // Still 1 from the left click before, so the right click added nothing.
    EXPECT_EQ(clicks, 1) << "only the left button clicks";
}

TEST_F(ButtonFixture, NotInteractableButtonsIgnoreClicks) {
    button->SetInteractable(false);
    EXPECT_EQ(ClicksAfterOne(), 0);
    EXPECT_FALSE(button->IsInteractable());
    button->SetInteractable(true);
    EXPECT_EQ(ClicksAfterOne(), 1);
}

TEST_F(ButtonFixture, CanvasGroupsAboveDecideInteraction) {
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    // The group sits on the button's parent, yet it blocks the button although the button's own
    // flag is still on.
    group->interactable = false;
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(ClicksAfterOne(), 0);

    auto* own = face->gameObject()->AddComponent<CanvasGroup>();
    // The nearer group cuts off the blocking one above it. Once disabled it no longer counts, and
    // the panel's group decides again.
    own->ignoreParentGroups = true;
    EXPECT_EQ(ClicksAfterOne(), 1) << "a group that ignores its parents lets it work again";
    own->SetEnabled(false);
    EXPECT_EQ(ClicksAfterOne(), 0);

    group->interactable = true;
    EXPECT_EQ(ClicksAfterOne(), 1);
}

TEST_F(ButtonFixture, DisabledOrInactiveButtonsIgnoreClicks) {
    button->SetEnabled(false);
    EXPECT_EQ(ClicksAfterOne(), 0);
    button->SetEnabled(true);
    // Here the button itself stays enabled; it is its parent that takes it out of the active
    // hierarchy.
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(ClicksAfterOne(), 0);
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(ClicksAfterOne(), 1);
}

TEST_F(ButtonFixture, TintFollowsPressAndInteractionWithoutTouchingTheColour) {
    // A colour that is not white shows that the tint is kept apart from it: the renderer colour
    // must equal the state colour alone, and the image's own colour must be unchanged at the end.
    face->color = Color(0.2f, 0.4f, 0.6f, 1);
    PointerEventData data = Click();
    button->OnPointerDown(data);
    // Color32 compares in 8-bit steps, so tiny float differences do not matter. No frame runs
    // between the press and this check, so the tint has to apply at once.
    EXPECT_EQ(Color32(face->rendererColor()), Color32(button->colors.pressedColor));
    button->OnPointerUp(data);
    EXPECT_EQ(Color32(face->rendererColor()), Color32(button->colors.normalColor));

    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    world.Step();  // a group change shows on the next frame
    EXPECT_EQ(Color32(face->rendererColor()), Color32(button->colors.disabledColor));
    EXPECT_EQ(Color32(face->color), Color32(Color(0.2f, 0.4f, 0.6f, 1)));
}

}  // namespace
}  // namespace engine::test
