#include "core/vocabulary/GameEnums.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(GameEnums, KeysAreTheMembersNamesNeverTheirNumbers) {
    EXPECT_EQ(ToString(KeyAction::Evt_GamePlayChangeState), "Evt_GamePlayChangeState");
    EXPECT_EQ(ToString(TypeRemoteConfig::level_sequence_v3), "level_sequence_v3");
    EXPECT_EQ(ToString(CurrencyType::BoosterHint), "BoosterHint");
    EXPECT_EQ(ToString(ShopID::exprorerbundle), "exprorerbundle");
    EXPECT_EQ(ToString(GameState::PrepairEnd), "PrepairEnd");
    EXPECT_EQ(ToString(static_cast<GameState>(42)), "");
}

TEST(GameEnums, TryParseRoundTripsEveryMemberAndRefusesOthers) {
    for (int32_t i = 0; i <= 15; ++i) {
        const auto id = static_cast<ShopID>(i);
        ShopID parsed = ShopID::None;
        ASSERT_TRUE(TryParse(ToString(id), parsed)) << i;
        EXPECT_EQ(parsed, id);
    }
    CurrencyType c = CurrencyType::Gold;
    EXPECT_FALSE(TryParse("gold", c)) << "names are exact";
    EXPECT_EQ(c, CurrencyType::Gold);
    EXPECT_EQ(static_cast<int32_t>(TypeRemoteConfig::ads_net_config), 15);
}

}  // namespace
}  // namespace game
