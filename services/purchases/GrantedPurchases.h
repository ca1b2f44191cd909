#pragma once
// The purchases whose goods were granted, kept in the key-value store under
// "iapGrantedPurchases", so that a purchase the store hands over again (its completion was lost,
// or it was restored) is never granted twice. A non-consumable is one entry for the product;
// a consumable one entry per store transaction.

#include <set>
#include <string>
#include <string_view>

#include "platform/billing/Billing.h"

namespace game {

class GrantedPurchases {
public:
    static inline const std::string key = "iapGrantedPurchases";

    /// The entry of a delivered purchase; empty for a consumable without a transaction.
    [[nodiscard]] static std::string KeyOf(const platform::Product& product);

    [[nodiscard]] bool Contains(std::string_view entry);
    /// Adds the entry and flushes the key-value store at once.
    void Add(const std::string& entry);

private:
    void Read();

    std::set<std::string, std::less<>> entries_;
    bool read_ = false;
};

}  // namespace game
