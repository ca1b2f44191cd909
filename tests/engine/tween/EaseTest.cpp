#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine::test {
namespace {

struct EaseCase {
    Ease ease;
    std::array<float, 5> expected;  // at the times kTimes, from Penner's equations
};

constexpr std::array<float, 5> kTimes = {0.1f, 0.25f, 0.5f, 0.7f, 0.9f};

const std::vector<EaseCase> kCases = {
    {Ease::Linear, {0.1000000f, 0.2500000f, 0.5000000f, 0.7000000f, 0.9000000f}},
    {Ease::InSine, {0.0123117f, 0.0761205f, 0.2928932f, 0.5460095f, 0.8435655f}},
    {Ease::OutSine, {0.1564345f, 0.3826834f, 0.7071068f, 0.8910065f, 0.9876883f}},
    {Ease::InOutSine, {0.0244717f, 0.1464466f, 0.5000000f, 0.7938926f, 0.9755283f}},
    {Ease::InQuad, {0.0100000f, 0.0625000f, 0.2500000f, 0.4900000f, 0.8100000f}},
    {Ease::OutQuad, {0.1900000f, 0.4375000f, 0.7500000f, 0.9100000f, 0.9900000f}},
    {Ease::InOutQuad, {0.0200000f, 0.1250000f, 0.5000000f, 0.8200000f, 0.9800000f}},
    {Ease::InCubic, {0.0010000f, 0.0156250f, 0.1250000f, 0.3430000f, 0.7290000f}},
    {Ease::OutCubic, {0.2710000f, 0.5781250f, 0.8750000f, 0.9730000f, 0.9990000f}},
    {Ease::InOutCubic, {0.0040000f, 0.0625000f, 0.5000000f, 0.8920000f, 0.9960000f}},
    {Ease::InQuart, {0.0001000f, 0.0039062f, 0.0625000f, 0.2401000f, 0.6561000f}},
    {Ease::OutQuart, {0.3439000f, 0.6835938f, 0.9375000f, 0.9919000f, 0.9999000f}},
    {Ease::InOutQuart, {0.0008000f, 0.0312500f, 0.5000000f, 0.9352000f, 0.9992000f}},
    {Ease::InQuint, {0.0000100f, 0.0009766f, 0.0312500f, 0.1680700f, 0.5904900f}},
    {Ease::OutQuint, {0.4095100f, 0.7626953f, 0.9687500f, 0.9975700f, 0.9999900f}},
    {Ease::InOutQuint, {0.0001600f, 0.0156250f, 0.5000000f, 0.9611200f, 0.9998400f}},
    {Ease::InExpo, {0.0019531f, 0.0055243f, 0.0312500f, 0.1250000f, 0.5000000f}},
    {Ease::OutExpo, {0.5000000f, 0.8232233f, 0.9687500f, 0.9921875f, 0.9980469f}},
    {Ease::InOutExpo, {0.0019531f, 0.0156250f, 0.5000000f, 0.9687500f, 0.9980469f}},
    {Ease::InCirc, {0.0050126f, 0.0317542f, 0.1339746f, 0.2858572f, 0.5641101f}},
    {Ease::OutCirc, {0.4358899f, 0.6614378f, 0.8660254f, 0.9539392f, 0.9949874f}},
    {Ease::InOutCirc, {0.0101021f, 0.0669873f, 0.5000000f, 0.9000000f, 0.9898979f}},
    {Ease::InElastic, {0.0019531f, -0.0055243f, -0.0156250f, 0.1250000f, -0.2500000f}},
    {Ease::OutElastic, {1.2500000f, 0.9116117f, 1.0156250f, 1.0039062f, 0.9980469f}},
    {Ease::InOutElastic, {0.0003392f, 0.0119694f, 0.5000000f, 0.9760611f, 0.9996608f}},
    {Ease::InBack, {-0.0143142f, -0.0641366f, -0.0876975f, 0.0928677f, 0.5911720f}},
    {Ease::OutBack, {0.4088280f, 0.8174097f, 1.0876975f, 1.0801995f, 1.0143142f}},
    {Ease::InOutBack, {-0.0375186f, -0.0996818f, 0.5000000f, 1.0788335f, 1.0375186f}},
    {Ease::InBounce, {0.0118750f, 0.0273438f, 0.2343750f, 0.3193750f, 0.9243750f}},
    {Ease::OutBounce, {0.0756250f, 0.4726562f, 0.7656250f, 0.9306250f, 0.9881250f}},
    {Ease::InOutBounce, {0.0300000f, 0.1171875f, 0.5000000f, 0.9550000f, 0.9700000f}},
};

TEST(Ease, TableCoversEveryEase) {
    EXPECT_EQ(kCases.size(), static_cast<size_t>(Ease::InOutBounce) + 1);
}

TEST(Ease, MatchesPennerEquationsAtSampledTimes) {
    for (const EaseCase& c : kCases)
        for (size_t i = 0; i < kTimes.size(); ++i)
            EXPECT_NEAR(Evaluate(c.ease, kTimes[i]), c.expected[i], 1e-5f)
                << "ease " << static_cast<int>(c.ease) << " at " << kTimes[i];
}

TEST(Ease, EndsAreExactAndOutsideTimesClamp) {
    for (const EaseCase& c : kCases) {
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f) << static_cast<int>(c.ease);
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f) << static_cast<int>(c.ease);
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f) << static_cast<int>(c.ease);
        EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f) << static_cast<int>(c.ease);
    }
}

}  // namespace
}  // namespace engine::test
