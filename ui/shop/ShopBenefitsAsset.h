#pragma once
// The data asset "ShopBenefits": what each in-app product grants, with the title and discount
// its shop card shows. The purchase manager loads it, builds its index with Init and answers what
// a product grants from it.

#include <cstdint>
#include <string>
#include <vector>

#include "core/facades/ShopBenefitTable.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/assets/DataAssets.h"
#include "engine/core/OrderedMap.h"

namespace game {

struct CurrencyBenefit {
    CurrencyType currencyType = CurrencyType::None;
    /// The amount granted.
    int32_t numb = 0;
};

struct IAPBenefit {
    ShopID shopID = ShopID::None;
    /// The card's title.
    std::string name;
    /// The discount shown on the card, in percent; 0 for none.
    int32_t saleOff = 0;
    std::vector<CurrencyBenefit> currencyBenefits;

    /// The amount of the first grant of that currency; 0 when the row grants none.
    [[nodiscard]] int32_t GetBenefit(CurrencyType currencyType) const;
};

class ShopBenefitsAsset : public engine::ScriptableObject, public ShopBenefitTable {
public:
    using ScriptableObject::ScriptableObject;

    /// One row per product, authored.
    std::vector<IAPBenefit> iapBenefits;
    /// Built by Init, in list order.
    engine::OrderedMap<ShopID, IAPBenefit> dictBenefits;

    /// Builds the index. A second row for a product is an authoring error (std::logic_error);
    /// store products without a row are named in one error line and grant nothing.
    void Init() override;
    /// 0 for a product without a row or a currency the row does not grant.
    [[nodiscard]] int32_t GetBenefit(ShopID shopID, CurrencyType currencyType) const override;
    /// 0 for a product without a row.
    [[nodiscard]] int32_t GetSaleOff(ShopID shopID) const;
    /// Empty for a product without a row.
    [[nodiscard]] std::string GetTextTitle(ShopID shopID) const;

private:
    [[nodiscard]] const IAPBenefit* Row(ShopID shopID) const;
};

}  // namespace game
