/*
 * Builds small scenes in a fresh World, renders them on the CPU and compares single pixels with
 * positions worked out by hand. The cases cover line and mesh renderers, overlays, frames of
 * another size, viewports and render textures. A scene is set up first, then captured or rendered,
 * and the resulting image is read back. Expected positions rest on the shared camera's scale of
 * 192 pixels per unit with world (0, 0) at pixel (540, 960), and rows grow with world y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};

// Casting to int drops the fraction, so the pixel that contains the point is read: y 0.14 gives
// 960 + 26.88 and reads row 986. The mapping holds only for a full 1080 x 1920 frame seen by
// MainCamera2D.
Color32 At(const RgbaImage& frame, float worldX, float worldY) {
    const Vector2 p = WorldToTestScreen(worldX, worldY);
    return frame.Get(static_cast<int>(p.x), static_cast<int>(p.y));
}

// The object sits at y 1 while the points are given around y 0, so the two coordinate modes put
// the line in different places and one pixel can tell them apart.
TEST(LineRenderer, DrawsThickSegmentsThroughItsPoints) {
    World world;
    MainCamera2D();
    GameObject* go = GameObject::Create("line");
    go->transform()->SetPosition({0, 1, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = 0.5f;
    line->widthMultiplier = 0.5f;  // 0.25 units: 48 pixels
    line->startColor = line->endColor = Color::red();
    line->SetPositions({{-2, 0, 0}, {2, 0, 0}, {2, -3, 0}});
    const RgbaImage& world1 = RenderSystem::Current().Capture();
    // The stroke reaches 0.125 units, or 24 pixels, to each side of its centre line. A point 0.1
    // units off (19.2 pixels) is inside, and one 0.14 units off (26.9 pixels) is outside. The
    // vertical segment at x 2 is checked the same way: 2.2 is 0.2 units away.
    EXPECT_EQ(At(world1, 0, 0), kRed);
    EXPECT_EQ(At(world1, 0, 0.1f), kRed);
    EXPECT_EQ(At(world1, 0, 0.14f), kBlack);
    EXPECT_EQ(At(world1, 2, -1.5f), kRed);
    EXPECT_EQ(At(world1, 2.2f, -1.5f), kBlack);

    line->useWorldSpace = false;  // now relative to the object at (0, 1)
    const RgbaImage& local = RenderSystem::Current().Capture();
    EXPECT_EQ(At(local, 0, 1), kRed);
    EXPECT_EQ(At(local, 0, 0), kBlack);
    // The points span y 0 to -3, so their middle is -1.5, and the object's y of 1 lifts it to
    // -0.5. Bounds must follow the same mode as the drawing.
    EXPECT_NEAR(line->bounds().center.y, 1.0f - 1.5f, 1e-5f);

    // Three points have indices 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(line->SetPosition(3, {}), std::out_of_range);
    // A single point forms no segment, so the pixel that was red a moment ago turns black.
    line->SetPositionCount(1);
    EXPECT_EQ(At(RenderSystem::Current().Capture(), 0, 1), kBlack);
}

// The drawer paints by itself, but its moment in the frame comes from the renderer's sortingOrder,
// between sprites of order 0 and 2.
TEST(MeshRenderer, DrawerRunsAtTheRenderersPlaceInTheOrder) {
    World world;
    MainCamera2D();
    AddSpriteObject("below", SolidSprite(kRed), {0, 0, 0}, 0);
    GameObject* go = GameObject::Create("skeleton");
    auto* mesh = go->AddComponent<MeshRenderer>();
    mesh->sortingOrder = 1;
    std::vector<Vector2> seen;
    // The lambda holds references to locals, so they must outlive every capture. A failed ASSERT
    // here returns from the lambda, not from the whole test.
    mesh->drawer = [&](RenderContext& context) {
        Vector2 centre;
        ASSERT_TRUE(context.WorldToPixel(go->transform()->position(), centre));
        seen.push_back(centre);
        // 0.25 units at 192 pixels per unit is 48 pixels, so the triangle surrounds the centre
        // pixel that is read back below.
        const float half = 0.25f * context.PixelsPerUnitAt(go->transform()->position());
        FillTriangle(context.target,
                     {centre + Vector2{-half, -half}, centre + Vector2{0, half},
                      centre + Vector2{half, -half}},
                     Color::green(), context.StateFor(SpriteMaskInteraction::None));
    };
    EXPECT_EQ(At(RenderSystem::Current().Capture(), 0, 0), kGreen);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].x, 540.0f, 1e-3f);
    EXPECT_NEAR(seen[0].y, 960.0f, 1e-3f);

    // The new sprite hides the triangle, yet the drawer still runs, which the second entry in seen
    // proves.
    AddSpriteObject("above", SolidSprite(kRed), {0, 0, 0}, 2);
    EXPECT_EQ(At(RenderSystem::Current().Capture(), 0, 0), kRed);
    EXPECT_EQ(seen.size(), 2u);

    // The view reaches 540 / 192 = 2.8125 units to each side. At x 10 the box lies wholly outside.
    // At x 3 the object's own position is outside, but its box still overlaps the view, so it
    // counts as visible.
    mesh->localBounds = Bounds({0, 0, 0}, {2, 2, 0});
    go->transform()->SetPosition({10, 0, 0});
    EXPECT_FALSE(mesh->isVisible());
    go->transform()->SetPosition({3, 0, 0});
    EXPECT_TRUE(mesh->isVisible());
}

TEST(RenderSystem, OverlaysDrawOverTheCameraInKeyOrder) {
    World world;
    MainCamera2D();
    AddSpriteObject("sprite", SolidSprite(kRed), {0, 0, 0}, 1000);
    RenderSystem& system = RenderSystem::Current();
    std::vector<int> calls;
    // The tag and colour are copied into the returned closure because paint's parameters are gone
    // when the overlay runs; calls is shared by reference.
    auto paint = [&](int tag, Color color) {
        return [&calls, tag, color](RgbaImage& target, StencilBuffer& stencil) {
            calls.push_back(tag);
            EXPECT_EQ(stencil.width(), target.width());
            // Each overlay must find a stencil of the target's size with this pixel at zero.
            EXPECT_EQ(stencil.Get(540, 960), 0);
            FillQuad(target, RectCorners({500, 900, 100, 100}), color);
        };
    };
    // Equal keys keep the order they were added in, so the keys 5, -1, 5 run as tags 1, 2, 3 and
    // white ends on top.
    system.AddOverlay(5, paint(2, Color::green()));
    const auto first = system.AddOverlay(-1, paint(1, Color::blue()));
    system.AddOverlay(5, paint(3, Color::white()));
    const RgbaImage& frame = system.Capture();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(frame.Get(540, 960), (Color32{255, 255, 255, 255}));
    // The sprite covers rows 864 to 1055 and the overlays stop before 1000, so row 1030 shows the
    // sprite. Its order of 1000 does not lift it over the overlays.
    EXPECT_EQ(frame.Get(540, 1030), kRed);  // the sprite still shows where no overlay drew

    calls.clear();
    system.RemoveOverlay(first);
    system.Capture();
    EXPECT_EQ(calls, (std::vector<int>{2, 3}));
}

TEST(RenderSystem, AFrameOfAnotherSizeShowsTheWholeScreenScaledAndOpaque) {
    World world;
    Camera* camera = MainCamera2D();
    // Zero alpha here makes the opaque blue expected below meaningful.
    camera->backgroundColor = Color(0, 0, 1, 0);
    // One unit is 192 screen pixels, 96 in a half-size frame: the sprite covers 222..318 across and
    // 432..528 up there.
    AddSpriteObject("sprite", SolidSprite(kRed), {0, 0, 0});
    RenderSystem& system = RenderSystem::Current();
    std::vector<int> overlaySizes;
    system.AddOverlay(0, [&overlaySizes](RgbaImage& target, StencilBuffer& stencil) {
        overlaySizes.push_back(target.width());
        overlaySizes.push_back(stencil.width());
    });
    RgbaImage half(540, 960);
    system.Capture(half);
    constexpr Color32 kBlue{0, 0, 255, 255};
    EXPECT_EQ(half.Get(270, 480), kRed);
    EXPECT_EQ(half.Get(225, 480), kRed);
    EXPECT_EQ(half.Get(218, 480), kBlue);
    EXPECT_EQ(half.Get(270, 434), kRed);
    EXPECT_EQ(half.Get(270, 429), kBlue);
    EXPECT_EQ(half.Get(0, 0), kBlue);
    EXPECT_EQ(half.Get(539, 959), kBlue);
    // One overlay call saw a target and a stencil that both had the width of the half-size frame,
    // not of the screen.
    EXPECT_EQ(overlaySizes, (std::vector<int>{540, 540}));
    // The screen's own frame, which ReadPixels reads, is not touched.
    EXPECT_TRUE(system.screenFrame().empty());

    // An image without pixels ends the capture before overlays run, so the list keeps its two
    // entries.
    RgbaImage empty;
    system.Capture(empty);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(overlaySizes.size(), 2u);
}

// A sprite is present, so black proves that nothing is drawn without a camera, while the frame
// still gets its full size.
TEST(RenderSystem, CaptureWithoutMainCameraIsBlackAndScreenSized) {
    World world;
    AddSpriteObject("sprite", SolidSprite(kRed), {0, 0, 0});
    const RgbaImage& frame = RenderSystem::Current().Capture();
    EXPECT_EQ(frame.width(), 1080);
    EXPECT_EQ(frame.height(), 1920);
    EXPECT_EQ(frame.Get(540, 960), kBlack);
}

// The same clear colour with alpha 0 goes through both paths: the screen forces alpha to 255, and
// the texture keeps 0.
TEST(RenderSystem, ScreenHasNoTransparencyButRenderTexturesKeepIt) {
    World world;
    Camera* camera = MainCamera2D();
    camera->backgroundColor = Color(0, 0, 1, 0);
    EXPECT_EQ(RenderSystem::Current().Capture().Get(5, 5), (Color32{0, 0, 255, 255}));
    RenderTexture texture(64, 64);
    camera->targetTexture = &texture;
    camera->Render();
    EXPECT_EQ(texture.image().Get(5, 5), (Color32{0, 0, 255, 0}));
}

TEST(RenderSystem, ViewportRectLimitsWhatTheCameraClearsAndDraws) {
    World world;
    Camera* camera = MainCamera2D();
    camera->backgroundColor = Color::blue();
    camera->rect = {0, 0, 0.5f, 1};
    AddSpriteObject("wide", SolidSprite(kRed, 1000, 100), {0, 0, 0});
    // The odd grey marks pixels the camera must leave alone; black could be mistaken for a clear.
    RgbaImage target(1080, 1920, {9, 9, 9, 255});
    RenderSystem::Current().Render(*camera, target);
    EXPECT_EQ(target.Get(100, 100), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(target.Get(700, 100), (Color32{9, 9, 9, 255}));
    // The sprite is 10 units, or 1920 pixels, wide around x 270, so without clipping it would also
    // cover x 700.
    EXPECT_EQ(target.Get(300, 960), kRed);  // the view's centre is x 270
    EXPECT_EQ(target.Get(700, 960), (Color32{9, 9, 9, 255}));
}

TEST(RenderTexture, CameraRendersIntoItAndReadPixelsCopiesFromTheActiveOne) {
    World world;
    Camera* camera = MainCamera2D();
    camera->backgroundColor = Color(0, 0, 0, 0);
    AddSpriteObject("red", SolidSprite(kRed), {0, 0, 0});
    // The screenshot flow of the older popups: an h x h target and an RGB texture, a part read.
    RenderTexture* target = RenderTexture::Create(1920, 1920, 24);
    Texture2D* picture = Texture2D::Create(200, 200, TextureFormat::RGB24);
    camera->targetTexture = target;
    camera->Render();
    camera->targetTexture = nullptr;
    EXPECT_EQ(target->image().Get(960, 960), kRed);
    // The sprite covers columns 864 to 1055, so 863 is the first clear one to its left.
    EXPECT_EQ(target->image().Get(960 - 97, 960),
              (Color32{0, 0, 0, 0}));  // 192 pixels per unit here too

    // The former active target is put back after the read, since the screen read at the end
    // depends on it.
    const Ref<RenderTexture> previous = RenderTexture::active;
    RenderTexture::active = target;
    // Source columns 860 to 959 land in 0 to 99. Picture column 99 is therefore source 959, in the
    // sprite, and column 0 is source 860, four pixels left of it.
    picture->ReadPixels({860, 910, 100, 100}, 0, 0);
    RenderTexture::active = previous;
    EXPECT_EQ(picture->GetPixel(99, 50), Color::red());
    EXPECT_EQ(picture->GetPixel(0, 50), Color::black());  // transparent black read into RGB: opaque
    EXPECT_EQ(picture->GetPixel(150, 150), Color::black());  // not written
    Object::Destroy(target);
    world.Step();

    // Without an active target, ReadPixels reads the last screen frame.
    RenderSystem::Current().Capture();
    Texture2D fromScreen(2, 2);
    // Pixel (1, 1) of the copy is screen pixel (540, 960), the middle of the sprite.
    fromScreen.ReadPixels({539, 959, 2, 2}, 0, 0);
    EXPECT_EQ(fromScreen.GetPixel(1, 1), Color::red());
}

}  // namespace
}  // namespace engine::test
