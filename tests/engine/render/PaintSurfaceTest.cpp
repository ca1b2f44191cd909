/*
 * Checks a paintable surface whose remaining paint is measured as a share of the alpha it started
 * with. Circles and moving brushes erase texels, given in world coordinates, and the tests read
 * the result through alphaShare, NearestCovered and the rendered frame. The fixture gives each
 * test its own World, in which the helpers create their objects. Brushes act only when the World
 * steps, while EraseCircle takes effect at once.
 */
#include "engine/render/PaintSurface.h"

#include <gtest/gtest.h>

#include <numbers>

#include "RenderTestSupport.h"
#include "engine/object/ObjectWorld.h"
#include "engine/render/PaintBrush.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

constexpr Color32 kBlack{0, 0, 0, 255};

// Reads the pixel under a world position; the cast drops the fraction, which picks the pixel that
// contains the point.
Color32 At(const RgbaImage& frame, float worldX, float worldY) {
    const Vector2 p = WorldToTestScreen(worldX, worldY);
    return frame.Get(static_cast<int>(p.x), static_cast<int>(p.y));
}

class PaintSurfaceTest : public ::testing::Test {
protected:
    /// A 4 x 4 surface of 64 x 64 texels at `at`, scaled by `scale`.
    PaintSurface* Surface(Vector3 at = {0, 0, 0}, Vector3 scale = {1, 1, 1}) {
        // The scope stays open until size and colour are set, so both assignments are part of
        // building the object.
        BuildScope build;
        GameObject* go = GameObject::Create("Dirt");
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(scale);
        auto* surface = go->AddComponent<PaintSurface>();
        surface->size = {4, 4};
        surface->paintColor = Color::red();
        return surface;
    }
    PaintBrush* Brush(PaintSurface* surface, Vector3 at, float radius) {
        GameObject* go = GameObject::Create("Brush");
        go->transform()->SetPosition(at);
        auto* brush = go->AddComponent<PaintBrush>();
        brush->surface = surface;
        brush->radius = radius;
        return brush;
    }

    World world;
};

// The surface covers 16 square units, so a full circle of radius 1 clears pi / 16, about 0.196.
// Centred on the right edge at x = 2, only half of it lands, giving pi / 32. In the last row the
// scale makes the surface 8 x 2, again 16 units, and the radius of 0.5 stays in world units: the
// circle is not stretched with the surface.
TEST_F(PaintSurfaceTest, ErasingACircleLeavesTheShareOutsideItAndCountsEachTexelOnce) {
    struct Case {
        const char* name;
        Vector3 at;
        Vector3 scale;
        Vector3 centre;
        float radius;
        float cleared;  ///< world area cleared, over the surface's world area
    };
    const float pi = std::numbers::pi_v<float>;
    const Case table[] = {
        {"inside", {0, 0, 0}, {1, 1, 1}, {0.5f, -0.5f, 0}, 1, pi / 16},
        {"half over the edge", {0, 0, 0}, {1, 1, 1}, {2, 0, 0}, 1, pi / 32},
        {"outside", {0, 0, 0}, {1, 1, 1}, {5, 5, 0}, 1, 0},
        {"moved and scaled", {3, 1, 0}, {2, 0.5f, 1}, {3, 1, 0}, 0.5f, pi * 0.25f / 16},
    };
    for (const Case& row : table) {
        SCOPED_TRACE(row.name);
        PaintSurface* surface = Surface(row.at, row.scale);
        EXPECT_FLOAT_EQ(surface->alphaShare(), 1);
        surface->EraseCircle(row.centre, row.radius);
        const float share = surface->alphaShare();
        // The tolerance allows for the round edge being cut into square texels.
        EXPECT_NEAR(share, 1 - row.cleared, 0.01f);
        // The same circle again finds only cleared texels, so the share must not fall a second
        // time.
        surface->EraseCircle(row.centre, row.radius);
        EXPECT_FLOAT_EQ(surface->alphaShare(), share);
        // Switches the finished surface off before the next row adds its own.
        surface->gameObject()->SetActive(false);
    }
}

// An alpha of 0.5 is stored as 128, so the mask starts with 255 + 128 = 383. Erasing the left
// texel leaves 128 of 383, about 0.334. The erase is written into the assigned texture itself. A
// new texture is fully transparent, and a surface with no paint at all reports a share of 0.
TEST_F(PaintSurfaceTest, AnAuthoredMaskCountsItsOwnAlphaAndAnEmptyOneIsAlreadyClean) {
    auto* half = Texture2D::Create(2, 1);
    half->SetPixel(0, 0, Color(1, 1, 1, 1));
    half->SetPixel(1, 0, Color(1, 1, 1, 0.5f));
    PaintSurface* surface = nullptr;
    PaintSurface* clean = nullptr;
    {
        BuildScope build;
        surface = GameObject::Create("Painted")->AddComponent<PaintSurface>();
        surface->size = {2, 1};
        surface->mask = half;
        clean = GameObject::Create("Clean")->AddComponent<PaintSurface>();
        clean->mask = Texture2D::Create(2, 2);
    }
    EXPECT_FLOAT_EQ(clean->alphaShare(), 0);
    // The left texel carries two thirds of the coverage.
    surface->EraseCircle({-0.5f, 0, 0}, 0.3f);
    EXPECT_NEAR(surface->alphaShare(), 128.0f / 383.0f, 1e-6f);
    EXPECT_EQ(half->GetPixel(0, 0).a, 0);
}

TEST_F(PaintSurfaceTest, ABrushErasesTheWholeWayItMovedOnlyWhileEnabled) {
    PaintSurface* surface = Surface();
    PaintBrush* brush = Brush(surface, {-1.5f, 0, 0}, 0.2f);
    world.Step();
    const float afterDab = surface->alphaShare();
    EXPECT_LT(afterDab, 1);
    // One frame's jump across the surface still leaves a continuous stroke.
    brush->transform()->SetPosition({1.5f, 0, 0});
    world.Step();
    Vector3 left;
    for (float x = -1.3f; x <= 1.3f; x += 0.05f) {
        // The nearest paint to a point on the path must lie off to the side, beyond the stroke.
        // Any gap would leave paint close to y = 0 and fail here.
        ASSERT_TRUE(surface->NearestCovered({x, 0, 0}, left));
        EXPECT_GT(std::abs(left.y), 0.1f) << "covered at x " << x;
    }
    const float afterStroke = surface->alphaShare();
    // Disabled, it leaves the surface alone; enabled again, it does not join the old stroke.
    brush->SetEnabled(false);
    brush->transform()->SetPosition({1.5f, 1.5f, 0});
    world.Step();
    EXPECT_FLOAT_EQ(surface->alphaShare(), afterStroke);
    brush->transform()->SetPosition({-1.5f, 1.5f, 0});
    brush->SetEnabled(true);
    world.Step();
    // The point lies halfway between where the disabled brush stood and where it was enabled
    // again, so paint found there shows that this move drew no stroke.
    ASSERT_TRUE(surface->NearestCovered({0, 1.5f, 0}, left));
    EXPECT_NEAR(left.x, 0, 0.1f);
    EXPECT_NEAR(left.y, 1.5f, 0.1f);
}

TEST_F(PaintSurfaceTest, NearestCoveredFindsTheClosestPaintAndNothingOnceAllIsGone) {
    PaintSurface* surface = Surface({10, 0, 0});
    Vector3 nearest;
    ASSERT_TRUE(surface->NearestCovered({0, 0, 0}, nearest));
    // The surface spans x from 8 to 12 in 64 texels of 1/16 unit, so the nearest texel centre is
    // half a texel inside the left edge, at 8.03125.
    EXPECT_NEAR(nearest.x, 8 + 1.0f / 32, 1e-4f);
    // The corners are about 2.83 from the centre, so a radius of 3 clears everything.
    surface->EraseCircle({10, 0, 0}, 3);
    EXPECT_FLOAT_EQ(surface->alphaShare(), 0);
    EXPECT_FALSE(surface->NearestCovered({0, 0, 0}, nearest));
}

TEST_F(PaintSurfaceTest, DrawsItsPaintTintedByTheMaterialColourAndNothingWhereErased) {
    MainCamera2D();
    PaintSurface* surface = Surface();
    EXPECT_EQ(At(RenderSystem::Current().Capture(), 1, 1), (Color32{255, 0, 0, 255}));
    surface->EraseCircle({1, 1, 0}, 0.5f);
    const RgbaImage& erased = RenderSystem::Current().Capture();
    EXPECT_EQ(At(erased, 1, 1), kBlack);
    EXPECT_EQ(At(erased, -1, -1), (Color32{255, 0, 0, 255}));
    // A tint with zero alpha hides paint that is still there, so black here does not mean erased.
    surface->meshRenderer()->material()->SetColor(PaintSurface::kTintProperty, Color(1, 1, 1, 0));
    EXPECT_EQ(At(RenderSystem::Current().Capture(), -1, -1), kBlack);
}

}  // namespace
}  // namespace engine::test
