#pragma once
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/task/Cancellation.h"
#include "platform/billing/Billing.h"
#include "platform/settings/Settings.h"

namespace platform {

/// A store on this machine: prices from the settings, answers after a short delay of unscaled
/// time, and a ledger (billing-local.json in the data folder) of owned non-consumables and of
/// purchases not yet completed, which are handed over again at the next initialisation as a
/// real store does.
class LocalBilling : public Billing {
public:
    /// How the store answers a purchase.
    enum class Outcome : uint8_t { Succeed, Decline, Cancel, Defer };

    static constexpr const char* kLedgerFile = "billing-local.json";

    /// The billing settings and the data folder of the running App.
    LocalBilling();
    LocalBilling(BillingSettings settings, std::filesystem::path dataFolder);
    ~LocalBilling() override;

    void Initialize(std::vector<ProductDefinition> products, BillingListener listener) override;
    [[nodiscard]] bool isInitialized() const override { return initialized_; }
    [[nodiscard]] std::vector<Product> products() const override;
    [[nodiscard]] std::optional<Product> FindProduct(std::string_view id) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool, const std::string&)> done) override;

    /// Purchases take these answers in order, then Succeed.
    void QueueOutcome(Outcome outcome) { outcomes_.push_back(outcome); }
    /// The next this many initialisations fail with PurchasingUnavailable.
    int failInitializations = 0;
    /// Unscaled seconds after which a deferred payment arrives.
    double deferredPaymentSeconds = 10;

private:
    struct Transaction {
        std::string productId;
        std::string id;
    };
    [[nodiscard]] Product Describe(const ProductDefinition& definition) const;
    [[nodiscard]] const ProductDefinition* Definition(std::string_view id) const;
    [[nodiscard]] bool IsOwned(std::string_view id) const;
    [[nodiscard]] const Transaction* PendingOf(std::string_view id) const;
    void Answer(double seconds, std::function<void()> action);
    void FailPurchase(const std::string& productId, PurchaseFailureReason reason);
    Transaction Record(const std::string& productId);
    void Deliver(const Transaction& transaction);
    void Finish(const std::string& transactionId);
    void ReadLedger();
    void WriteLedger() const;

    BillingSettings settings_;
    std::filesystem::path ledgerPath_;
    std::vector<ProductDefinition> definitions_;
    BillingListener listener_;
    std::vector<std::string> owned_;
    std::vector<Transaction> pending_;
    std::deque<Outcome> outcomes_;
    uint64_t nextTransaction_ = 1;
    bool ledgerHeld_ = false;  // the ledger is there but could not be read nor set aside: never written
    bool purchaseInFlight_ = false;
    bool initializing_ = false;
    bool initialized_ = false;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace platform
