/*
 * Walks the CommonSound values once, checking that each one's number equals its position and that
 * its name parses back to the same value.
 */
#include "foundation/audio/CommonSound.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

TEST(CommonSoundNames, EverySoundIsListedInOrderAndNamedBothWays) {
    const auto all = AllValues(CommonSound::Click);
    ASSERT_EQ(all.size(), 20u);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(all[i]), i) << "ascending values";
        const std::string name = ToString(all[i]);
        EXPECT_FALSE(name.empty());
        CommonSound parsed = CommonSound::Click;
        ASSERT_TRUE(TryParse(name, parsed)) << name;
        EXPECT_EQ(parsed, all[i]);
    }
    EXPECT_EQ(std::string(ToString(CommonSound::RewardGiftbox)), "RewardGiftbox");
    // The 20 values run from 0 to 19, so 20 is the first number without a name.
    EXPECT_EQ(std::string(ToString(static_cast<CommonSound>(20))), "");
}

}  // namespace
}  // namespace game
