/*
 * Checks tweens that animate plain variables through a getter and a setter instead of a Transform.
 * The lambdas capture locals of the test, so a value can be changed behind the tween's back, and
 * reads and writes can be counted. Step runs the frames, and the variables are then read directly.
 */
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

using ValueTweens = TweenFixture;

TEST_F(ValueTweens, VectorsAndColoursGoThroughTheirSetters) {
    Vector2 anchored{0, -300};
    Color tint{1, 1, 1, 0};
    int writes = 0;
    tween::To<Vector2>([&] { return anchored; }, [&](Vector2 v) { anchored = v, ++writes; },
                       Vector2(-200, 0), 0.4f)
        .SetEase(Ease::Linear);
    tween::To<Color>([&] { return tint; }, [&](Color c) { tint = c; }, Color(0, 0, 0, 1), 0.4f)
        .SetEase(Ease::Linear);
    Step(2);
    // Half of 0.4 s has passed: x is half way from 0 to -200 and y half way from -300 to 0.
    EXPECT_NEAR(anchored.x, -100.0f, 1e-4f);
    EXPECT_NEAR(anchored.y, -150.0f, 1e-4f);
    EXPECT_NEAR(tint.r, 0.5f, 1e-5f);
    EXPECT_NEAR(tint.a, 0.5f, 1e-5f);
    Step(2);
    EXPECT_EQ(anchored, Vector2(-200, 0));
    EXPECT_EQ(tint.r, 0.0f);
    EXPECT_EQ(tint.a, 1.0f);
    // Four frames give four writes, so creating the tween wrote nothing and the last frame wrote
    // once.
    EXPECT_EQ(writes, 4);
}

TEST_F(ValueTweens, TheGetterIsReadWhenTheTweenStartsAndRelativeAddsToIt) {
    float volume = 1.0f;
    int reads = 0;
    tween::To<float>([&] { return ++reads, volume; }, [&](float v) { volume = v; }, -0.7f, 0.2f)
        .SetRelative()
        .SetDelay(0.1f);
    // Changed after creation but before the delay ends. The end must be 0.9 - 0.7 = 0.2; a getter
    // read at creation would have led to 0.3.
    volume = 0.9f;
    Step(3);
    EXPECT_EQ(reads, 1);
    EXPECT_FLOAT_EQ(volume, 0.2f);
}

TEST_F(ValueTweens, WithATargetItIsKilledWhenTheTargetGoes) {
    Transform* owner = MakeTransform();
    float value = 0;
    // The lambdas do not touch the owner, so SetTarget is the one link that ends the tween along
    // with it.
    Tween tween = tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                      .SetTarget(owner);
    Step();
    const float stood = value;
    Object::DestroyImmediate(owner->gameObject());
    // The frame after the destruction must not write, so the value stays where it stood.
    Step();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, stood);
}

TEST_F(ValueTweens, NullFunctionsThrow) {
    EXPECT_THROW(tween::To<float>(
                     nullptr, [](float) {}, 1.0f, 1.0f),
                 std::invalid_argument);
}

}  // namespace
}  // namespace engine::test
