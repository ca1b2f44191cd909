/*
 * Answers what a product grants, its discount and its title from the authored rows. Init copies
 * the rows into dictBenefits, and the lookups by product go through Row, which reads only that
 * index. Until Init has run they find nothing and return 0 or an empty string.
 */
#include "ui/shop/ShopBenefitsAsset.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace game {

namespace {
// The products the store sells; quillo_removeads is never registered and None is the free card.
constexpr ShopID kStoreProducts[] = {
    ShopID::removeads,       ShopID::chillpack,      ShopID::creativebundle, ShopID::quillobundle, ShopID::exprorerbundle,
    ShopID::legendarybundle, ShopID::starterpack,    ShopID::superiorbundle, ShopID::goldpack1,    ShopID::goldpack2,
    ShopID::goldpack3,       ShopID::goldpack4,      ShopID::goldpack5,      ShopID::goldpack6};
}  // namespace

// Amounts are not summed: if a row lists gold 100 and then gold 50, the answer is 100.
int32_t IAPBenefit::GetBenefit(CurrencyType currencyType) const {
    for (const CurrencyBenefit& benefit : currencyBenefits)
        if (benefit.currencyType == currencyType) return benefit.numb;
    return 0;
}

// Clears first, so it can run again, and must do so after iapBenefits changes because the index
// holds copies. A duplicate throws midway, leaving just the rows before it indexed.
void ShopBenefitsAsset::Init() {
    dictBenefits.clear();
    for (const IAPBenefit& row : iapBenefits) {
        if (dictBenefits.contains(row.shopID))
            throw std::logic_error("ShopBenefits: a second row for " + std::string(ToString(row.shopID)));
        dictBenefits.Set(row.shopID, row);
    }
    // Found here rather than inside a paid purchase's callback, where nothing could be done.
    std::string missing;
    for (ShopID product : kStoreProducts)
        if (!dictBenefits.contains(product)) missing += (missing.empty() ? "" : ", ") + std::string(ToString(product));
    if (!missing.empty()) engine::Log::Error("ShopBenefits: no row for " + missing + "; they grant nothing");
}

// The pointer leads into dictBenefits, so it must not be kept across another Init; null means the
// product has no row.
const IAPBenefit* ShopBenefitsAsset::Row(ShopID shopID) const {
    const auto it = dictBenefits.find(shopID);
    return it == dictBenefits.end() ? nullptr : &it->second;
}

int32_t ShopBenefitsAsset::GetBenefit(ShopID shopID, CurrencyType currencyType) const {
    const IAPBenefit* row = Row(shopID);
    return row ? row->GetBenefit(currencyType) : 0;
}

int32_t ShopBenefitsAsset::GetSaleOff(ShopID shopID) const {
    const IAPBenefit* row = Row(shopID);
    return row ? row->saleOff : 0;
}

std::string ShopBenefitsAsset::GetTextTitle(ShopID shopID) const {
    const IAPBenefit* row = Row(shopID);
    return row ? row->name : std::string();
}

}  // namespace game
