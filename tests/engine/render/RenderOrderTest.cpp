/*
 * Checks which renderer ends up on top, by drawing overlapping red and blue sprites and reading
 * the pixel at the world origin's place on screen. Cameras draw in increasing depth; within one
 * camera, renderers sort by sorting layer, order, distance and creation, and a SortingGroup takes
 * part as a single unit. The last tests check the layer list itself: ids stay with their names,
 * while a layer's value is its position in the list. That list belongs to the running World, so
 * the tests set it after creating one.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// Renders a new frame on each call, so a test can change the scene and sample again without
// stepping the World.
Color32 CentrePixel() {
    const RgbaImage& frame = RenderSystem::Current().Capture();
    const Vector2 p = WorldToTestScreen(0, 0);
    return frame.Get(static_cast<int>(p.x), static_cast<int>(p.y));
}

// Two overlapping sprites at the origin; which one shows decides the order.
struct Placement {
    const char* layer;
    int order;
    float z;
};

// Each criterion counts only when all earlier ones tie. Front comes after Default in the list, so
// red wins the first case although its order is -100 against 100. Smaller z is nearer the camera.
// With everything equal, blue wins because it is created second.
TEST(RenderOrder, LayerThenOrderThenDistanceThenCreationDecideWhatIsOnTop) {
    struct Case {
        const char* name;
        Placement red, blue;
        Color32 expected;
    };
    const Case cases[] = {
        {"later layer wins over order", {"Front", -100, 0}, {"Default", 100, 0}, kRed},
        {"earlier layer loses", {"Back", 50, 0}, {"Default", 0, 0}, kBlue},
        {"higher order wins", {"Default", 2, 0}, {"Default", 1, 0}, kRed},
        {"lower order loses", {"Default", -1, 0}, {"Default", 0, 0}, kBlue},
        {"nearer the camera wins", {"Default", 0, -1}, {"Default", 0, 0}, kRed},
        {"farther loses", {"Default", 0, 2}, {"Default", 0, 0}, kBlue},
        {"unknown layer sorts as Default", {"NoSuchLayer", 1, 0}, {"Default", 0, 0}, kRed},
        {"all equal: the newer on top", {"Default", 0, 0}, {"Default", 0, 0}, kBlue},
    };
    for (const Case& c : cases) {
        // A new World for each row, so sprites and cameras of earlier rows cannot show up in the
        // frame.
        World world;
        // The layers must exist before the sprites name them below, as an unknown name falls back
        // to Default.
        SortingLayer::SetLayers({"Back", "Default", "Front"});
        MainCamera2D();
        SpriteRenderer* red =
            AddSpriteObject("red", SolidSprite(kRed), {0, 0, c.red.z}, c.red.order);
        red->SetSortingLayerName(c.red.layer);
        SpriteRenderer* blue =
            AddSpriteObject("blue", SolidSprite(kBlue), {0, 0, c.blue.z}, c.blue.order);
        blue->SetSortingLayerName(c.blue.layer);
        EXPECT_EQ(CentrePixel(), c.expected) << c.name;
    }
}

TEST(RenderOrder, TheScreenShowsEveryScreenCameraInIncreasingDepth) {
    // A second camera looks at a red square from the side, the main one at a blue one.
    struct Case {
        const char* name;
        float secondDepth;
        bool secondEnabled;
        Color32 expected;
    };
    const Case cases[] = {
        {"deeper second camera draws over the main one", 1, true, kRed},
        {"shallower second camera is drawn over", -1, true, kBlue},
        {"equal depth: the later camera draws last", 0, true, kRed},
        {"a disabled camera draws nothing", 5, false, kBlue},
    };
    for (const Case& c : cases) {
        World world;
        MainCamera2D();
        AddSpriteObject("blue", SolidSprite(kBlue), {0, 0, 0});
        // Twenty units away, the red sprite reaches the centre of the screen only through the
        // second camera, which is moved to the same x below.
        AddSpriteObject("red", SolidSprite(kRed), {20, 0, 0});
        Camera* side = MainCamera2D();
        // The helper made this camera too, so the tag is changed to leave the first one as the
        // main camera.
        side->gameObject()->tag = "Untagged";
        side->transform()->SetPosition({20, 0, -10});
        side->depth = c.secondDepth;
        side->SetEnabled(c.secondEnabled);
        EXPECT_EQ(CentrePixel(), c.expected) << c.name;
    }
}

TEST(RenderOrder, SortingGroupSortsItsChildrenAsOneUnit) {
    World world;
    MainCamera2D();
    // Inside the group the red child has a far higher order than the blue sprite outside it,
    // but the group as a whole is below.
    GameObject* groupObject = GameObject::Create("group");
    auto* group = groupObject->AddComponent<SortingGroup>();
    group->sortingOrder = 0;
    // Order 100 counts only against siblings in the group. Outside it the group's 0 is compared
    // with blue's 1, so blue is on top until the group is raised to 2.
    AddSpriteObject("red", SolidSprite(kRed), {0, 0, 0}, 100, groupObject->transform());
    AddSpriteObject("blue", SolidSprite(kBlue), {0, 0, 0}, 1);
    EXPECT_EQ(CentrePixel(), kBlue);

    group->sortingOrder = 2;
    EXPECT_EQ(CentrePixel(), kRed);

    // Disabled, the group no longer groups: the children's own orders count again.
    group->sortingOrder = -5;
    // If the group still counted, -5 would put red below blue. Red shows because its own order of
    // 100 now stands against blue's 1.
    group->SetEnabled(false);
    EXPECT_EQ(CentrePixel(), kRed);
}

TEST(RenderOrder, InsideAGroupChildrenSortByTheirOwnOrder) {
    World world;
    MainCamera2D();
    GameObject* groupObject = GameObject::Create("group");
    groupObject->AddComponent<SortingGroup>();
    SpriteRenderer* red =
        AddSpriteObject("red", SolidSprite(kRed), {0, 0, 0}, 5, groupObject->transform());
    SpriteRenderer* blue =
        AddSpriteObject("blue", SolidSprite(kBlue), {0, 0, 0}, 3, groupObject->transform());
    EXPECT_EQ(CentrePixel(), kRed);
    blue->sortingOrder = 6;
    EXPECT_EQ(CentrePixel(), kBlue);
    // The list runs from back to front: red with order 5 is drawn first, then blue with 6 over it.
    const std::vector<Renderer*> order = RenderSystem::Current().DrawOrder(*Camera::main());
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], red);
    EXPECT_EQ(order[1], blue);
}

// Red lies above blue, so blue shows exactly when red is left out. Each way of hiding red is
// undone before the next one is tried, so every blue result has a single cause.
TEST(RenderOrder, DisabledInactiveDestroyedAndCulledRenderersAreNotDrawn) {
    World world;
    Camera* camera = MainCamera2D();
    AddSpriteObject("blue", SolidSprite(kBlue), {0, 0, 0}, 0);
    SpriteRenderer* red = AddSpriteObject("red", SolidSprite(kRed), {0, 0, 0}, 1);
    EXPECT_EQ(CentrePixel(), kRed);
    red->SetEnabled(false);
    EXPECT_EQ(CentrePixel(), kBlue);
    red->SetEnabled(true);
    red->gameObject()->SetActive(false);
    EXPECT_EQ(CentrePixel(), kBlue);
    red->gameObject()->SetActive(true);
    red->gameObject()->layer = 5;
    // Clears only bit 5, which hides the layer red was just moved to and keeps blue visible. The
    // value -1 below has all bits set and shows every layer again.
    camera->cullingMask = ~(1 << 5);
    EXPECT_EQ(CentrePixel(), kBlue);
    camera->cullingMask = -1;
    EXPECT_EQ(CentrePixel(), kRed);
    Object::Destroy(red->gameObject());
    // Destroy is deferred, so the World has to step before red is gone from the frame.
    world.Step();
    EXPECT_EQ(CentrePixel(), kBlue);
}

// Values follow the list: Back 0, Default 1, Front 2. After the change Front has a new position
// but keeps its id. A list without Default gets it added at the front, and a missing name returns
// 0, the id of Default.
TEST(SortingLayers, ValuesFollowTheListAndIdsStay) {
    World world;
    EXPECT_EQ(SortingLayer::layerNames(), (std::vector<std::string>{"Default"}));
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    const int front = SortingLayer::NameToID("Front");
    EXPECT_NE(front, 0);
    EXPECT_EQ(SortingLayer::IDToName(front), "Front");
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Back"), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Default"), 1);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(front), 2);
    EXPECT_EQ(SortingLayer::NameToID("Missing"), 0);
    SortingLayer::SetLayers({"Front", "Back"});
    EXPECT_EQ(SortingLayer::NameToID("Front"), front);
    EXPECT_EQ(SortingLayer::layerNames(), (std::vector<std::string>{"Default", "Front", "Back"}));
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(12345), 0);  // unknown ids draw as Default
}

// An id without a layer takes the value Default has at that moment, not a fixed 0. With Front at 0
// and Default at 1, the dropped Back, -3 and an id never given out all yield 1.
TEST(SortingLayers, IdsLeftOutOfTheListDrawAsDefaultWherever) {
    World world;
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    const int back = SortingLayer::NameToID("Back"), front = SortingLayer::NameToID("Front");
    SortingLayer::SetLayers({"Front", "Default"});
    struct Case {
        int id;
        int value;
    };
    for (const Case c :
         {Case{front, 0}, Case{0, 1}, Case{back, 1}, Case{-3, 1}, Case{front + 50, 1}})
        EXPECT_EQ(SortingLayer::GetLayerValueFromID(c.id), c.value) << "id " << c.id;
    // Back was absent from the previous list, so it returns under a new id, while Front was in
    // both and keeps its own. The old id of Back stays unknown and now gives 0, because Default
    // has moved to the first place.
    SortingLayer::SetLayers({"Back", "Front"});  // Default first, and Back under a new id
    const int newBack = SortingLayer::NameToID("Back");
    EXPECT_NE(newBack, back);
    for (const Case c : {Case{0, 0}, Case{newBack, 1}, Case{front, 2}, Case{back, 0}})
        EXPECT_EQ(SortingLayer::GetLayerValueFromID(c.id), c.value) << "id " << c.id;
}

TEST(SortingLayers, ANewAppStartsFromDefaultOnly) {
    {
        World world;
        SortingLayer::SetLayers({"A", "B"});
    }
    World world;
    EXPECT_EQ(SortingLayer::layerNames(), (std::vector<std::string>{"Default"}));
}

}  // namespace
}  // namespace engine::test
