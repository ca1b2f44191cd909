// What code can ask the event system: whether a pointer is over the user interface, and
// everything under a screen point.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EventsTestSupport.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/3d/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

// Asks the event system whether a pointer is over the interface, and what lies under a screen
// point. The fixture puts one interface panel in the middle of the screen and keeps one point on
// it and one well off it. The pointer tests send finger or mouse input, step the world so that the
// event system takes it in, and then query. The raycast test needs no input: it fills in a
// position itself and reads back the list of hits.
struct EventSystemQueries : ::testing::Test {
    World world;
    Camera* camera = MainCamera2D();
    EventSystem* events = EventSystem::current();
    InputDriver& input = InputDriver::Current();
    Canvas* canvas = MakeCanvas("Canvas");
    Image* panel = MakeImage("Panel", canvas->transform(), Square(150));
    Vector2 onPanel{540, 960};
    // Converted through the main camera, so the camera member has to stay declared above this one.
    // Three units are 576 pixels, far outside the panel, whose half side is 75.
    Vector2 offPanel = At(0, 3);
};

TEST_F(EventSystemQueries, IsPointerOverGameObjectTellsWhetherAPointerIsOverTheInterface) {
    AddSpriteWithCollider("Sprite", {0, 3, 0});
    EXPECT_FALSE(events->IsPointerOverGameObject()) << "no pointer is down";

    input.Press(offPanel, 0);
    world.Step();
    EXPECT_FALSE(events->IsPointerOverGameObject()) << "over a sprite only";
    // Finger 0 stays on the sprite while finger 1 lands on the panel, so the answers below differ
    // by pointer id. The call without an argument still follows finger 0.
    input.Press(onPanel, 1);
    world.Step();
    EXPECT_FALSE(events->IsPointerOverGameObject()) << "-1 asks about the first finger";
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    EXPECT_TRUE(events->IsPointerOverGameObject(1));
    EXPECT_FALSE(events->IsPointerOverGameObject(7)) << "no such finger";

    // Finger 0 goes first, in a frame of its own, so that the next step shows the release of
    // finger 1 alone.
    input.Release(0);
    world.Step();
    input.Release(1);
    world.Step();
    EXPECT_TRUE(events->IsPointerOverGameObject(1))
        << "in the frame it is lifted the finger is still there";
    world.Step();
    EXPECT_FALSE(events->IsPointerOverGameObject(1));

    panel->raycastTarget = false;
    input.Press(onPanel, 0);
    world.Step();
    EXPECT_FALSE(events->IsPointerOverGameObject()) << "an element that lets taps through";
}

TEST_F(EventSystemQueries, TheMouseCountsWhileItsButtonIsDown) {
    // A mouse that only hovers is not counted as a pointer. With the button down it answers both
    // to the default id and to 0.
    input.MouseMove(onPanel);
    world.Step();
    EXPECT_FALSE(events->IsPointerOverGameObject());
    input.MouseDown(onPanel);
    world.Step();
    EXPECT_TRUE(events->IsPointerOverGameObject());
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_FALSE(events->IsPointerOverGameObject(1));
}

TEST_F(EventSystemQueries, RaycastAllReportsUIThen2DThen3DWithLayersAndOrders) {
    const int ui = LayerMask::NameToLayer("UI");
    const int draggable = LayerMask::NameToLayer("Draggable");
    panel->gameObject()->layer = ui;
    Image* icon = MakeImage("Icon", panel->transform(), Square(50));
    icon->gameObject()->layer = ui;
    // Same place and size as Icon, but it must be missing from the results because it takes no
    // raycasts.
    MakeImage("Hidden", panel->transform(), Square(50))->raycastTarget = false;
    AddSpriteWithCollider("Low", {0, 0, 0}, 0);
    AddSpriteWithCollider("High", {0, 0, 0}, 2)->gameObject()->layer = draggable;
    // Order 9 would put this sprite ahead of High and Low, so its absence shows that the layer
    // keeps it out.
    AddSpriteWithCollider("Ignored", {0, 0, 0}, 9)->gameObject()->layer =
        LayerMask::NameToLayer("Ignore Raycast");
    GameObject* box = GameObject::Create("Box");
    // The box is one unit deep, so its front face is at z = 5 - 0.5 = 4.5, which is 14.5 from the
    // camera at z = -10.
    box->transform()->SetPosition({0, 0, 5});
    box->AddComponent<BoxCollider>();

    PointerEventData data;
    data.position = onPanel;
    std::vector<RaycastResult> results;
    results.push_back({});  // cleared first
    events->RaycastAll(data, results);

    struct Expected {
        const char* name;
        RaycastModule module;
        int layer;
        int sortingOrder;
    };
    // The interface comes first with the child before its parent, then the sprites with the higher
    // sorting order first, then the 3D box, though the objects were created in another order.
    const Expected expected[] = {
        {"Icon", RaycastModule::UI, ui, 0},
        {"Panel", RaycastModule::UI, ui, 0},
        {"High", RaycastModule::Physics2D, draggable, 2},
        {"Low", RaycastModule::Physics2D, 0, 0},
        {"Box", RaycastModule::Physics3D, 0, 0},
    };
    // An assert rather than an expect: the checks below index into the results and would read past
    // the end of a shorter list.
    ASSERT_EQ(results.size(), std::size(expected));
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].gameObject->name(), expected[i].name) << i;
        EXPECT_EQ(results[i].module, expected[i].module) << i;
        EXPECT_EQ(results[i].layer, expected[i].layer) << i;
        EXPECT_EQ(results[i].sortingOrder, expected[i].sortingOrder) << i;
        EXPECT_EQ(results[i].screenPosition, onPanel) << i;
    }
    EXPECT_GT(results[0].depth, results[1].depth);
    EXPECT_NEAR(results[2].distance, 10, 1e-3f) << "from the camera at z -10 to the sprites' plane";
    EXPECT_NEAR(results[4].distance, 14.5f, 1e-3f) << "to the box's front face";
    EXPECT_NEAR(results[4].worldPosition.z, 4.5f, 1e-3f);
    EXPECT_NE(results[3].collider2D, nullptr);
    EXPECT_NE(results[4].collider, nullptr);

    // What the interface check of the 3D rooms asks: is any hit on the UI layer?
    auto onUI = [&] {
        // Captures by reference, so each call uses the current data.position and refills the same
        // results vector, whose size is checked at the end.
        events->RaycastAll(data, results);
        return std::any_of(results.begin(), results.end(),
                           [ui](const RaycastResult& r) { return r.layer == ui; });
    };
    EXPECT_TRUE(onUI());
    // 0.45 units are about 86 pixels: past the panel's half side of 75, within the sprites' 96.
    // High, Low and Box remain, which makes three.
    data.position = At(0, 0.45f);  // beside the panel, still over the sprites
    EXPECT_FALSE(onUI());
    EXPECT_EQ(results.size(), 3u);
}

}  // namespace
}  // namespace engine::test
