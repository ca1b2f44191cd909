/*
 * Checks how anchors, pivot, anchored position and size turn into rectangles on the screen, and
 * how these follow changes of parent, canvas or screen. A RectSpec lists the anchor minimum,
 * anchor maximum, pivot, anchored position and size delta, in that order. Tests build rectangles
 * under a canvas, change something and compare world corners with sums worked out by hand. Some
 * changes must show at once, while others, such as a new screen size, are checked after world.Step
 * has run a frame.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UITestSupport.h"
#include "engine/app/Screen.h"
#include "engine/assets/Prefab.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

// Compares three corners, which run clockwise from the bottom left: 0 is bottom left, 1 top left
// and 2 top right. Checking the top left as well catches a rectangle that is rotated or has its
// corners in another order.
void ExpectCorners(const RectTransform* rt, Vector2 min, Vector2 max, const std::string& what) {
    const auto c = WorldCorners(rt);
    EXPECT_NEAR(c[0].x, min.x, 1e-3f) << what << " left";
    EXPECT_NEAR(c[0].y, min.y, 1e-3f) << what << " bottom";
    EXPECT_NEAR(c[2].x, max.x, 1e-3f) << what << " right";
    EXPECT_NEAR(c[2].y, max.y, 1e-3f) << what << " top";
    EXPECT_NEAR(c[1].x, min.x, 1e-3f) << what << " top-left x";
    EXPECT_NEAR(c[1].y, max.y, 1e-3f) << what << " top-left y";
}

TEST(RectTransform, RootCanvasFillsTheScreenAtReferenceResolution) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    const Rect rect = canvas->rectTransform()->rect();
    EXPECT_FLOAT_EQ(rect.width, 1080);
    EXPECT_FLOAT_EQ(rect.height, 1920);
    ExpectCorners(canvas->rectTransform(), {0, 0}, {1080, 1920}, "canvas");
}

struct AnchorCase {
    const char* name;
    RectSpec spec;
    Vector2 min, max;  // expected world corners on a 1080x1920 screen at scale 1
};

// An edge is the anchor point plus the offset, with the pivot deciding how the size spreads around
// it. For "stretch inset" the size is 1080 - 40 by 1920 - 60, or 1040x1860, centred on (530, 950),
// which gives (10, 20) to (1050, 1880). For "top band" the pivot is at the top, so the top edge is
// 1920 - 50 = 1870 and the bottom 200 lower.
TEST(RectTransform, AnchorsPivotAndAnchoredPositionPlaceTheCorners) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    const AnchorCase cases[] = {
        {"centred",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {445, 60}},
         {317.5f, 1130},
         {762.5f, 1190}},
        {"top right corner",
         {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100}},
         {860, 1790},
         {1060, 1890}},
        {"bottom left, centre pivot",
         {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {100, 100}},
         {50, 50},
         {150, 150}},
        {"full stretch", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0}, {1080, 1920}},
        {"stretch inset",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}},
         {10, 20},
         {1050, 1880}},
        {"top band", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {0, 200}}, {0, 1670}, {1080, 1870}},
        {"right column", {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {300, -100}}, {780, 50}, {1080, 1870}},
    };
    for (const AnchorCase& c : cases) {
        RectTransform* rt = MakeRect(c.name, canvas->transform(), c.spec);
        ExpectCorners(rt, c.min, c.max, c.name);
    }
}

TEST(RectTransform, ScaledCanvasScalesItsUnits) {
    World world;  // 1080x1920 screen
    Canvas* canvas = MakeCanvas("Canvas", 0, {720, 1280});
    // The screen is 1.5 times the reference in both directions, and the canvas keeps measuring
    // itself in reference units.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().width, 720);
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().height, 1280);
    RectTransform* rt =
        MakeRect("TopLeft", canvas->transform(), {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}});
    // Offsets and size are both scaled: left 10 x 1.5 = 15, top 1920 - 15 = 1905, and 100x50
    // becomes 150x75.
    ExpectCorners(rt, {15, 1830}, {165, 1905}, "top left");
    RectTransform* full =
        MakeRect("Full", canvas->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    ExpectCorners(full, {0, 0}, {1080, 1920}, "full");
}

TEST(RectTransform, WiderScreenBlendsWidthAndHeightInLogSpace) {
    AppConfig config;
    config.screenWidth = 2160;  // twice the reference width, same height
    config.screenHeight = 1920;
    World world(config);
    Canvas* canvas = MakeCanvas("Canvas");
    // The width ratio is 2 and the height ratio 1. Half way between their logarithms is the square
    // root of 2, about 1.414, where a plain average would give 1.5.
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(2.0f), 1e-5f);
    RectTransform* full =
        MakeRect("Full", canvas->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // Whatever the scale, a fully stretched child must still cover the whole screen.
    ExpectCorners(full, {0, 0}, {2160, 1920}, "full");
}

TEST(RectTransform, LocalPositionAndAnchoredPositionFollowEachOther) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt =
        MakeRect("Item", canvas->transform(), {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 50}, {40, 40}});
    // The canvas's pivot is its centre, so the bottom-left anchor is at (-540, -960) locally.
    EXPECT_NEAR(rt->localPosition().x, -440, 1e-3f);
    EXPECT_NEAR(rt->localPosition().y, -910, 1e-3f);

    // Local zero is the canvas's centre, which lies (540, 960) from the bottom-left anchor. Each
    // setter here has to show in the values read through the other ways of giving the position.
    rt->SetLocalPosition({0, 0, 0});
    EXPECT_NEAR(rt->anchoredPosition().x, 540, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 960, 1e-3f);

    rt->SetPosition({10, 20, 0});
    EXPECT_NEAR(rt->anchoredPosition().x, 10, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 20, 1e-3f);

    rt->SetAnchoredPosition({300, 400});
    EXPECT_NEAR(rt->position().x, 300, 1e-3f);
    EXPECT_NEAR(rt->position().y, 400, 1e-3f);
}

TEST(RectTransform, ChildrenKeepTheirAnchoredPositionWhenTheParentResizes) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas->transform(),
                                    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
    RectTransform* corner =
        MakeRect("Corner", panel, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}});
    RectTransform* stretch =
        MakeRect("Stretch", panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
    // A Transform-API move before the resize is taken in against the old layout.
    corner->SetLocalPosition(corner->localPosition() + Vector3{-5, 0, 0});

    panel->SetSizeDelta({600, 200});
    // The children are placed again at once, so plain Transform reads see the new layout too.
    EXPECT_NEAR(stretch->Transform::position().x, 540, 1e-3f);
    // The panel's right edge is now 540 + 300, and the corner's pivot sits 15 inside it.
    EXPECT_NEAR(corner->Transform::position().x, 540 + 300 - 15, 1e-3f);
    EXPECT_NEAR(corner->anchoredPosition().x, -15, 1e-3f);
    ExpectCorners(corner, {540 + 300 - 15 - 50, 960 + 100 - 10 - 50},
                  {540 + 300 - 15, 960 + 100 - 10}, "corner");
    ExpectCorners(stretch, {540 - 290, 960 - 90}, {540 + 290, 960 + 90}, "stretch");
    // The stretched child takes the parent's new width less its own inset: 600 - 20.
    EXPECT_FLOAT_EQ(stretch->rect().width, 580);

    // The anchored position stays (0, 0), so the panel's bottom-left corner moves to the screen's
    // centre and the panel spans 540 to 1140 by 960 to 1160. The stretched child keeps its inset
    // of 10 on all sides.
    panel->SetPivot({0, 0});  // the panel moves, its children go with it
    ExpectCorners(stretch, {540 + 10, 960 + 10}, {540 + 590, 960 + 190}, "stretch after pivot");
}

TEST(RectTransform, InstantiatedLayoutKeepsItsAnchoredPositionsUnderTheNewParent) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    const Prefab popup{"Popup", [] {
                           // Creating the object with a RectTransform is what makes the
                           // static_cast below valid. The root has no parent here, so its
                           // stretched anchors get a canvas to fill only after Instantiate.
                           GameObject* root = GameObject::Create<RectTransform>("Popup");
                           auto* rt = static_cast<RectTransform*>(root->transform());
                           rt->SetAnchorMin({0, 0});
                           rt->SetAnchorMax({1, 1});
                           rt->SetSizeDelta({0, 0});
                           MakeRect("Badge", rt, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {80, 40}});
                           return root;
                       }};
    GameObject* instance = Instantiate(popup, canvas->transform());
    auto* badge = static_cast<RectTransform*>(instance->transform()->Find("Badge"));
    ASSERT_NE(badge, nullptr);
    world.Step();  // the canvas refresh notices the reparent before anyone reads a rectangle
    // The badge is measured from the bottom-left corner of the popup, which now fills the screen,
    // so its corner is at (100, 100).
    EXPECT_NEAR(badge->Transform::position().x, 100, 1e-3f);
    EXPECT_NEAR(badge->Transform::position().y, 100, 1e-3f);
    ExpectCorners(badge, {100, 100}, {180, 140}, "badge");
    ExpectCorners(static_cast<RectTransform*>(instance->transform()), {0, 0}, {1080, 1920},
                  "popup");
}

TEST(RectTransform, ReparentKeepingWorldPositionMeasuresFromTheNewParent) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* left =
        MakeRect("Left", canvas->transform(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200}});
    RectTransform* right =
        MakeRect("Right", canvas->transform(), {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {200, 200}});
    RectTransform* item =
        MakeRect("Item", left, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20}});
    item->SetParent(right, true);
    // The world corners stay while the reference changes: the centre of the right parent is at x =
    // 980, so the item at x = 100 gets the anchored x 100 - 980 = -880.
    ExpectCorners(item, {90, 90}, {110, 110}, "kept world");
    EXPECT_NEAR(item->anchoredPosition().x, 100 - 980, 1e-3f);

    item->SetParent(left, false);  // local values kept: the anchored position stays
    // The same -880 is now measured from the left parent's centre at x = 100, so the item's centre
    // moves to -780. The height does not change, as both parents have their centre at y = 100.
    ExpectCorners(item, {100 - 980 + 90, 90}, {100 - 980 + 110, 110}, "kept local");
}

TEST(RectTransform, OffsetsAndSizeWithCurrentAnchors) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt =
        MakeRect("Bar", canvas->transform(), {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 100}});
    // Moving one pair of edges must leave the opposite pair alone, so the two calls together fix
    // all four: left 20, bottom 10, right 1080 - 40 and top 110.
    rt->SetOffsetMin({20, 10});
    rt->SetOffsetMax({-40, 110});
    ExpectCorners(rt, {20, 10}, {1040, 110}, "offsets");
    EXPECT_NEAR(rt->offsetMin().x, 20, 1e-3f);
    EXPECT_NEAR(rt->offsetMax().y, 110, 1e-3f);

    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_FLOAT_EQ(rt->rect().width, 500);
    // The anchors span the parent's 1080 units, so a width of 500 is stored as 500 - 1080.
    // Vertically the anchors coincide, and the size delta is the height itself.
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, -580);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30);
    EXPECT_FLOAT_EQ(rt->rect().height, 30);
}

TEST(RectTransform, ScreenResizeReplacesTheCanvasOnTheNextFrame) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* corner =
        MakeRect("Corner", canvas->transform(), {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}});
    // Both ratios are two thirds, so the blend of width and height plays no part. The corner stays
    // in the top right of the smaller screen and its 100 units shrink to about 66.7 pixels.
    Screen::SetResolution(720, 1280);
    world.Step();
    EXPECT_NEAR(canvas->scaleFactor(), 720.0f / 1080.0f, 1e-5f);
    const auto c = WorldCorners(corner);
    EXPECT_NEAR(c[2].x, 720, 1e-3f);
    EXPECT_NEAR(c[2].y, 1280, 1e-3f);
    EXPECT_NEAR(c[2].x - c[0].x, 100 * 720.0f / 1080.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::test
