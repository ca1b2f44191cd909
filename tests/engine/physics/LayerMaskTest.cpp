/*
 * Covers the translation between layer names, numbers and bit masks, and the matrix of layer pairs
 * that do not collide. Masks use one bit per layer, from 0 to 31, and the tests hold the range
 * checks to that. The matrix is tried first by itself and then through the 2D and 3D physics,
 * which keep separate ones.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/physics/3d/Physics.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

TEST(LayerMask, NamedLayersRoundTrip) {
    const struct {
        const char* name;
        int layer;
    } cases[] = {{"Default", 0},  {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},        {"UI", 5},
                 {"Draggable", 8}, {"Wall", 9},         {"Interactable", 10},  {"Interactive", 11}};
    for (const auto& c : cases) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name) << c.layer;
    }
}

TEST(LayerMask, UnknownNamesAndLayers) {
    EXPECT_EQ(LayerMask::NameToLayer("Slots"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // Layers end at 31, so 32 is the first number past the range.
    EXPECT_EQ(LayerMask::LayerToName(32), "");
}

TEST(LayerMask, GetMaskSetsOneBitPerKnownName) {
    EXPECT_EQ(LayerMask::GetMask("Default"), 1);
    EXPECT_EQ(LayerMask::GetMask("Wall", "Interactable"), (1 << 9) | (1 << 10));
    // An unknown name adds no bit. Its layer number is -1, which must not be used as a shift.
    EXPECT_EQ(LayerMask::GetMask("Wall", "nothing by this name"), 1 << 9);
    EXPECT_EQ(LayerMask::GetMask(), 0);
    EXPECT_TRUE(LayerMask::Contains(LayerMask::GetMask("UI"), 5));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::GetMask("UI"), 4));
    // Even a full mask does not contain layer 32, and shifting a 32-bit value that far would be
    // undefined.
    EXPECT_FALSE(LayerMask::Contains(~0, 32));
}

TEST(LayerCollisionMatrix, IgnoringIsSymmetricAndReversible) {
    LayerCollisionMatrix m;
    EXPECT_FALSE(m.GetIgnoreLayerCollision(3, 7));
    m.IgnoreLayerCollision(3, 7, true);
    EXPECT_TRUE(m.GetIgnoreLayerCollision(3, 7));
    EXPECT_TRUE(m.GetIgnoreLayerCollision(7, 3));
    // The mask has a bit for each layer that still collides, so ignoring 7 clears only bit 7 in
    // layer 3's mask, and the reverse for layer 7.
    EXPECT_EQ(m.CollisionMask(3), static_cast<int32_t>(~(1u << 7)));
    EXPECT_EQ(m.CollisionMask(7), static_cast<int32_t>(~(1u << 3)));
    m.IgnoreLayerCollision(7, 3, false);
    EXPECT_FALSE(m.GetIgnoreLayerCollision(3, 7));
    // All 32 bits set again reads as -1 in a signed integer.
    EXPECT_EQ(m.CollisionMask(3), -1);
}

TEST(LayerCollisionMatrix, EachPhysicsHasItsOwnAndANewAppResetsThem) {
    {
        testing::World world;
        Physics2D::IgnoreLayerCollision(8, 9);
        EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
        EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 8));
        EXPECT_EQ(Physics2D::GetLayerCollisionMask(8), static_cast<int32_t>(~(1u << 9)));
    }
    // The braces above end the first World before this one starts, and the ignored pair must not
    // carry over.
    testing::World next;
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
}

}  // namespace
}  // namespace engine::test
