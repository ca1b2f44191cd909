/*
 * Checks the easing functions in two independent ways: against a table of values at five times,
 * and against the equations rewritten in double precision and evaluated on a dense set of times.
 * The second way needs only an in-ease per family, from which Out and InOut derive the other two
 * curves. Separate tests fix the behaviour at and beyond the ends, where exact values are required
 * rather than close ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine::test {
namespace {

struct EaseCase {
    // Each expected value belongs to the time at the same index in kTimes, so the two arrays must
    // change together.
    Ease ease;
    std::array<float, 5> expected;  // at the times kTimes, from Penner's equations
};

// The 0.5 is where in-out eases change halves. The pair 0.1 and 0.9 shows the mirroring: InQuad
// gives 0.01 at the first and OutQuad 0.99 at the second.
constexpr std::array<float, 5> kTimes = {0.1f, 0.25f, 0.5f, 0.7f, 0.9f};

// At 0.7 the cubic rows read 0.7^3 = 0.343, 1 - 0.3^3 = 0.973 and 1 - 0.6^3 / 2 = 0.892. Elastic
// and back values may leave the range 0 to 1.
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
    // This relies on InOutBounce being the last enumerator and on values running from 0 without
    // gaps. An ease inserted before it without a row in the table fails here.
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
        // The bare equations don't all reach their ends: InExpo at 0 would give 2^-10, about
        // 0.00098. Exact ends therefore need handling of their own.
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f) << static_cast<int>(c.ease);
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f) << static_cast<int>(c.ease);
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f) << static_cast<int>(c.ease);
        EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f) << static_cast<int>(c.ease);
    }
}

TEST(Ease, EndsArePositiveZeroAndOneForAnyTimeOutside) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // NaN counts as before the start. Since every ordered comparison with NaN is false, a test
    // such as t <= 0 would let it through into the equations.
    const std::array<float, 6> before = {0.0f, -0.0f, -1e-30f, -2.0f, -kInf, kNaN};
    // The second value is the next float above 1, the closest a time can come from outside.
    const std::array<float, 5> after = {1.0f, 1.0000001f, 2.0f, 1e30f, kInf};
    for (const EaseCase& c : kCases) {
        for (const float t : before) {
            const float eased = Evaluate(c.ease, t);
            // Negative zero equals 0.0f in a comparison, so the sign bit has to be checked
            // separately.
            EXPECT_TRUE(eased == 0.0f && !std::signbit(eased))
                << "ease " << static_cast<int>(c.ease) << " at " << t << " gave " << eased;
        }
        for (const float t : after)
            EXPECT_EQ(Evaluate(c.ease, t), 1.0f)
                << "ease " << static_cast<int>(c.ease) << " at " << t;
    }
}

// The equations again, in double and from the in-ease of each family alone: an out-ease mirrors
// its in-ease, an in-out one runs each half at double speed.
double InSine(double t) {
    return 1.0 - std::cos(t * std::numbers::pi / 2.0);
}
double InPower(double t, int power) {
    return std::pow(t, power);
}
double InExpo(double t) {
    return std::pow(2.0, 10.0 * (t - 1.0));
}
double InCirc(double t) {
    return 1.0 - std::sqrt(1.0 - t * t);
}
double InElastic(double t, double period) {
    // The quarter-period shift puts the sine at -1 when t is 1, so the curve ends at exactly 1.
    // With period 0.3, t = 0.5 gives -2^-5 * 0.5 = -0.015625.
    return -std::pow(2.0, 10.0 * (t - 1.0)) *
           std::sin((t - 1.0 - period / 4.0) * 2.0 * std::numbers::pi / period);
}
double InBack(double t, double overshoot) {
    // The curve dips below 0 until t reaches overshoot / (overshoot + 1). With 1.70158, t = 0.5
    // gives 0.25 * (1.35079 - 1.70158), about -0.0877.
    return t * t * ((overshoot + 1.0) * t - overshoot);
}
double OutBounce(double t) {
    // This is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75. The added constants make
    // the later arcs meet at 1 too: the second has half-width 0.5 / 2.75, giving 0.25 + 0.75. At t
    // = 0.7 it gives about 0.9306.
    const double k = 7.5625;
    if (t < 1.0 / 2.75) return k * t * t;
    if (t < 2.0 / 2.75) return k * (t - 1.5 / 2.75) * (t - 1.5 / 2.75) + 0.75;
    if (t < 2.5 / 2.75) return k * (t - 2.25 / 2.75) * (t - 2.25 / 2.75) + 0.9375;
    return k * (t - 2.625 / 2.75) * (t - 2.625 / 2.75) + 0.984375;
}
double InBounce(double t) {
    // Bounce is written from its out-ease, unlike the other families; mirroring it here lets Out
    // and InOut treat it like the rest.
    return 1.0 - OutBounce(1.0 - t);
}

double Out(double (*in)(double), double t) {
    return 1.0 - in(1.0 - t);
}
double InOut(double (*in)(double), double t) {
    // Both halves meet at 0.5, where the second gives 1 - in(1) / 2 = 0.5. For the quadratic ease,
    // t = 0.7 gives 1 - 0.6^2 / 2 = 0.82.
    return t < 0.5 ? in(2.0 * t) / 2.0 : 1.0 - in(2.0 - 2.0 * t) / 2.0;
}

struct EaseFamily {
    Ease in, out, inOut;
    // The in and out eases are both checked against this equation, the in-out ease against the
    // next one. Plain function pointers suffice because the lambdas in the table capture nothing.
    double (*inEquation)(double);
    double (*inEquationOfInOut)(double);  // the in-out back and elastic eases are milder
};

// The in-out forms of elastic and back use period 0.45 instead of 0.3 and an overshoot multiplied
// by 1.525. Using the in-ease's constants for them would fail the comparison.
const std::vector<EaseFamily> kFamilies = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine, InSine, InSine},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, [](double t) { return InPower(t, 2); },
     [](double t) { return InPower(t, 2); }},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, [](double t) { return InPower(t, 3); },
     [](double t) { return InPower(t, 3); }},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, [](double t) { return InPower(t, 4); },
     [](double t) { return InPower(t, 4); }},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, [](double t) { return InPower(t, 5); },
     [](double t) { return InPower(t, 5); }},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, InExpo, InExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, InCirc, InCirc},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
     [](double t) { return InElastic(t, 0.3); }, [](double t) { return InElastic(t, 0.45); }},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack, [](double t) { return InBack(t, 1.70158); },
     [](double t) { return InBack(t, 1.70158 * 1.525); }},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, InBounce, InBounce},
};

// Every time strictly inside (0, 1) that a tween may show: a fine grid, the times next to the
// ends, and both sides of the places where a formula changes piece.
std::vector<float> InnerTimes() {
    std::vector<float> times;
    // Dividing by a power of two is exact in float, and running from 1 to 4095 leaves out both
    // ends.
    for (int i = 1; i < 4096; ++i) times.push_back(static_cast<float>(i) / 4096.0f);
    // The bounce arcs join at 1, 2 and 2.5 over 2.75. The second half of the in-out bounce runs
    // the out-bounce at 2t - 1, so its first joint falls at 0.5 + 1 / 5.5.
    for (const float edge : {0.5f, 1.0f / 2.75f, 2.0f / 2.75f, 2.5f / 2.75f, 0.5f / 2.75f,
                             1.0f / 5.5f, 0.5f + 1.0f / 5.5f}) {
        times.push_back(std::nextafter(edge, 0.0f));
        times.push_back(edge);
        times.push_back(std::nextafter(edge, 1.0f));
    }
    for (const float near : {1e-30f, 1e-7f, 1e-4f}) {
        times.push_back(near);
        // Without the max, 1 - 1e-30f would round to 1, which is an end and not an inner time. The
        // closest float below 1 is added separately.
        times.push_back(1.0f - std::max(near, 1e-4f));
    }
    times.push_back(std::nextafter(1.0f, 0.0f));
    return times;
}

TEST(Ease, FollowsTheEquationsAtEveryInnerTime) {
    const std::vector<float> times = InnerTimes();
    auto expectNear = [](Ease ease, float t, auto equation) {
        // A few float roundings of a value near 1, or what the equation changes by over a
        // rounding of the time where it is steep (the circular eases at their ends).
        const double d = 1.2e-7;
        // Clamping keeps the circular equation from taking the root of a negative number, which
        // would make the tolerance NaN. Right beside t = 1 that ease changes by several 1e-4
        // within d, far more than the fixed 2e-6.
        const double steep =
            std::abs(equation(std::min(1.0, t + d)) - equation(std::max(0.0, t - d)));
        EXPECT_NEAR(Evaluate(ease, t), equation(t), 2e-6 + steep)
            << "ease " << static_cast<int>(ease) << " at " << t;
    };
    for (const float t : times) {
        expectNear(Ease::Linear, t, [](double x) { return x; });
        for (const EaseFamily& f : kFamilies) {
            expectNear(f.in, t, f.inEquation);
            // The lambda holds the family by reference, which is fine because expectNear uses it
            // only during the call.
            expectNear(f.out, t, [&](double x) { return Out(f.inEquation, x); });
            expectNear(f.inOut, t, [&](double x) { return InOut(f.inEquationOfInOut, x); });
        }
    }
}

}  // namespace
}  // namespace engine::test
