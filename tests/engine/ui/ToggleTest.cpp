/*
 * Checks toggles alone and in a group by clicking them directly and comparing two records: the
 * on/off states and the log of change events. The fixture owns one world with a canvas and a
 * group; AddToggle fills toggles and wires a listener into events, ClickOn drives a change, and
 * States reads the result in the order of adding. A toggle made without AddToggle would show up in
 * neither record.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/testing/World.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::test {
namespace {

using testing::World;

struct ToggleFixture : ::testing::Test {
    // Must stay the first member: the initialisers of canvas and group run in declaration order
    // and create objects in this world.
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    ToggleGroup* group =
        MakeRect("Group", canvas->transform())->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;

    Toggle* AddToggle(const std::string& name, bool on) {
        RectTransform* rt = MakeRect(name, group->transform());
        Image* check = MakeImage(name + "Check", rt);
        auto* toggle = rt->gameObject()->AddComponent<Toggle>();
        toggle->graphic = check;
        toggle->SetIsOnWithoutNotify(on);
        toggle->SetGroup(group);
        // Attached last, so that neither the starting state nor joining the group leaves an entry
        // in events.
        toggle->onValueChanged.AddListener(
            [this, name](bool on) { events.push_back(name + (on ? " on" : " off")); });
        toggles.push_back(toggle);
        return toggle;
    }
    void ClickOn(Toggle* toggle) {
        PointerEventData data;
        toggle->OnPointerClick(data);
    }
    std::vector<bool> States() const {
        std::vector<bool> states;
        for (const Toggle* t : toggles) states.push_back(t->isOn());
        return states;
    }
};

TEST_F(ToggleFixture, SwitchingOneOnSwitchesTheOthersOff) {
    AddToggle("A", true);
    Toggle* b = AddToggle("B", false);
    AddToggle("C", false);
    ClickOn(b);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    // The toggle being switched off reports before the clicked one, an order the destruction test
    // below depends on.
    EXPECT_EQ(events, (std::vector<std::string>{"A off", "B on"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), b);
    EXPECT_EQ(toggles[0]->graphic->rendererColor().a, 0.0f);
    EXPECT_EQ(b->graphic->rendererColor().a, 1.0f);
}

TEST_F(ToggleFixture, TheLastToggleOnStaysOnUnlessTheGroupAllowsNone) {
    Toggle* a = AddToggle("A", true);
    AddToggle("B", false);
    ClickOn(a);
    EXPECT_TRUE(a->isOn());
    EXPECT_EQ(events, (std::vector<std::string>{"A on"})) << "the listeners hear the kept state";

    group->allowSwitchOff = true;
    events.clear();
    ClickOn(a);
    EXPECT_EQ(States(), (std::vector<bool>{false, false}));
    EXPECT_EQ(events, (std::vector<std::string>{"A off"}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleFixture, AnotherTogglesListenerMayDestroyTheOneSwitchedOn) {
    Toggle* a = AddToggle("A", true);
    Toggle* b = AddToggle("B", false);
    // Reports the destruction without touching b. The toggles vector keeps its raw pointer, so
    // States() must not be called once b is gone.
    const Ref<Toggle> alive(b);
    a->onValueChanged.AddListener([b](bool) { Object::DestroyImmediate(b->gameObject()); });
    ClickOn(b);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(events, (std::vector<std::string>{"A off"})) << "the destroyed toggle tells no one";
}

TEST_F(ToggleFixture, WithoutNotifyChangesStateSilently) {
    AddToggle("A", true);
    Toggle* b = AddToggle("B", false);
    b->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(events.empty());
}

TEST_F(ToggleFixture, EnablingTheGroupLeavesExactlyOneOn) {
    group->SetEnabled(false);
    AddToggle("A", false);
    AddToggle("B", false);
    group->SetEnabled(true);
    // With both off, enabling the group turns on the first toggle added; with both on, as below,
    // that same toggle is the one kept.
    EXPECT_EQ(States(), (std::vector<bool>{true, false}));

    group->SetEnabled(false);
    toggles[1]->SetIsOnWithoutNotify(true);  // without an enabled group both may be on
    EXPECT_EQ(States(), (std::vector<bool>{true, true}));
    group->SetEnabled(true);
    EXPECT_EQ(States(), (std::vector<bool>{true, false}));
}

TEST_F(ToggleFixture, NotInteractableTogglesIgnoreClicksAndLeavingTheGroupFreesThem) {
    Toggle* a = AddToggle("A", true);
    Toggle* b = AddToggle("B", false);
    b->SetInteractable(false);
    ClickOn(b);
    EXPECT_FALSE(b->isOn());
    b->SetInteractable(true);
    // Outside the group b no longer affects a, so the click leaves both on.
    b->SetGroup(nullptr);
    ClickOn(b);
    EXPECT_TRUE(a->isOn());
    EXPECT_TRUE(b->isOn());
}

}  // namespace
}  // namespace engine::test
