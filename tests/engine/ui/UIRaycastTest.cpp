/*
 * Checks which graphics a screen point hits and in what order, front to back. Tests build small
 * canvases of centred squares, cast at a point and compare the names returned by HitNames, or read
 * the raw results when depth, layer or canvas matter. Squares share the screen centre in most
 * scenes, so one point passes through them all and the list shows the sorting or the filtering
 * alone.
 */
#include "engine/ui/UIRaycast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

using testing::World;

// Centred squares of the given size.
RectSpec Square(float size, Vector2 at = {0, 0}) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {size, size}};
}

// Keeps the order of the results, so comparing with a list of names checks both which objects were
// hit and which came first.
std::vector<std::string> HitNames(Vector2 point) {
    std::vector<std::string> names;
    for (const UIRaycastResult& hit : UIRaycast(point)) names.push_back(hit.gameObject->name());
    return names;
}

// The middle of the 1080 by 1920 reference area that MakeCanvas uses by default, where a Square
// without an offset is centred.
const Vector2 kCentre{540, 960};

TEST(UIRaycast, HigherSortingOrderCanvasesComeFirst) {
    World world;
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    Canvas* middle = MakeCanvas("Middle", 2);
    MakeImage("InLow", low->transform(), Square(200));
    MakeImage("InHigh", high->transform(), Square(200));
    MakeImage("InMiddle", middle->transform(), Square(200));
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"InHigh", "InMiddle", "InLow"}));

    // Changed after a first cast, so the second one shows that the order is read anew and that
    // negative values sort below zero.
    high->sortingOrder = -1;
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"InMiddle", "InLow", "InHigh"}));
}

TEST(UIRaycast, LaterSiblingsAndChildrenComeBeforeEarlierOnes) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    Image* back = MakeImage("Back", canvas->transform(), Square(400));
    MakeImage("BackChild", back->transform(), Square(100));
    Image* front = MakeImage("Front", canvas->transform(), Square(200));
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Front", "BackChild", "Back"}));

    // Moving Front to index 0 puts it behind Back and Back's child, though its size and position
    // stay the same.
    front->transform()->SetSiblingIndex(0);
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"BackChild", "Back", "Front"}));

    const std::vector<UIRaycastResult> hits = UIRaycast(kCentre);
    ASSERT_EQ(hits.size(), 3u);
    // Depth falls along the list: the graphic nearest the viewer has the greatest value.
    EXPECT_GT(hits[0].depth, hits[1].depth);
    EXPECT_GT(hits[1].depth, hits[2].depth);
    EXPECT_EQ(hits[0].canvas, canvas);
}

TEST(UIRaycast, OnlyPointsInsideTheRectangleHit) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Square", canvas->transform(), Square(200, {100, 0}));  // spans x 540..740
    // The square is centred on (640, 960) with a half size of 100, so it covers x 540 to 740 and y
    // 860 to 1060. The points lie just within or just beyond those edges: y 865 hits and y 1065
    // misses, x 539 and x 745 miss on either side.
    const struct {
        Vector2 point;
        bool hit;
    } cases[] = {{{640, 960}, true},
                 {{545, 865}, true},
                 {{539, 960}, false},
                 {{745, 960}, false},
                 {{640, 1065}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(!UIRaycast(c.point).empty(), c.hit) << c.point.x << ", " << c.point.y;
}

TEST(UIRaycast, SkipsNonTargetsInactiveObjectsAndDisabledGraphics) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Target", canvas->transform(), Square(400));
    Image* notTarget = MakeImage("NotTarget", canvas->transform(), Square(300));
    // This image and the two after it are later siblings of Target and cover the centre, so if one
    // were not skipped it would appear in the list ahead of Target.
    notTarget->raycastTarget = false;
    Image* inactive = MakeImage("Inactive", canvas->transform(), Square(300));
    inactive->gameObject()->SetActive(false);
    Image* disabled = MakeImage("Disabled", canvas->transform(), Square(300));
    disabled->SetEnabled(false);
    auto* label =
        MakeRect("Label", canvas->transform(), Square(200))->gameObject()->AddComponent<Text>();
    label->text = "Play";
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Label", "Target"}));

    // Switching off the canvas component alone removes the whole tree from the cast; its game
    // objects stay active.
    canvas->SetEnabled(false);
    EXPECT_TRUE(UIRaycast(kCentre).empty());
}

TEST(UIRaycast, CanvasGroupsThatDoNotBlockRaycastsHideTheirSubtree) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    Image* panel = MakeImage("Panel", canvas->transform(), Square(600));
    MakeImage("Child", panel->transform(), Square(200));
    Image* island = MakeImage("Island", panel->transform(), Square(100));
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    auto* islandGroup = island->gameObject()->AddComponent<CanvasGroup>();
    // Cuts Island off from the panel's group, so its own group decides, and that one still blocks
    // ray casts. Once the flag is cleared the panel's setting reaches Island too and nothing is
    // left to hit.
    islandGroup->ignoreParentGroups = true;
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Island"}));

    islandGroup->ignoreParentGroups = false;
    EXPECT_TRUE(UIRaycast(kCentre).empty());

    group->SetEnabled(false);  // a disabled group has no effect
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Island", "Child", "Panel"}));
    group->SetEnabled(true);
    group->blocksRaycasts = true;
    group->alpha = 0;  // alpha does not stop ray casts
    EXPECT_EQ(HitNames(kCentre).size(), 3u);
}

TEST(UIRaycast, MasksClipWhatCanBeHit) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* viewport = MakeRect("Viewport", canvas->transform(), Square(200));
    viewport->gameObject()->AddComponent<RectMask2D>();
    MakeImage("Cell", viewport, Square(100, {0, 120}));  // above the viewport's top edge
    MakeImage("Visible", viewport, Square(100, {0, 0}));
    // The cell covers y 1030 to 1130 and the viewport ends at 1060. The point at 1080 is therefore
    // inside the cell but outside the mask, which is what makes it miss.
    EXPECT_TRUE(HitNames({540, 960 + 120}).empty());
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Visible"}));
}

TEST(UIRaycast, ReportsLayerAndNestedCanvasesSortOnTheirOwn) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* nestedRoot = MakeRect("Nested", canvas->transform(), Square(300));
    auto* nested = nestedRoot->gameObject()->AddComponent<Canvas>();
    Image* inNested = MakeImage("InNested", nestedRoot, Square(200));
    inNested->gameObject()->layer = 5;
    MakeImage("After", canvas->transform(), Square(200));
    // Without overrideSorting the nested canvas is part of its parent's tree.
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"After", "InNested"}));

    // From here the nested canvas sorts by its own order, 3 against the parent's 0, so InNested
    // moves ahead of After although After is the later sibling.
    nested->overrideSorting = true;
    nested->sortingOrder = 3;
    const std::vector<UIRaycastResult> hits = UIRaycast(kCentre);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "InNested");
    EXPECT_EQ(hits[0].layer, 5);
    EXPECT_EQ(hits[0].sortingOrder, 3);
    // The result names the nearest canvas, not the root one.
    EXPECT_EQ(hits[0].canvas, nested);
    EXPECT_NEAR(hits[0].worldPosition.x, 540, 1e-3f);
    EXPECT_EQ(hits[1].gameObject->name(), "After");
}

}  // namespace
}  // namespace engine::test
