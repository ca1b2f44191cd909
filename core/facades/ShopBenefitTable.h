#pragma once
// What each in-app product grants, as the purchase flow reads it: the data asset "ShopBenefits"
// implements this, and its loader takes the table from the loaded asset.

#include <cstdint>

#include "core/vocabulary/GameEnums.h"

namespace game {

class ShopBenefitTable {
public:
    /// Builds the index by product; called once after loading.
    virtual void Init() = 0;
    /// The amount of the currency the product grants; 0 when it grants none.
    [[nodiscard]] virtual int32_t GetBenefit(ShopID shopID, CurrencyType currencyType) const = 0;

protected:
    ~ShopBenefitTable() = default;
};

}  // namespace game
