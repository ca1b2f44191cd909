/*
 * Checks the table that says what each shop product grants. Each test fills an asset with one row
 * per product, alters a row or the set of rows, calls Init and then looks products up. Init is
 * where the rows are judged: a duplicate throws, while missing rows are reported together in one
 * error and later lookups for them give zero or an empty title.
 */
#include "ui/shop/ShopBenefitsAsset.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/testing/World.h"

namespace game {
namespace {

IAPBenefit Row(ShopID id, std::vector<CurrencyBenefit> grants, const char* name = "Pack", int32_t saleOff = 0) {
    return {.shopID = id, .name = name, .saleOff = saleOff, .currencyBenefits = std::move(grants)};
}

// Every product the store sells, granting 10 gold, unless a test says otherwise.
void FillTable(ShopBenefitsAsset& asset) {
    // Tests address rows by this order: chillpack is at 1, goldpack1 at 8 and goldpack2 at 9.
    for (ShopID id : {ShopID::removeads, ShopID::chillpack, ShopID::creativebundle, ShopID::quillobundle,
                      ShopID::exprorerbundle, ShopID::legendarybundle, ShopID::starterpack, ShopID::superiorbundle,
                      ShopID::goldpack1, ShopID::goldpack2, ShopID::goldpack3, ShopID::goldpack4, ShopID::goldpack5,
                      ShopID::goldpack6})
        asset.iapBenefits.push_back(Row(id, {{CurrencyType::Gold, 10}}));
}

TEST(ShopBenefits, AProductGrantsTheFirstEntryOfEachCurrencyAndNothingOfOthers) {
    engine::testing::World world;
    engine::LogCapture log;
    ShopBenefitsAsset asset("ShopBenefits");
    FillTable(asset);
    // Gold is listed twice on purpose. The lookup must give the first amount, 1000, and neither
    // the later 5 nor the sum of 1005.
    asset.iapBenefits[1] = Row(ShopID::chillpack,
                               {{CurrencyType::Gold, 1000}, {CurrencyType::BoosterHint, 2}, {CurrencyType::Gold, 5}},
                               "Chill Pack", 20);
    asset.Init();
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0u);
    EXPECT_EQ(asset.GetBenefit(ShopID::chillpack, CurrencyType::Gold), 1000);
    EXPECT_EQ(asset.GetBenefit(ShopID::chillpack, CurrencyType::BoosterHint), 2);
    EXPECT_EQ(asset.GetBenefit(ShopID::chillpack, CurrencyType::BoosterCompass), 0);
    EXPECT_EQ(asset.GetSaleOff(ShopID::chillpack), 20);
    EXPECT_EQ(asset.GetTextTitle(ShopID::chillpack), "Chill Pack");
    // The same lookup, read through the table interface.
    const ShopBenefitTable& table = asset;
    EXPECT_EQ(table.GetBenefit(ShopID::goldpack6, CurrencyType::Gold), 10);
}

TEST(ShopBenefits, ASecondRowForAProductStopsTheBuild) {
    engine::testing::World world;
    ShopBenefitsAsset asset("ShopBenefits");
    FillTable(asset);
    // FillTable has already given goldpack3 a row, so this one is a duplicate even though it
    // grants nothing.
    asset.iapBenefits.push_back(Row(ShopID::goldpack3, {}));
    EXPECT_THROW(asset.Init(), std::logic_error);
}

TEST(ShopBenefits, ProductsWithoutARowAreNamedOnceAtInitAndGrantNothing) {
    engine::testing::World world;
    engine::LogCapture log;
    ShopBenefitsAsset asset("ShopBenefits");
    FillTable(asset);
    // The end of an erased range is not included, so 8 to 10 removes rows 8 and 9.
    asset.iapBenefits.erase(asset.iapBenefits.begin() + 8, asset.iapBenefits.begin() + 10);  // goldpack1, goldpack2
    asset.Init();
    ASSERT_EQ(log.CountLevel(engine::LogLevel::Error), 1u);
    EXPECT_EQ(log.Count("ShopBenefits: no row for goldpack1, goldpack2; they grant nothing"), 1u);
    // A product without a row can still be asked about: it gives 0 gold and an empty title, and
    // its neighbours keep their grants.
    EXPECT_EQ(asset.GetBenefit(ShopID::goldpack1, CurrencyType::Gold), 0);
    EXPECT_EQ(asset.GetTextTitle(ShopID::goldpack2), "");
    EXPECT_EQ(asset.GetBenefit(ShopID::goldpack3, CurrencyType::Gold), 10);
}

}  // namespace
}  // namespace game
