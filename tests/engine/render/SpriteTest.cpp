/*
 * Checks sprite geometry and lifetime, and the pictures generated for placeholder sprites. The
 * geometry tests compare pivot, bounds, texture coordinates and physics outlines with values
 * derived from pixels per unit. The lifetime tests destroy sprites, textures and a whole World in
 * different orders and look at what remains. The placeholder tests read the generated image
 * directly, without rendering a scene.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/math/MathFormat.h"
#include "engine/render/PlaceholderSprites.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

TEST(Sprite, BoundsAndPivotAreInLocalUnits) {
    Texture2D texture(256, 128);
    const Sprite sprite(&texture, {32, 0, 200, 100}, {0.25f, 0}, 50.0f);
    // The pivot is given as a fraction but reported in pixels: 0.25 of 200 is 50.
    EXPECT_EQ(sprite.pivot(), Vector2(50, 0));
    // The rect is 200 / 50 = 4 by 2 units, and the pivot is 1 unit from the left edge. The box
    // therefore spans x -1 to 3 and y 0 to 2, with its centre at (1, 1).
    EXPECT_EQ(sprite.bounds().center, Vector3(1.0f, 1.0f, 0));
    EXPECT_EQ(sprite.bounds().size(), Vector3(4, 2, 0));
    EXPECT_EQ(sprite.uvRect(), Rect(0.125f, 0, 200.0f / 256.0f, 100.0f / 128.0f));
    EXPECT_EQ(sprite.texture(), &texture);
    // Sizes are divided by pixels per unit, so zero is refused in the constructor.
    EXPECT_THROW(Sprite(&texture, {0, 0, 1, 1}, {0, 0}, 0.0f), std::invalid_argument);
}

TEST(Sprite, PhysicsShapeDefaultsToTheRectOutline) {
    Texture2D texture(100, 100);
    Sprite sprite(&texture, {0, 0, 100, 100}, {0.5f, 0.5f}, 100.0f);
    ASSERT_EQ(sprite.GetPhysicsShapeCount(), 1);
    // The stale point proves that the call replaces the list's contents instead of adding to them.
    std::vector<Vector2> points{{9, 9}};
    EXPECT_EQ(sprite.GetPhysicsShape(0, points), 4);
    // Corners run counter-clockwise from the lower left, relative to the centred pivot.
    EXPECT_EQ(points,
              (std::vector<Vector2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}));
    EXPECT_THROW(sprite.GetPhysicsShape(1, points), std::out_of_range);
    // The override takes the place of the default outline, which is why the count is 2 and not 3.
    sprite.OverridePhysicsShape({{{0, 0}, {1, 0}, {0, 1}}, {{2, 2}, {3, 2}, {2, 3}}});
    EXPECT_EQ(sprite.GetPhysicsShapeCount(), 2);
    EXPECT_EQ(sprite.GetPhysicsShapePointCount(1), 3);
}

TEST(Sprite, CreatedSpritesLiveUntilDestroyedOrTheAppEnds) {
    // Declared outside the block so that it outlives the World and can show that the sprite went
    // with it.
    Ref<Sprite> kept;
    {
        World world;
        auto* texture = RuntimeAssets::Current().Adopt(std::make_unique<Texture2D>(4, 4));
        // The 1 x 1 black "Background" sprite of the first-use dim layer: 100 pixels per unit.
        Sprite* dot = Sprite::Create(texture, {0, 0, 1, 1}, {0.5f, 0.5f}, 100.0f);
        EXPECT_EQ(dot->bounds().size(), Vector3(0.01f, 0.01f, 0));
        Sprite* other = Sprite::Create(texture, {0, 0, 4, 4}, {0, 0});
        kept = other;
        // The adopted texture and the two created sprites make three; Create registers its sprite
        // without a call to Adopt.
        EXPECT_EQ(RuntimeAssets::Current().LiveCount(), 3u);
        Object::Destroy(dot);
        // The destroyed sprite is gone from the count after this step.
        world.Step();
        EXPECT_EQ(RuntimeAssets::Current().LiveCount(), 2u);
        EXPECT_TRUE(kept);
    }
    EXPECT_FALSE(kept);
}

TEST(Sprite, AnOwnedTextureMayBeDestroyedBeforeItsSprite) {
    World world;
    std::unique_ptr<Sprite> sprite =
        PlaceholderSprites::Rectangle("box", {.size = {4, 4}, .fill = Color::red()});
    Object::DestroyImmediate(sprite->texture());
    EXPECT_EQ(sprite->texture(), nullptr);
    // With no texture left to divide by, the coordinates fall back to the whole unit square.
    EXPECT_EQ(sprite->uvRect(), Rect(0, 0, 1, 1));
    sprite.reset();  // must not delete the texture a second time
}

TEST(PlaceholderSprites, RectangleHasADarkerOnePixelBorder) {
    const auto sprite =
        PlaceholderSprites::Rectangle("box", {.size = {20, 10}, .fill = Color(1, 0.5f, 0, 1)});
    const RgbaImage& image = sprite->texture()->image();
    EXPECT_EQ(sprite->name(), "box");
    EXPECT_EQ(image.width(), 20);
    EXPECT_EQ(image.height(), 10);
    // The border is the fill with each colour channel times 0.6 and alpha unchanged: (1, 0.5, 0)
    // becomes (0.6, 0.3, 0).
    const Color32 fill = Color(1, 0.5f, 0, 1), border = Color(0.6f, 0.3f, 0, 1);
    EXPECT_EQ(image.Get(10, 5), fill);
    // The pixel diagonally inside the corner already has the fill colour, so the border is exactly
    // one pixel there.
    EXPECT_EQ(image.Get(1, 1), fill);
    for (auto [x, y] : {std::pair{0, 0}, {19, 9}, {10, 0}, {10, 9}, {0, 5}, {19, 5}})
        EXPECT_EQ(image.Get(x, y), border);
    EXPECT_EQ(sprite->bounds().size(), Vector3(0.2f, 0.1f, 0));
}

TEST(PlaceholderSprites, CircleIsTransparentOutsideAndBorderedAtItsEdge) {
    const auto sprite =
        PlaceholderSprites::Circle("ball", {.size = {40, 40}, .fill = Color::green()});
    const RgbaImage& image = sprite->texture()->image();
    EXPECT_EQ(image.Get(20, 20), Color32(Color::green()));
    // Corners of the square image lie outside the circle and must have zero alpha.
    EXPECT_EQ(image.Get(0, 0).a, 0);
    EXPECT_EQ(image.Get(39, 39).a, 0);
    EXPECT_EQ(image.Get(0, 20),
              Color32(Color(0, 0.6f, 0, 1)));  // the leftmost pixel of the middle row
    EXPECT_EQ(image.Get(1, 20), Color32(Color::green()));
    // One zero side is enough for the size to be rejected.
    EXPECT_THROW((void)PlaceholderSprites::Circle("bad", {.size = {0, 5}}), std::invalid_argument);
}

TEST(PlaceholderSprites, ALabelIsDrawnInTheBorderColourAtTheLargestSizeThatFits) {
    const Color fill(1, 1, 1, 1);
    const Color32 ink = Color(0.6f, 0.6f, 0.6f, 1);
    struct Inked {
        // The start values lie beyond any row, so the first inked pixel replaces both.
        int count = 0, bottom = 1 << 20, top = -1;
    };
    // The outermost pixels are left out because the border has the same colour as the label. Only
    // exact matches count, so a blended edge pixel is missed, which the tolerances below allow
    // for.
    auto inked = [&](const RgbaImage& image) {
        Inked n;
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x)
                if (image.Get(x, y) == ink) {
                    ++n.count;
                    n.bottom = std::min(n.bottom, y);
                    n.top = std::max(n.top, y);
                }
        return n;
    };
    // "I" is narrow, so half the height limits it: an em of 20 pixels, a capital 0.71 of that.
    const auto one = PlaceholderSprites::Rectangle("one", {.size = {40, 40}, .fill = fill, .label = "I"});
    const Inked i = inked(one->texture()->image());
    // A capital of about 0.714 em at 20 pixels is 14.3 rows high; the doubled sprite below expects
    // 28.6.
    EXPECT_NEAR(i.top - i.bottom + 1, 0.714f * 20, 1.5f);
    EXPECT_NEAR((i.top + i.bottom) / 2.0f, 20, 2) << "centred";
    const auto twice = PlaceholderSprites::Rectangle("two", {.size = {80, 80}, .fill = fill, .label = "I"});
    const Inked i2 = inked(twice->texture()->image());
    EXPECT_NEAR(i2.top - i2.bottom + 1, 0.714f * 40, 1.5f) << "twice the sprite, twice the label";
    // Without a label no inner pixel has the ink colour, so the counts above come from the letter.
    EXPECT_EQ(inked(PlaceholderSprites::Rectangle("none", {.size = {40, 40}, .fill = fill})->texture()->image()).count, 0);
    // A long label shrinks to fit 90 % of the width.
    const auto wide = PlaceholderSprites::Rectangle("wide", {.size = {100, 20}, .fill = fill, .label = "WWWWWWWWWW"});
    const RgbaImage& strip = wide->texture()->image();
    int left = 100, right = -1;
    for (int y = 1; y < strip.height() - 1; ++y)
        for (int x = 1; x < strip.width() - 1; ++x)
            if (strip.Get(x, y).r < 250) {
                // Any pixel darker than the white fill counts here, blended ones too, because the
                // label's full extent matters.
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // Ninety percent of 100 pixels, centred, leaves about 5 free on each side.
    EXPECT_GE(left, 4);
    EXPECT_LE(right, 95);
    EXPECT_GT(right - left, 70) << "no smaller than it must be";
    // One too long for any size still draws, clipped, without failing.
    const auto tiny = PlaceholderSprites::Circle("tiny", {.size = {3, 3}, .fill = fill, .label = "WWWWWWWW"});
    EXPECT_EQ(tiny->texture()->image().width(), 3);
}

}  // namespace
}  // namespace engine::test
