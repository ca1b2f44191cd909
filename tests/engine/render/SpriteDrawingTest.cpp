/*
 * Checks how sprite renderers turn into pixels: placement, flips, tint and blending, slicing,
 * masks, outlines and missing textures. Each test fills a fresh World with the shared camera and a
 * few sprites, captures the screen and reads chosen pixels back. Several tests then change a
 * renderer, mask or material and capture again, so the second picture shows the effect of that one
 * change. Sample points are mostly taken just inside and just outside an expected edge.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// The fraction of a pixel is dropped, so world x 0.55 (645.6) reads column 645. Samples should
// keep clear of an edge by more than a pixel.
Color32 At(const RgbaImage& frame, float worldX, float worldY) {
    const Vector2 p = WorldToTestScreen(worldX, worldY);
    return frame.Get(static_cast<int>(p.x), static_cast<int>(p.y));
}

TEST(SpriteDrawing, SpriteCoversItsBoundsOnScreen) {
    World world;
    MainCamera2D();
    AddSpriteObject("red", SolidSprite(kRed, 100, 50), {1, -1, 0});
    const RgbaImage& frame = RenderSystem::Current().Capture();
    EXPECT_EQ(frame.width(), 1080);
    EXPECT_EQ(frame.height(), 1920);
    // 1 x 0.5 units centred on (1, -1): 192 x 96 pixels from (636, 720).
    EXPECT_EQ(frame.Get(636, 720), kRed);
    // The covered range leaves out its far end: 636 + 192 = 828 and 720 + 96 = 816, so 827 and 815
    // are the last red column and row. The four black samples lie one pixel beyond each side.
    EXPECT_EQ(frame.Get(827, 815), kRed);
    EXPECT_EQ(frame.Get(635, 720), kBlack);
    EXPECT_EQ(frame.Get(828, 720), kBlack);
    EXPECT_EQ(frame.Get(636, 719), kBlack);
    EXPECT_EQ(frame.Get(636, 816), kBlack);
}

// Combines a parent's offset and turn with the child's own offset and scale, so a wrong order of
// these steps moves the bar off the sampled points.
TEST(SpriteDrawing, ScaleRotationAndParentsMoveThePicture) {
    World world;
    MainCamera2D();
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({1, 0, 0});
    parent->transform()->SetEulerAngles({0, 0, 90});
    SpriteRenderer* bar =
        AddSpriteObject("bar", SolidSprite(kRed, 200, 20), {0, 0, 0}, 0, parent->transform());
    // The local position replaces the world position set by AddSpriteObject. The parent's quarter
    // turn carries (1, 0) to (0, 1), and its offset of (1, 0) is then added.
    bar->transform()->SetLocalPosition({1, 0, 0});  // world (1, 1) after the parent's turn
    bar->transform()->SetLocalScale({2, 1, 1});     // 4 x 0.2 units, turned upright
    const RgbaImage& frame = RenderSystem::Current().Capture();
    EXPECT_EQ(At(frame, 1, 1), kRed);
    // Turned upright, the bar spans y -1 to 3 and x 0.9 to 1.1, so these two samples sit just
    // inside its ends.
    EXPECT_EQ(At(frame, 1, 2.9f), kRed);
    EXPECT_EQ(At(frame, 1, -0.9f), kRed);
    EXPECT_EQ(At(frame, 1.3f, 1), kBlack);
    // A bar that had not been turned would reach x 3 at this height and show red here.
    EXPECT_EQ(At(frame, 2.5f, 1), kBlack);
}

TEST(SpriteDrawing, FlipsMirrorAboutThePivot) {
    World world;
    MainCamera2D();
    // Left half red, right half blue; pivot at the left edge.
    auto texture = std::make_unique<Texture2D>(RgbaImage(2, 1, kRed));
    texture->SetPixel(1, 0, Color::blue());
    // At 1 pixel per unit each texel is a full unit wide, so the sprite spans x 0 to 2 with red
    // first.
    Sprite* sprite = RuntimeAssets::Current().Adopt(
        std::make_unique<Sprite>(std::move(texture), Rect{0, 0, 2, 1}, Vector2{0, 0.5f}, 1.0f));
    SpriteRenderer* r = AddSpriteObject("flag", sprite, {0, 0, 0});
    const RgbaImage& plain = RenderSystem::Current().Capture();
    EXPECT_EQ(At(plain, 0.5f, 0), kRed);
    EXPECT_EQ(At(plain, 1.5f, 0), kBlue);
    EXPECT_EQ(At(plain, -0.5f, 0), kBlack);
    // The mirror line is the pivot at x 0, not the picture's middle: the span becomes -2 to 0, and
    // red stays next to the pivot.
    r->flipX = true;
    const RgbaImage& flipped = RenderSystem::Current().Capture();
    EXPECT_EQ(At(flipped, -0.5f, 0), kRed);
    EXPECT_EQ(At(flipped, -1.5f, 0), kBlue);
    EXPECT_EQ(At(flipped, 0.5f, 0), kBlack);
    // Bounds must flip along with the picture.
    EXPECT_EQ(r->bounds().min().x, -2.0f);
}

TEST(SpriteDrawing, ColourTintsAndAlphaBlendsOverWhatIsBelow) {
    World world;
    MainCamera2D();
    AddSpriteObject("blue", SolidSprite(kBlue), {0, 0, 0}, 0);
    SpriteRenderer* top = AddSpriteObject("white", SolidSprite({255, 255, 255, 255}), {0, 0, 0}, 1);
    top->color = Color(1, 0, 0, 0.5f);
    // White times the tint is red at alpha 0.5, which rounds to 128 of 255. The red on top gives
    // 128, and the blue below keeps 255 - 128 = 127.
    EXPECT_EQ(At(RenderSystem::Current().Capture(), 0, 0), (Color32{128, 0, 127, 255}));
    // At alpha 0 the tint's green must leave no trace.
    top->color = Color(0, 1, 0, 0.0f);
    EXPECT_EQ(At(RenderSystem::Current().Capture(), 0, 0), kBlue);
}

TEST(SpriteDrawing, SlicedModeKeepsBordersAndStretchesTheMiddle) {
    World world;
    MainCamera2D();
    // 30 x 30 pixels: a 10-pixel red border around a blue middle.
    auto texture = std::make_unique<Texture2D>(RgbaImage(30, 30, kRed));
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) texture->SetPixel(x, y, Color::blue());
    // At 10 pixels per unit the sprite is naturally 3 x 3 units, and each 10-pixel border is 1
    // unit thick.
    Sprite* sprite = RuntimeAssets::Current().Adopt(
        std::make_unique<Sprite>(std::move(texture), Rect{0, 0, 30, 30}, Vector2{0.5f, 0.5f}, 10.0f,
                                 Vector4{10, 10, 10, 10}));
    SpriteRenderer* r = AddSpriteObject("panel", sprite, {0, 0, 0});
    r->drawMode = SpriteDrawMode::Sliced;
    // Four units of width minus two borders leave the middle 2 units, from x -1 to 1. The height
    // stays at its natural 3, so the middle spans y -0.5 to 0.5.
    r->size = {4, 3};
    const RgbaImage& frame = RenderSystem::Current().Capture();
    EXPECT_EQ(At(frame, -1.5f, 0), kRed);  // left border: 1 unit wide whatever the size
    // This sample tells slicing from plain stretching, which would start the blue at x -0.67 and
    // leave red here.
    EXPECT_EQ(At(frame, -0.9f, 0), kBlue);
    // The point is within the middle's columns but above its rows, so it belongs to the top
    // border; the next one is in the corner.
    EXPECT_EQ(At(frame, 0.9f, 1.2f), kRed);
    EXPECT_EQ(At(frame, 1.9f, 1.4f), kRed);
    EXPECT_EQ(At(frame, 2.1f, 0), kBlack);
    EXPECT_NEAR(r->bounds().size().x, 4.0f, 1e-5f);
}

// Runs the same scene under each interaction and samples one point under the mask and one beside
// it.
TEST(SpriteDrawing, MasksShowInsideOrOutsideSprites) {
    struct Case {
        SpriteMaskInteraction interaction;
        Color32 insideMask, outsideMask;
    };
    const Case cases[] = {
        {SpriteMaskInteraction::None, kRed, kRed},
        {SpriteMaskInteraction::VisibleInsideMask, kRed, kBlack},
        {SpriteMaskInteraction::VisibleOutsideMask, kBlack, kRed},
    };
    for (const Case& c : cases) {
        // A new World for each case keeps the mask and sprite of the previous case out of the
        // picture.
        World world;
        MainCamera2D();
        // The mask covers x in [-1, 0]; the red sprite spans [-1.5, 1.5].
        GameObject* maskObject = GameObject::Create("mask");
        maskObject->transform()->SetPosition({-0.5f, 0, 0});
        maskObject->AddComponent<SpriteMask>()->sprite = SolidSprite({255, 255, 255, 255});
        SpriteRenderer* r = AddSpriteObject("red", SolidSprite(kRed, 300, 100), {0, 0, 0});
        r->maskInteraction = c.interaction;
        const RgbaImage& frame = RenderSystem::Current().Capture();
        // The interaction's number is added to a failure message, since all cases share these
        // lines.
        EXPECT_EQ(At(frame, -0.5f, 0), c.insideMask) << static_cast<int>(c.interaction);
        EXPECT_EQ(At(frame, 1.0f, 0), c.outsideMask) << static_cast<int>(c.interaction);
    }
}

TEST(SpriteDrawing, MaskAlphaCutoffDecidesWhichTexelsMask) {
    World world;
    MainCamera2D();
    auto texture = std::make_unique<Texture2D>(RgbaImage(2, 1, {255, 255, 255, 30}));
    texture->SetPixel(1, 0, Color(1, 1, 1, 0.9f));
    // Two texels at 1 pixel per unit with a centred pivot: the faint one covers x -1 to 0 and the
    // strong one 0 to 1.
    Sprite* maskSprite = RuntimeAssets::Current().Adopt(
        std::make_unique<Sprite>(std::move(texture), Rect{0, 0, 2, 1}, Vector2{0.5f, 0.5f}, 1.0f));
    GameObject* maskObject = GameObject::Create("mask");
    auto* mask = maskObject->AddComponent<SpriteMask>();
    mask->sprite = maskSprite;
    // Four units wide, the sprite lies under both texels, so only the mask decides what shows.
    SpriteRenderer* r = AddSpriteObject("red", SolidSprite(kRed, 400, 100), {0, 0, 0});
    r->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    const RgbaImage& frame = RenderSystem::Current().Capture();
    EXPECT_EQ(At(frame, -0.5f, 0), kBlack);  // alpha 30 is below the 0.2 cutoff
    EXPECT_EQ(At(frame, 0.5f, 0), kRed);
    // Alpha 30 of 255 is about 0.118, which lies between the old cutoff of 0.2 and the new 0.05,
    // so the left texel starts to mask.
    mask->alphaCutoff = 0.05f;
    EXPECT_EQ(At(RenderSystem::Current().Capture(), -0.5f, 0), kRed);
}

TEST(SpriteDrawing, OutlineMaterialDrawsTheBlockColourAroundTheShape) {
    World world;
    MainCamera2D();
    SpriteRenderer* r = AddSpriteObject("item", SolidSprite(kRed), {0, 0, 0});
    Material outline(Material::kOutlineShader);
    r->SetSharedMaterial(&outline);
    MaterialPropertyBlock block;
    // The block is filled from the renderer first, then changed and handed back with
    // SetPropertyBlock; later changes are handed over the same way.
    r->GetPropertyBlock(block);
    block.SetColor("_OutlineColor", Color::green());
    block.SetFloat("_OutlineThickness", 10);  // texture pixels: 0.1 units, about 19 screen pixels
    r->SetPropertyBlock(block);
    const Color32 green = Color::green();
    const RgbaImage& frame = RenderSystem::Current().Capture();
    EXPECT_EQ(At(frame, 0, 0), kRed);
    // The shape ends at 0.5 and the outline at 0.6, so 0.55 is green and 0.65 is clear.
    EXPECT_EQ(At(frame, 0.55f, 0), green);
    EXPECT_EQ(At(frame, 0, -0.55f), green);
    // Near the corner the sample is about 0.057 units from (0.5, 0.5), within the 0.1 thickness
    // measured diagonally as well.
    EXPECT_EQ(At(frame, 0.54f, 0.54f), green);
    EXPECT_EQ(At(frame, 0.65f, 0), kBlack);

    // Thickness 0 (what releasing the outline writes) or another shader: no outline.
    block.SetFloat("_OutlineThickness", 0);
    r->SetPropertyBlock(block);
    EXPECT_EQ(At(RenderSystem::Current().Capture(), 0.55f, 0), kBlack);
    // Thickness goes back to 10 so that the missing outline in the last capture can only come from
    // the changed shader.
    block.SetFloat("_OutlineThickness", 10);
    r->SetPropertyBlock(block);
    outline.SetShaderName(Material::kDefaultShader);
    EXPECT_EQ(At(RenderSystem::Current().Capture(), 0.55f, 0), kBlack);
}

TEST(SpriteDrawing, SpritesWithoutSpriteOrTextureDrawNothing) {
    World world;
    MainCamera2D();
    AddSpriteObject("empty", nullptr, {0, 0, 0});
    auto texture = std::make_unique<Texture2D>(RgbaImage(4, 4, kRed));
    // The sprite gets a plain pointer while the test keeps ownership, which lets the texture go
    // away first.
    Sprite* orphan = Sprite::Create(texture.get(), {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f);
    AddSpriteObject("orphan", orphan, {0, 0, 0});
    // Red here shows that the sprite does draw while its texture lives, so the black after the
    // reset is caused by the loss.
    EXPECT_EQ(At(RenderSystem::Current().Capture(), 0, 0), kRed);
    texture.reset();  // the sprite's texture is gone
    EXPECT_EQ(orphan->texture(), nullptr);
    EXPECT_EQ(At(RenderSystem::Current().Capture(), 0, 0), kBlack);
}

}  // namespace
}  // namespace engine::test
