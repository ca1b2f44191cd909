/*
 * Expands a compact table of products into the benefits asset that the catalog serves under
 * "ShopBenefits". A row states amounts, and the builder turns these into a list of currency
 * grants, so prices of packs are balanced in the table and the code below stays as it is.
 */
#include "content/assets/ShopBenefits.h"

#include <memory>

#include "engine/assets/AssetCatalog.h"
#include "ui/shop/ShopBenefitsAsset.h"

namespace game::content {
namespace {

struct Row {
    ShopID shopID;
    const char* name;
    int32_t saleOff;
    int32_t gold;
    /// Each of Hint, Frozen Time and Compass.
    int32_t boosters;
};

// Bigger packs give more for the money; the remove-ads product's 800 gold comes with the
// purchase itself.
constexpr Row kRows[] = {
    {ShopID::removeads, "Remove Ads", 0, 0, 0},
    {ShopID::starterpack, "Starter Pack", 50, 500, 1},
    {ShopID::chillpack, "Chill Pack", 20, 1000, 2},
    {ShopID::quillobundle, "Quillo Bundle", 25, 2500, 4},
    {ShopID::exprorerbundle, "Explorer Bundle", 30, 5500, 6},
    {ShopID::creativebundle, "Creative Bundle", 40, 8000, 10},
    {ShopID::superiorbundle, "Superior Bundle", 50, 15000, 15},
    {ShopID::legendarybundle, "Legendary Bundle", 60, 30000, 30},
    {ShopID::goldpack1, "Handful of Gold", 0, 500, 0},
    {ShopID::goldpack2, "Pouch of Gold", 10, 1400, 0},
    {ShopID::goldpack3, "Bag of Gold", 15, 3000, 0},
    {ShopID::goldpack4, "Sack of Gold", 20, 6500, 0},
    {ShopID::goldpack5, "Chest of Gold", 25, 14000, 0},
    {ShopID::goldpack6, "Vault of Gold", 30, 30000, 0},
};

// Row order is kept in the asset. Starter Pack becomes four grants: 500 gold, then 1 Hint, 1
// Frozen Time and 1 Compass.
std::unique_ptr<engine::Object> MakeShopBenefits() {
    auto asset = std::make_unique<ShopBenefitsAsset>("ShopBenefits");
    for (const Row& row : kRows) {
        IAPBenefit benefit{.shopID = row.shopID, .name = row.name, .saleOff = row.saleOff};
        // Zero means no grant at all, not a grant of 0: Remove Ads ends with an empty list and
        // Handful of Gold with a single entry.
        if (row.gold > 0) benefit.currencyBenefits.push_back({CurrencyType::Gold, row.gold});
        if (row.boosters > 0)
            for (CurrencyType booster : {CurrencyType::BoosterHint, CurrencyType::BoosterFrozenTime, CurrencyType::BoosterCompass})
                benefit.currencyBenefits.push_back({booster, row.boosters});
        // The benefit is moved because it is rebuilt for the next row anyway.
        asset->iapBenefits.push_back(std::move(benefit));
    }
    return asset;
}

}  // namespace

void RegisterShopBenefits(engine::AssetCatalog& catalog) { catalog.Register("ShopBenefits", MakeShopBenefits); }

}  // namespace game::content
