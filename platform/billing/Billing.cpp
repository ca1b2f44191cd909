#include "platform/billing/Billing.h"

#include <array>
#include <cstddef>

namespace platform {

const char* ToString(InitializationFailureReason reason) {
    static constexpr std::array<const char*, 3> kNames{"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
    return kNames.at(static_cast<size_t>(reason));
}

const char* ToString(PurchaseFailureReason reason) {
    static constexpr std::array<const char*, 8> kNames{"PurchasingUnavailable", "ExistingPurchasePending",
                                                       "ProductUnavailable",    "SignatureInvalid",
                                                       "UserCancelled",         "PaymentDeclined",
                                                       "DuplicateTransaction",  "Unknown"};
    return kNames.at(static_cast<size_t>(reason));
}

}  // namespace platform
