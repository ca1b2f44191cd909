/*
 * Checks how a gradient turns a position t into a colour. Colour keys and alpha keys form separate
 * tracks, which are blended linearly or, in fixed mode, stepped, and a t beyond the outermost keys
 * takes the nearest key's value.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

#include "engine/math/MathFormat.h"

namespace engine {
namespace {

TEST(Gradient, DefaultIsOpaqueWhite) {
    const Gradient gradient;
    EXPECT_EQ(gradient.Evaluate(0.0f), Color::white());
    EXPECT_EQ(gradient.Evaluate(0.7f), Color::white());
}

TEST(Gradient, BlendsColourAndAlphaSeparately) {
    Gradient gradient;
    gradient.SetKeys({{Color::blue(), 1.0f}, {Color::red(), 0.0f}},
                     {{1.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 1.0f}});
    // A quarter of the way from red to blue gives (0.75, 0, 0.25), while alpha falls from 1 to 0.5
    // between its own keys at 0 and 0.5, which gives 0.75.
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.75f, 0.0f, 0.25f, 0.75f));
    EXPECT_EQ(gradient.Evaluate(0.75f), Color(0.25f, 0.0f, 0.75f, 0.25f));
    EXPECT_EQ(gradient.Evaluate(-1.0f), Color(1.0f, 0.0f, 0.0f, 1.0f));  // t clamped
    EXPECT_EQ(gradient.Evaluate(2.0f), Color(0.0f, 0.0f, 1.0f, 0.0f));
}

TEST(Gradient, KeysInsideTheRangeHoldTheirColourOutside) {
    Gradient gradient;
    gradient.colorKeys = {{Color::green(), 0.8f}, {Color::red(), 0.2f}};  // unsorted on purpose
    EXPECT_EQ(gradient.Evaluate(0.1f), Color::red());
    EXPECT_EQ(gradient.Evaluate(0.5f), Color(0.5f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(gradient.Evaluate(0.9f), Color::green());
}

TEST(Gradient, FixedModeTakesTheFirstKeyAtOrAfterT) {
    Gradient gradient;
    gradient.mode = GradientMode::Fixed;
    gradient.SetKeys({{Color::red(), 0.2f}, {Color::green(), 0.6f}, {Color::blue(), 1.0f}},
                     {{1.0f, 0.4f}, {0.5f, 1.0f}});
    struct Case {
        float t;
        Color expected;
    };
    // Colour steps after 0.2 and 0.6 but alpha after 0.4, so t = 0.3 is already green yet still
    // opaque. A key's own time still belongs to it.
    for (const Case& c :
         {Case{0.0f, Color(1.0f, 0.0f, 0.0f, 1.0f)}, Case{0.2f, Color(1.0f, 0.0f, 0.0f, 1.0f)},
          Case{0.3f, Color(0.0f, 1.0f, 0.0f, 1.0f)}, Case{0.6f, Color(0.0f, 1.0f, 0.0f, 0.5f)},
          Case{0.61f, Color(0.0f, 0.0f, 1.0f, 0.5f)}, Case{1.0f, Color(0.0f, 0.0f, 1.0f, 0.5f)}}) {
        EXPECT_EQ(gradient.Evaluate(c.t), c.expected) << c.t;
    }
}

}  // namespace
}  // namespace engine
