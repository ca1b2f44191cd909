/*
 * Checks the local haptics by the record they keep: calls go in through the Play methods, and
 * played() gives back those that would have been felt, in order. Tests of the service take it from
 * a fresh World, so the record starts empty and the world's steps supply the time that a
 * continuous vibration runs. The capacity test builds its own LocalHaptics, as it needs no time to
 * pass.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "platform/core/Services.h"
#include "platform/haptics/LocalHaptics.h"

namespace platform::testing {
namespace {

using Kind = HapticCall::Kind;

TEST(LocalHapticsTest, PlaysWhatThePhoneWouldWithValuesClamped) {
    engine::testing::World world;
    auto& haptics = dynamic_cast<LocalHaptics&>(Services::haptics());
    EXPECT_TRUE(haptics.hapticsEnabled());
    haptics.Play(HapticType::LightImpact);
    haptics.Play(HapticType::None);
    haptics.Play(HapticType::Failure);
    haptics.PlayTransient(1.5f, -0.2f);
    haptics.PlayContinuous(0.4f, 0.6f, 0.25f);
    haptics.PlayContinuous(0.4f, 0.6f, 0);

    // Six calls leave four records: None and the zero duration are dropped, 1.5 is clamped to 1
    // and -0.2 to 0.
    const std::vector<HapticCall> expected{
        {Kind::Preset, HapticType::LightImpact},
        {Kind::Preset, HapticType::Failure},
        {Kind::Transient, HapticType::None, 1.0f, 0.0f},
        {Kind::Continuous, HapticType::None, 0.4f, 0.6f, 0.25f},
    };
    EXPECT_EQ(haptics.played(), expected);
}

TEST(LocalHapticsTest, TheGlobalSwitchSilencesEveryKind) {
    engine::testing::World world;
    auto& haptics = dynamic_cast<LocalHaptics&>(Services::haptics());
    haptics.SetHapticsEnabled(false);
    haptics.Play(HapticType::HeavyImpact);
    haptics.PlayTransient(0.5f, 0.5f);
    haptics.PlayContinuous(0.5f, 0.5f, 1);
    EXPECT_TRUE(haptics.played().empty());
    haptics.SetHapticsEnabled(true);
    haptics.Play(HapticType::Selection);
    // One record, not four: calls made while the switch was off are dropped rather than kept for
    // later.
    EXPECT_EQ(haptics.played().size(), 1u);
}

TEST(LocalHapticsTest, StoppingCutsOnlyAVibrationThatStillRuns) {
    engine::testing::World world;
    auto& haptics = dynamic_cast<LocalHaptics&>(Services::haptics());
    haptics.StopContinuous();
    haptics.PlayContinuous(0.5f, 0.5f, 1);
    world.StepSeconds(0.5);
    // Half a second into a one second vibration, so this stop is recorded. The next one finds
    // nothing running and leaves no record.
    haptics.StopContinuous();
    haptics.StopContinuous();
    haptics.PlayContinuous(0.5f, 0.5f, 0.25f);
    // The 0.25 second vibration has run out by now, so the last stop adds nothing.
    world.StepSeconds(0.5);
    haptics.StopContinuous();
    const std::vector<HapticCall> expected{
        {Kind::Continuous, HapticType::None, 0.5f, 0.5f, 1},
        {Kind::StopContinuous},
        {Kind::Continuous, HapticType::None, 0.5f, 0.5f, 0.25f},
    };
    EXPECT_EQ(haptics.played(), expected);
}

TEST(LocalHapticsTest, TheRecordKeepsTheNewestCallsWithoutGrowingForEver) {
    LocalHaptics haptics;
    for (int i = 0; i < 5000; ++i) haptics.PlayTransient(static_cast<float>(i % 100) / 100.f, 0.5f);
    // The record may grow to twice the capacity before it is cut back, so its size is checked as a
    // range.
    ASSERT_GE(haptics.played().size(), LocalHaptics::kPlayedCapacity);
    EXPECT_LE(haptics.played().size(), 2 * LocalHaptics::kPlayedCapacity);
    // The last call has i = 4999, and 4999 % 100 = 99 gives 0.99.
    EXPECT_FLOAT_EQ(haptics.played().back().intensity, 0.99f) << "the newest call is kept";
}

TEST(HapticTypeTest, NamesFollowTheToolkitOrder) {
    EXPECT_STREQ(ToString(HapticType::Selection), "Selection");
    EXPECT_STREQ(ToString(HapticType::SoftImpact), "SoftImpact");
    EXPECT_STREQ(ToString(HapticType::None), "None");
    // Pins the number as well as the name, so inserting a member ahead of this one fails here.
    EXPECT_EQ(static_cast<int>(HapticType::LightImpact), 4);
}

}  // namespace
}  // namespace platform::testing
