/*
 * Pins the names and numbers of the game's enumerations as ToString, TryParse and the engine's
 * kEnumMembers tables give them. Single tests check chosen names, numbers and table sizes, and a
 * typed suite takes each member of each listed enum to its name and back. Changing a checked name,
 * number or table size fails here.
 */
#include "core/vocabulary/GameEnums.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/EnumNames.h"

namespace game {
namespace {

TEST(GameEnums, KeysAreTheMembersNamesNeverTheirNumbers) {
    EXPECT_EQ(ToString(KeyAction::Evt_GamePlayChangeState), "Evt_GamePlayChangeState");
    EXPECT_EQ(ToString(TypeRemoteConfig::level_sequence_v3), "level_sequence_v3");
    EXPECT_EQ(ToString(CurrencyType::BoosterHint), "BoosterHint");
    EXPECT_EQ(ToString(ShopID::exprorerbundle), "exprorerbundle");
    EXPECT_EQ(ToString(GameState::PrepairEnd), "PrepairEnd");
    // A value that belongs to no member yields an empty name.
    EXPECT_EQ(ToString(static_cast<GameState>(42)), "");
}

TEST(GameEnums, TryParseRoundTripsEveryMemberAndRefusesOthers) {
    // The range 0 to 15 covers all 16 members. Since parsed starts as None, which is 15, the last
    // round relies on the result of TryParse and not on the comparison.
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

template <typename E>
struct Members : ::testing::Test {};
using AllEnums = ::testing::Types<GameState, KeyAction, CurrencyType, ItemSize, GameMode, CheatMode, AdsType, BannerPos,
                                  RewardPos, AOAPos, TypeRemoteConfig, ShopID>;
// The suite runs once for each type in the list, so a new enum is covered only after it is added
// there.
TYPED_TEST_SUITE(Members, AllEnums);

// Every member declared, whatever its number, is named and parsed back; none is left without
// a name for a save file to fail on.
TYPED_TEST(Members, EveryMemberHasItsNameBothWays) {
    using E = TypeParam;
    // Without this an empty table would skip the loop and pass.
    ASSERT_FALSE(engine::kEnumMembers<E>.empty());
    std::set<std::string> names;
    for (const auto& member : engine::kEnumMembers<E>) {
        const std::string_view name = ToString(member.value);
        EXPECT_EQ(name, member.name);
        EXPECT_FALSE(name.empty());
        names.emplace(name);
        E parsed{};
        ASSERT_TRUE(TryParse(name, parsed)) << name;
        EXPECT_EQ(parsed, member.value) << name;
    }
    // A set drops duplicates, so equal sizes mean that no two members share a name.
    EXPECT_EQ(names.size(), engine::kEnumMembers<E>.size()) << "names are distinct";
}

TEST(GameEnums, TheMembersAreAllThereWithTheirNumbers) {
    EXPECT_EQ(engine::kEnumMembers<GameState>.size(), 8u);
    EXPECT_EQ(engine::kEnumMembers<KeyAction>.size(), 8u);
    EXPECT_EQ(engine::kEnumMembers<CurrencyType>.size(), 8u);
    EXPECT_EQ(engine::kEnumMembers<BannerPos>.size(), 12u);
    EXPECT_EQ(engine::kEnumMembers<RewardPos>.size(), 15u);
    EXPECT_EQ(engine::kEnumMembers<TypeRemoteConfig>.size(), 16u);
    EXPECT_EQ(engine::kEnumMembers<ShopID>.size(), 16u);
    // None is the last member and not zero, so a zero-initialised ShopID is a different member.
    EXPECT_EQ(engine::kEnumMembers<ShopID>.back().name, "None");
    EXPECT_EQ(static_cast<int32_t>(engine::kEnumMembers<ShopID>.back().value), 15);
}

}  // namespace
}  // namespace game
