/*
 * Lets a test play the store behind the game's purchase code. The game's calls are recorded, and
 * Initialize also keeps the listener through which AnswerInitialized, Deliver and FailPurchase
 * talk back, so it has to come before them. A purchase or a confirmation changes no product by
 * itself; the test decides what follows.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/billing/Billing.h"

namespace platform::testing {

/// Records initialisations, purchases, confirmations and restores; the test answers each
/// through the listener the game gave, at the moment it chooses.
class FakeBilling : public Billing {
public:
    // A second call replaces the definitions and the listener but leaves the catalogue and the
    // initialized state alone; initializeCount shows that it happened.
    void Initialize(std::vector<ProductDefinition> products, BillingListener given) override {
        ++initializeCount;
        definitions = std::move(products);
        listener = std::move(given);
    }
    [[nodiscard]] bool isInitialized() const override { return initialized_; }
    [[nodiscard]] std::vector<Product> products() const override { return catalogue; }
    // Returns a copy of the first product with this id. Until the catalogue is filled, normally by
    // AnswerInitialized, the result is nullopt.
    [[nodiscard]] std::optional<Product> FindProduct(std::string_view id) const override {
        for (const auto& product : catalogue)
            if (product.id == id) return product;
        return std::nullopt;
    }
    void InitiatePurchase(const std::string& productId) override { purchases.push_back(productId); }
    void ConfirmPendingPurchase(const std::string& productId) override { confirmations.push_back(productId); }
    void RestoreTransactions(std::function<void(bool, const std::string&)> done) override {
        restores.push_back(std::move(done));
    }

    void AnswerInitialized(std::vector<Product> products) {
        // The catalogue and the flag are set before the listener runs, because the game may ask
        // for products or isInitialized from inside it.
        catalogue = std::move(products);
        initialized_ = true;
        if (listener.initialized) listener.initialized();
    }
    // Touches neither the flag nor the catalogue, so a failure reported after a success does not
    // undo it.
    void AnswerInitializeFailed(InitializationFailureReason reason, const std::string& message) {
        if (listener.initializeFailed) listener.initializeFailed(reason, message);
    }
    /// Delivers a purchase as the store would; returns the game's answer.
    PurchaseProcessingResult Deliver(const Product& product) { return listener.processPurchase(product); }
    void FailPurchase(const Product& product, PurchaseFailureReason reason) {
        if (listener.purchaseFailed) listener.purchaseFailed(product, reason);
    }
    /// Answers the oldest restore request.
    void AnswerRestore(bool restored, const std::string& reason) {
        // Call this only while a restore is waiting. The callback is taken off the list before it
        // runs, so one that asks for another restore simply adds a new entry at the end.
        auto done = std::move(restores.front());
        restores.erase(restores.begin());
        if (done) done(restored, reason);
    }

    int initializeCount = 0;
    std::vector<ProductDefinition> definitions;
    BillingListener listener;
    std::vector<Product> catalogue;
    std::vector<std::string> purchases;
    std::vector<std::string> confirmations;
    std::vector<std::function<void(bool, const std::string&)>> restores;

private:
    bool initialized_ = false;
};

}  // namespace platform::testing
