/*
 * Drives a Slider through its setters and pointer handlers, and checks its value, the anchors of
 * its fill and handle, and the calls to its listener. The fixture builds a 400-unit slider in the
 * middle of the canvas with a range of 0 to 10, and its listener appends to a shared list. Tests
 * compare that list with the expected calls, so a missing call shows as well as a surplus one.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UITestSupport.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

// Anchors at opposite corners with no offset or extra size, so the rectangle covers its parent
// exactly.
const RectSpec kStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

struct SliderFixture : ::testing::Test {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    // Centred on the 1080-wide screen it spans x 340 to 740, so a press at 340 + f * 400 points at
    // the fraction f of the track.
    RectTransform* root = MakeRect("Slider", canvas->transform(),
                                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40}});
    RectTransform* fillArea = MakeRect("Fill Area", root, kStretch);
    RectTransform* fill = MakeRect("Fill", fillArea, kStretch);
    RectTransform* handleArea = MakeRect("Handle Area", root, kStretch);
    RectTransform* handle =
        MakeRect("Handle", handleArea, {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0}});
    Slider* slider = root->gameObject()->AddComponent<Slider>();
    std::vector<float> values;

    void SetUp() override {
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->SetMaxValue(10);
        // Added last, so the list starts empty of anything the set-up itself might report.
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    // Calls the handler directly at the slider's mid-height; x is in screen pixels.
    void PressAt(float x) {
        PointerEventData data;
        data.position = {x, 960};
        slider->OnPointerDown(data);
    }
};

TEST_F(SliderFixture, WholeNumbersRoundEveryValue) {
    slider->SetWholeNumbers(true);
    // The cases run in order on one slider, and each result differs from the one before, so each
    // adds a call. Out-of-range input clamps: -4 gives 0 and 12.2 gives 10.
    const struct {
        float set;
        float expected;
    } cases[] = {{2.4f, 2}, {2.6f, 3}, {-4, 0}, {12.2f, 10}, {9.49f, 9}};
    for (const auto& c : cases) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
    }
    EXPECT_EQ(values, (std::vector<float>{2, 3, 0, 10, 9}));
    slider->SetValue(9.2f);  // rounds to the value it has: no change, no call
    EXPECT_EQ(values.size(), 5u);
    // NaN compares unequal even to itself, so a plain "has it changed" test would let it through;
    // the value must stay 9 with no call.
    slider->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->value(), 9);
    EXPECT_EQ(values.size(), 5u);
}

TEST_F(SliderFixture, ValueMovesTheFillAndTheHandle) {
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(handle->anchorMax().x, 0.25f);
    EXPECT_NEAR(WorldCorners(fill)[2].x, 340 + 100, 1e-3f);

    // From the right, 7 of 10 fills 0.7 of the track, so the fill's left anchor is 1 - 0.7 = 0.3.
    slider->direction = Slider::Direction::RightToLeft;
    slider->SetValue(7);
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.3f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);
}

TEST_F(SliderFixture, ANewRangeMovesTheFillAndClampsTheValue) {
    slider->SetValue(5);
    // The value stays 5 but its share drops from 5/10 to 5/20, so the fill must move although no
    // listener is called.
    slider->SetMaxValue(20);
    EXPECT_FLOAT_EQ(slider->value(), 5) << "still inside the range: no change, no call";
    EXPECT_EQ(values, (std::vector<float>{5}));
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    // The range is now 8 to 20; 5 clamps to 8, which is its lower end, so the fill is empty.
    slider->SetMinValue(8);
    EXPECT_FLOAT_EQ(slider->value(), 8);
    EXPECT_EQ(values, (std::vector<float>{5, 8}));
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.0f);
}

TEST_F(SliderFixture, AListenerMayDestroyTheSliderWhenANewRangeClampsTheValue) {
    slider->SetValue(5);
    // Turns false once the slider is destroyed; the raw pointer must not be used after that.
    const Ref<Slider> alive(slider);
    // Runs inside SetMinValue, so the slider dies before that call has returned. The fixture's own
    // listener still records the 8.
    slider->onValueChanged.AddListener(
        [this](float) { Object::DestroyImmediate(root->gameObject()); });
    slider->SetMinValue(8);
    EXPECT_FALSE(alive);
    EXPECT_EQ(values, (std::vector<float>{5, 8}));
}

TEST_F(SliderFixture, PressesAndDragsSetTheValueFromThePointer) {
    slider->SetWholeNumbers(true);
    // 0.73 of the range is 7.3, which rounds to 7.
    PressAt(340 + 0.73f * 400);
    EXPECT_FLOAT_EQ(slider->value(), 7);
    PointerEventData drag;
    drag.position = {340 + 0.2f * 400, 960};
    slider->OnDrag(drag);
    EXPECT_FLOAT_EQ(slider->value(), 2);
    drag.position = {100, 960};  // beyond the left end
    slider->OnDrag(drag);
    EXPECT_FLOAT_EQ(slider->value(), 0);

    slider->SetInteractable(false);
    PressAt(340 + 0.9f * 400);
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST_F(SliderFixture, PressOnTheHandleKeepsTheGrabPoint) {
    slider->SetValue(5);  // handle centred at x 540, 20 wide
    PressAt(545);
    EXPECT_FLOAT_EQ(slider->value(), 5) << "a press on the handle does not jump";
    PointerEventData drag;
    // 40 pixels are a tenth of the track, so the value rises by 1. Without the kept 5-pixel grab
    // offset the pointer at 585 would give 6.125.
    drag.position = {545 + 40, 960};
    slider->OnDrag(drag);
    EXPECT_FLOAT_EQ(slider->value(), 6);
}

}  // namespace
}  // namespace engine::test
