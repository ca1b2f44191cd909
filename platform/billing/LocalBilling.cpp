/*
 * Simulates an app store, with prices from the settings and purchases kept in a JSON ledger. A
 * paid purchase goes through Record, which adds it to pending_ and saves, then Deliver, which
 * hands it to the listener, then Finish, which removes it and grants ownership of a
 * non-consumable. Purchases not finished stay in the ledger and are delivered again after the next
 * initialisation. Listener calls come from delayed actions started by Answer, and products can be
 * found only once initialisation has succeeded.
 */
#include "platform/billing/LocalBilling.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/JsonInput.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SetAside.h"
#include "platform/core/RunLater.h"

namespace platform {

LocalBilling::LocalBilling()
    : LocalBilling(Settings::Current().billing, engine::Application::persistentDataPath()) {}

LocalBilling::LocalBilling(BillingSettings settings, std::filesystem::path dataFolder)
    : settings_(std::move(settings)), ledgerPath_(std::move(dataFolder) / kLedgerFile) {
    // Read before anything else can write, since WriteLedger replaces the whole file with what is
    // in memory.
    ReadLedger();
}

// The delayed actions capture this, so they are cancelled before the members go.
LocalBilling::~LocalBilling() { lifetime_.Cancel(); }

void LocalBilling::Initialize(std::vector<ProductDefinition> products, BillingListener listener) {
    definitions_ = std::move(products);
    listener_ = std::move(listener);
    // A call made while an answer is due replaces the products and the listener but starts no
    // second timer. The one answer then uses the newer pair.
    if (initializing_) return;
    initializing_ = true;
    Answer(settings_.answerDelaySeconds, [this] {
        initializing_ = false;
        // Each initialisation uses up one planned failure: with 2, the first two answers fail and
        // the third goes on to the catalogue.
        if (failInitializations > 0) {
            --failInitializations;
            if (listener_.initializeFailed)
                listener_.initializeFailed(InitializationFailureReason::PurchasingUnavailable, "the local store is unavailable");
            return;
        }
        const bool anyForSale = std::any_of(definitions_.begin(), definitions_.end(),
                                            [this](const ProductDefinition& d) { return Describe(d).availableToPurchase; });
        if (!anyForSale) {
            if (listener_.initializeFailed)
                listener_.initializeFailed(InitializationFailureReason::NoProductsAvailable, "no product is for sale");
            return;
        }
        initialized_ = true;
        if (listener_.initialized) listener_.initialized();
        // Purchases paid but not completed in an earlier run are handed over again.
        const std::vector<Transaction> unfinished = pending_;
        // The loop walks a copy because Deliver may end in Finish, which erases from pending_.
        for (const auto& transaction : unfinished) Deliver(transaction);
    });
}

std::vector<Product> LocalBilling::products() const {
    std::vector<Product> result;
    if (!initialized_) return result;
    for (const auto& definition : definitions_) result.push_back(Describe(definition));
    return result;
}

std::optional<Product> LocalBilling::FindProduct(std::string_view id) const {
    const ProductDefinition* definition = initialized_ ? Definition(id) : nullptr;
    if (!definition) return std::nullopt;
    return Describe(*definition);
}

// Refusals take the same delay as real answers, so purchaseFailed does not run inside this call.
// Owned or pending products are refused only if they are non-consumable; a consumable can be
// bought again.
void LocalBilling::InitiatePurchase(const std::string& productId) {
    const auto reject = [this, productId](PurchaseFailureReason reason) {
        Answer(settings_.answerDelaySeconds, [this, productId, reason] { FailPurchase(productId, reason); });
    };
    if (!initialized_) return reject(PurchaseFailureReason::PurchasingUnavailable);
    const std::optional<Product> product = FindProduct(productId);
    if (!product || !product->availableToPurchase) return reject(PurchaseFailureReason::ProductUnavailable);
    if (purchaseInFlight_) return reject(PurchaseFailureReason::ExistingPurchasePending);
    if (product->type == ProductType::NonConsumable && (IsOwned(productId) || PendingOf(productId)))
        return reject(PurchaseFailureReason::DuplicateTransaction);

    // Takes the next planned outcome, or success when none is queued. The refusals above return
    // earlier and so use none up.
    const Outcome outcome = outcomes_.empty() ? Outcome::Succeed : outcomes_.front();
    if (!outcomes_.empty()) outcomes_.pop_front();
    purchaseInFlight_ = true;
    Answer(settings_.answerDelaySeconds, [this, productId, outcome] {
        // Cleared before the listener hears the outcome, so it may start another purchase from its
        // callback. A deferred payment therefore does not block other purchases either.
        purchaseInFlight_ = false;
        switch (outcome) {
            case Outcome::Succeed: Deliver(Record(productId)); break;
            case Outcome::Decline: FailPurchase(productId, PurchaseFailureReason::PaymentDeclined); break;
            case Outcome::Cancel: FailPurchase(productId, PurchaseFailureReason::UserCancelled); break;
            case Outcome::Defer: {
                // Kept in the ledger at once: a payment that arrives while the game is closed is
                // handed over at the next start.
                const Transaction transaction = Record(productId);
                Answer(deferredPaymentSeconds, [this, transaction] {
                    // The purchase may have been confirmed, or delivered and completed by a new
                    // initialisation, while the payment was awaited. Looking it up by id avoids
                    // handing it over twice.
                    const bool stillOpen = std::any_of(pending_.begin(), pending_.end(),
                                                       [&](const Transaction& t) { return t.id == transaction.id; });
                    if (stillOpen) Deliver(transaction);
                });
                break;
            }
        }
    });
}

// Finishes the oldest pending transaction of the product, and does nothing when there is none.
void LocalBilling::ConfirmPendingPurchase(const std::string& productId) {
    if (const Transaction* transaction = PendingOf(productId)) Finish(transaction->id);
}

void LocalBilling::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
    Answer(settings_.answerDelaySeconds, [this, done = std::move(done)] {
        if (!initialized_) {
            if (done) done(false, "the store is not initialised");
            return;
        }
        // Walks a copy because the listener may confirm a purchase, which can add to owned_.
        const std::vector<std::string> owned = owned_;
        for (const auto& id : owned) {
            const std::optional<Product> product = FindProduct(id);
            // The answer is ignored because an owned product has no transaction left to finish.
            // Owned ids missing from the current catalogue are skipped.
            if (product && listener_.processPurchase) (void)listener_.processPurchase(*product);
        }
        if (done) done(true, {});
    });
}

// A product without a price in the settings is still described, only not for sale. A pending
// transaction goes before ownership because it alone supplies an id: product "gems" with "local.7"
// gives the receipt "local-receipt:gems:local.7", while an owned one ends after the second colon.
Product LocalBilling::Describe(const ProductDefinition& definition) const {
    Product product;
    product.id = definition.id;
    product.type = definition.type;
    product.isoCurrencyCode = settings_.currency;
    if (const auto price = settings_.products.find(definition.id); price != settings_.products.end()) {
        product.availableToPurchase = true;
        product.localizedPrice = price->second.price;
        product.localizedPriceString = price->second.priceText;
    }
    if (const Transaction* transaction = PendingOf(definition.id)) {
        product.hasReceipt = true;
        product.transactionId = transaction->id;
    } else if (IsOwned(definition.id)) {
        product.hasReceipt = true;
    }
    if (product.hasReceipt) product.receipt = "local-receipt:" + definition.id + ":" + product.transactionId;
    return product;
}

// The pointer leads into definitions_ and lasts until Initialize replaces the list.
const ProductDefinition* LocalBilling::Definition(std::string_view id) const {
    const auto it = std::find_if(definitions_.begin(), definitions_.end(), [id](const auto& d) { return d.id == id; });
    return it == definitions_.end() ? nullptr : &*it;
}

bool LocalBilling::IsOwned(std::string_view id) const { return std::find(owned_.begin(), owned_.end(), id) != owned_.end(); }

// Record appends, so the first match is the oldest. Adding to or erasing from pending_ can
// invalidate the pointer.
const LocalBilling::Transaction* LocalBilling::PendingOf(std::string_view id) const {
    const auto it = std::find_if(pending_.begin(), pending_.end(), [id](const auto& t) { return t.productId == id; });
    return it == pending_.end() ? nullptr : &*it;
}

void LocalBilling::Answer(double seconds, std::function<void()> action) {
    RunLater(seconds, std::move(action), lifetime_.Token());
}

// An unknown product, or one asked for before initialisation, is reported as a Product that
// carries only the id.
void LocalBilling::FailPurchase(const std::string& productId, PurchaseFailureReason reason) {
    if (!listener_.purchaseFailed) return;
    const std::optional<Product> product = FindProduct(productId);
    listener_.purchaseFailed(product ? *product : Product{productId}, reason);
}

// Saves the purchase before anyone is told of it, so it survives if the game stops before
// delivery. The counter is saved too, which keeps ids from repeating in later runs: with 7 this
// makes "local.7" and stores 8.
LocalBilling::Transaction LocalBilling::Record(const std::string& productId) {
    Transaction transaction{productId, "local." + std::to_string(nextTransaction_++)};
    pending_.push_back(transaction);
    WriteLedger();
    return transaction;
}

void LocalBilling::Deliver(const Transaction& transaction) {
    const std::optional<Product> product = FindProduct(transaction.productId);
    // With no product or no listener the transaction simply stays pending, and a later
    // initialisation tries again.
    if (!product || !listener_.processPurchase) return;
    Product delivered = *product;
    delivered.transactionId = transaction.id;
    // When the answer is Pending, the transaction waits for ConfirmPendingPurchase.
    if (listener_.processPurchase(delivered) == PurchaseProcessingResult::Complete) Finish(transaction.id);
}

// Ownership is granted here, not at payment or delivery. The argument may refer to the id inside
// pending_, as it does from ConfirmPendingPurchase, so it must not be read after the erase.
void LocalBilling::Finish(const std::string& transactionId) {
    const auto it = std::find_if(pending_.begin(), pending_.end(), [&](const auto& t) { return t.id == transactionId; });
    if (it == pending_.end()) return;
    const ProductDefinition* definition = Definition(it->productId);
    if (definition && definition->type == ProductType::NonConsumable && !IsOwned(it->productId))
        owned_.push_back(it->productId);
    pending_.erase(it);
    WriteLedger();
}

// A missing file means a first run and leaves the defaults. An unreadable one sets ledgerHeld_,
// which turns off saving for this run.
void LocalBilling::ReadLedger() {
    engine::FileRead file = engine::ReadWholeFile(ledgerPath_);
    if (file.status == engine::FileRead::Status::Missing) return;
    if (file.status == engine::FileRead::Status::Failed) {
        // What the player owns is still in there: nothing may replace it this run.
        ledgerHeld_ = true;
        engine::Log::Error(std::string(kLedgerFile) + ": " + file.error +
                           "; the local store starts empty and keeps its ledger as it is this run");
        return;
    }
    try {
        std::string error;
        const std::optional<nlohmann::json> ledger = engine::ParseJsonInput(file.bytes, &error);
        if (!ledger) throw engine::JsonInputError("the text " + error);
        // Everything is read into locals and assigned at the end, so an error halfway cannot leave
        // owned products from the file beside an empty pending list or an old counter.
        std::vector<std::string> owned;
        engine::ReadJson(ledger->at("owned"), owned);
        std::vector<Transaction> pending;
        for (const auto& entry : ledger->at("pending"))
            pending.push_back({entry.at("product").get<std::string>(), entry.at("transaction").get<std::string>()});
        const auto next = engine::JsonNumber<uint64_t>(ledger->at("nextTransaction"));
        owned_ = std::move(owned);
        pending_ = std::move(pending);
        nextTransaction_ = next;
    } catch (const std::exception& e) {
        std::string error;
        // Moving the malformed file away keeps its content and frees the name for a new ledger. If
        // the move fails, saving is turned off instead, so the old file is not overwritten.
        if (const auto aside = engine::SetFileAside(ledgerPath_, error)) {
            engine::Log::Warning(std::string(kLedgerFile) + " is malformed (" + e.what() + "); moved it to " +
                                 aside->filename().string() + " and the local store starts empty");
        } else {
            ledgerHeld_ = true;
            engine::Log::Error(std::string(kLedgerFile) + " is malformed (" + e.what() + ") and " + error +
                               "; the local store starts empty and keeps its ledger as it is this run");
        }
    }
}

void LocalBilling::WriteLedger() const {
    if (ledgerHeld_) return;  // said once when it was read
    nlohmann::ordered_json ledger;
    ledger["owned"] = owned_;
    // Created even when nothing is pending, because ReadLedger requires the key and would treat a
    // ledger without it as malformed.
    ledger["pending"] = nlohmann::ordered_json::array();
    for (const auto& transaction : pending_)
        ledger["pending"].push_back({{"product", transaction.productId}, {"transaction", transaction.id}});
    ledger["nextTransaction"] = nextTransaction_;
    std::string error;
    // A failed write only warns. The state stays in memory, and the next change writes all of it
    // again.
    if (!engine::WriteFileAtomic(ledgerPath_, ledger.dump(), &error))
        engine::Log::Warning(std::string(kLedgerFile) + " could not be written: " + error);
}

}  // namespace platform
