/*
 * Stamps text into small images and measures where the pixels of a given colour land. InkOf scans
 * the image for exact matches and returns their count and extent, from which the tests judge
 * order, centring, baseline and coverage.
 */
#include "engine/ui/TextStamp.h"

#include <gtest/gtest.h>

#include "engine/render/RgbaImage.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// Pixels of the colour, and the columns and rows between which they lie.
struct Ink {
    size_t count = 0;
    // Starts inverted, so the first match sets every side; if nothing matches, left stays greater
    // than right.
    int left = 1 << 20, right = -1, bottom = 1 << 20, top = -1;
};

// Only exact matches count, so edge pixels blended with the background are left out.
Ink InkOf(const RgbaImage& image, Color32 colour) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.Get(x, y) == colour) {
                ++ink.count;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.bottom = std::min(ink.bottom, y);
                ink.top = std::max(ink.top, y);
            }
    return ink;
}

TEST(TextStamp, WritesTheLaidOutTextIntoTheImageInItsColour) {
    testing::World world;
    RgbaImage image(200, 60, {40, 90, 200, 255});
    TextSettings settings;
    settings.fontSize = 30;
    settings.alignment = TextAnchor::MiddleCenter;
    // Black is the colour for untagged text and the tag overrides it. The rectangle runs from y 15
    // to 45, which puts the line's top at 45.
    StampText(image, "HI <color=#ff0000>HI</color>", settings, {0, 15, 200, 30}, Color::black());
    const Ink black = InkOf(image, {0, 0, 0, 255}), red = InkOf(image, {255, 0, 0, 255});
    ASSERT_GT(black.count, 100u);
    ASSERT_GT(red.count, 100u);
    EXPECT_LT(black.right, red.left) << "the tagged word is the second";
    EXPECT_NEAR((black.left + red.right) / 2.0f, 100, 3) << "centred";
    // Capitals stand on the baseline, 0.8 em below the line's top (at 45).
    EXPECT_EQ(black.bottom, 45 - 24);
    // A capital is about 0.714 em tall, 21.4 pixels here, so its top lies near 42.4.
    EXPECT_NEAR(black.top, 45 - 24 + 0.714f * 30, 1.5f);

    RgbaImage clear(40, 40);  // transparent: the glyph's own coverage shows
    StampText(clear, "O", settings, {0, 5, 40, 30}, Color::white());
    EXPECT_GT(InkOf(clear, {255, 255, 255, 255}).count, 20u);
    // A pixel that no glyph covers must stay transparent.
    EXPECT_EQ(clear.Get(0, 0).a, 0);
}

}  // namespace
}  // namespace engine
