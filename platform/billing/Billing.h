#pragma once
// The app store's billing service: a catalogue of products with localized prices, purchases
// and their delivery, pending purchases and restore. Every answer arrives on the main thread,
// through the listener given to Initialize.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ProductType : uint8_t { Consumable, NonConsumable };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    /// The price as the store shows it ("$5.99").
    std::string localizedPriceString;
    /// In `isoCurrencyCode`.
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    /// An owned non-consumable, or a purchase delivered and not yet completed.
    bool hasReceipt = false;
    std::string receipt;
    std::string transactionId;
};

enum class InitializationFailureReason : uint8_t { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason : uint8_t {
    PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid, UserCancelled,
    PaymentDeclined, DuplicateTransaction, Unknown
};
/// Complete finishes the purchase with the store; Pending keeps it until ConfirmPendingPurchase.
enum class PurchaseProcessingResult : uint8_t { Complete, Pending };

/// The member's name ("UserCancelled").
[[nodiscard]] const char* ToString(InitializationFailureReason reason);
[[nodiscard]] const char* ToString(PurchaseFailureReason reason);

struct BillingListener {
    std::function<void()> initialized;
    std::function<void(InitializationFailureReason, const std::string& message)> initializeFailed;
    /// Every delivered purchase: just bought, paid late, handed over again at start-up, or restored.
    std::function<PurchaseProcessingResult(const Product&)> processPurchase;
    std::function<void(const Product&, PurchaseFailureReason)> purchaseFailed;
};

class Billing {
public:
    virtual ~Billing() = default;
    /// Answers `initialized` or `initializeFailed`; may be called again after a failure.
    virtual void Initialize(std::vector<ProductDefinition> products, BillingListener listener) = 0;
    [[nodiscard]] virtual bool isInitialized() const = 0;
    /// The store's entries; empty before initialisation.
    [[nodiscard]] virtual std::vector<Product> products() const = 0;
    [[nodiscard]] virtual std::optional<Product> FindProduct(std::string_view id) const = 0;
    /// Answers processPurchase (perhaps much later) or purchaseFailed.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Finishes a purchase whose processing answered Pending.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
    /// Hands owned non-consumables over again through processPurchase, then answers the callback
    /// (success, reason when not).
    virtual void RestoreTransactions(std::function<void(bool, const std::string&)> done) = 0;
};

}  // namespace platform
