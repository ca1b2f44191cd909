/*
 * Takes the local store through its whole life: initialising, buying, deferring, handing pending
 * purchases over again, restoring, and starting from a damaged or unreadable ledger. A Shop
 * supplies the listener and writes the store's answers down as short strings, and the tests
 * compare those strings. Answers come while the world steps, so the helpers call the store and
 * then step until another string appears. Purchases outlive a run through a ledger file in the
 * data folder, which the later tests write by hand or read back.
 */
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Stepping.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "platform/billing/LocalBilling.h"
#include "platform/core/Services.h"

namespace platform::testing {
namespace {

const std::vector<ProductDefinition> kCatalogue{
    {"goldpack3", ProductType::Consumable},
    {"removeads", ProductType::NonConsumable},
    {"quillo_removeads", ProductType::NonConsumable},  // has no price in the settings
};

// The game's side of the listener, recording what the store says.
struct Shop {
    std::vector<std::string> said;
    std::vector<Product> delivered;
    // What the shop replies when a product is handed over. Complete finishes the purchase; Pending
    // leaves it open, and the store hands it over again at the next start.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

    // The callbacks capture this shop, so it must stay in place for as long as the store may call
    // it.
    BillingListener Listener() {
        return {[this] { said.push_back("initialized"); },
                [this](InitializationFailureReason reason, const std::string&) {
                    said.push_back(std::string("initializeFailed:") + ToString(reason));
                },
                [this](const Product& product) {
                    said.push_back("delivered:" + product.id);
                    delivered.push_back(product);
                    return answer;
                },
                [this](const Product& product, PurchaseFailureReason reason) {
                    said.push_back("failed:" + product.id + ":" + ToString(reason));
                }};
    }
};

class LocalBillingTest : public ::testing::Test {
protected:
    // Waits for the first line in the log, be it success or failure, so the log must be empty
    // beforehand; a test that starts twice clears it in between.
    void Start() {
        store().Initialize(kCatalogue, shop.Listener());
        ASSERT_TRUE(StepUntil(world, [&] { return !shop.said.empty(); }));
    }
    // Waits for one more line, whatever it says. A deferred purchase stays silent for a long time,
    // so its test calls the store directly.
    void Buy(const std::string& id) {
        const size_t before = shop.said.size();
        store().InitiatePurchase(id);
        ASSERT_TRUE(StepUntil(world, [&] { return shop.said.size() > before; }));
    }
    // Looked up on each call, so that it gives the current store after a restart too.
    LocalBilling& store() { return dynamic_cast<LocalBilling&>(Services::billing()); }

    engine::testing::World world;
    Shop shop;
};

TEST_F(LocalBillingTest, CatalogueCarriesSettingsPricesAfterAShortDelay) {
    store().Initialize(kCatalogue, shop.Listener());
    EXPECT_FALSE(store().isInitialized());
    world.Step();
    EXPECT_TRUE(shop.said.empty());  // the store takes a moment
    ASSERT_TRUE(StepUntil(world, [&] { return store().isInitialized(); }));
    EXPECT_EQ(shop.said, std::vector<std::string>{"initialized"});

    const std::optional<Product> gold = store().FindProduct("goldpack3");
    ASSERT_TRUE(gold.has_value());
    EXPECT_TRUE(gold->availableToPurchase);
    EXPECT_EQ(gold->localizedPriceString, "$9.99");
    EXPECT_DOUBLE_EQ(gold->localizedPrice, 9.99);
    EXPECT_EQ(gold->isoCurrencyCode, "USD");
    EXPECT_FALSE(gold->hasReceipt);
    EXPECT_FALSE(store().FindProduct("quillo_removeads")->availableToPurchase);
    EXPECT_FALSE(store().FindProduct("goldpack1").has_value());  // not in the catalogue asked for
    // The product without a price is still listed, though it cannot be bought.
    EXPECT_EQ(store().products().size(), kCatalogue.size());
}

TEST_F(LocalBillingTest, AFailedInitialisationCanBeRetried) {
    // One attempt fails and the next goes through, on the same store and with no restart.
    store().failInitializations = 1;
    Start();
    EXPECT_EQ(shop.said, std::vector<std::string>{"initializeFailed:PurchasingUnavailable"});
    EXPECT_FALSE(store().isInitialized());
    shop.said.clear();
    Start();
    EXPECT_EQ(shop.said, std::vector<std::string>{"initialized"});
}

TEST_F(LocalBillingTest, ACatalogueWithNothingForSaleFails) {
    // The sole product asked for has no price, so nothing is left to sell.
    store().Initialize({{"quillo_removeads", ProductType::NonConsumable}}, shop.Listener());
    ASSERT_TRUE(StepUntil(world, [&] { return !shop.said.empty(); }));
    EXPECT_EQ(shop.said, std::vector<std::string>{"initializeFailed:NoProductsAvailable"});
}

TEST_F(LocalBillingTest, PurchasesAnswerAsTheyWereScripted) {
    struct Case {
        std::string product;
        LocalBilling::Outcome outcome;
        std::string answer;
    };
    Start();
    const Case cases[] = {
        {"goldpack3", LocalBilling::Outcome::Succeed, "delivered:goldpack3"},
        {"goldpack3", LocalBilling::Outcome::Decline, "failed:goldpack3:PaymentDeclined"},
        {"goldpack3", LocalBilling::Outcome::Cancel, "failed:goldpack3:UserCancelled"},
        {"quillo_removeads", LocalBilling::Outcome::Succeed, "failed:quillo_removeads:ProductUnavailable"},
        {"nothing", LocalBilling::Outcome::Succeed, "failed:nothing:ProductUnavailable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The last two rows also queue a success, so their failure comes from the product and not
        // from the script.
        store().QueueOutcome(c.outcome);
        Buy(c.product);
        EXPECT_EQ(shop.said.back(), c.answer);
    }
    // Of the five purchases just the first was delivered; the declined, cancelled and unavailable
    // ones handed nothing over.
    ASSERT_EQ(shop.delivered.size(), 1u);
    EXPECT_TRUE(shop.delivered[0].hasReceipt);
    EXPECT_FALSE(shop.delivered[0].transactionId.empty());
    EXPECT_FALSE(store().FindProduct("goldpack3")->hasReceipt);  // a completed consumable leaves nothing
}

TEST_F(LocalBillingTest, AnOwnedNonConsumableCannotBeBoughtTwice) {
    Start();
    Buy("removeads");
    EXPECT_EQ(shop.said.back(), "delivered:removeads");
    EXPECT_TRUE(store().FindProduct("removeads")->hasReceipt);
    Buy("removeads");
    EXPECT_EQ(shop.said.back(), "failed:removeads:DuplicateTransaction");
}

TEST_F(LocalBillingTest, OnePurchaseAtATime) {
    Start();
    store().InitiatePurchase("goldpack3");
    store().InitiatePurchase("removeads");
    // Three lines are the initialisation and one answer for each purchase. The order of the two
    // answers is left open, so they are searched for instead of compared as a list.
    ASSERT_TRUE(StepUntil(world, [&] { return shop.said.size() == 3; }));
    const auto said = [&](const std::string& line) {
        return std::find(shop.said.begin(), shop.said.end(), line) != shop.said.end();
    };
    EXPECT_TRUE(said("failed:removeads:ExistingPurchasePending"));
    EXPECT_TRUE(said("delivered:goldpack3"));
}

TEST_F(LocalBillingTest, ADeferredPaymentArrivesLate) {
    Start();
    store().deferredPaymentSeconds = 20;
    store().QueueOutcome(LocalBilling::Outcome::Defer);
    store().InitiatePurchase("goldpack3");
    world.StepSeconds(10);
    EXPECT_EQ(shop.said.size(), 1u);  // nothing yet: the payment is pending
    // With the first 10 seconds this makes 22, past the 20 at which the deferred payment arrives.
    world.StepSeconds(12);
    EXPECT_EQ(shop.said.back(), "delivered:goldpack3");
}

TEST_F(LocalBillingTest, APendingPurchaseIsHandedOverAgainAtTheNextStartUntilConfirmed) {
    Start();
    shop.answer = PurchaseProcessingResult::Pending;
    Buy("goldpack3");
    // While a purchase is pending even a consumable keeps its receipt.
    EXPECT_TRUE(store().FindProduct("goldpack3")->hasReceipt);

    world.Restart();
    Shop second;
    store().Initialize(kCatalogue, second.Listener());
    ASSERT_TRUE(StepUntil(world, [&] { return second.said.size() >= 2; }));
    EXPECT_EQ(second.said, (std::vector<std::string>{"initialized", "delivered:goldpack3"}));
    store().ConfirmPendingPurchase("goldpack3");
    EXPECT_FALSE(store().FindProduct("goldpack3")->hasReceipt);

    world.Restart();
    Shop third;
    store().Initialize(kCatalogue, third.Listener());
    // Steps for a fixed time instead of waiting for a line, so an unwanted second delivery would
    // have time to appear.
    world.StepSeconds(2);
    EXPECT_EQ(third.said, std::vector<std::string>{"initialized"});
}

TEST_F(LocalBillingTest, RestoreHandsOverOwnedNonConsumables) {
    Start();
    Buy("removeads");
    Buy("goldpack3");
    shop.said.clear();
    bool restored = false;
    store().RestoreTransactions([&](bool ok, const std::string&) { restored = ok; });
    ASSERT_TRUE(StepUntil(world, [&] { return restored; }));
    // By the time the callback reports success the delivery has been made. The consumable was
    // completed when it was bought, so it does not come back.
    EXPECT_EQ(shop.said, std::vector<std::string>{"delivered:removeads"});
}

// Finds the set-aside copies by the start of their name, leaving the rest of it open. Directory
// order is unspecified, so callers should rely on the count and not on the order.
std::vector<std::filesystem::path> AsideLedgers(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(std::string(LocalBilling::kLedgerFile) + ".damaged-"))
            aside.push_back(entry.path());
    return aside;
}

TEST(LocalBillingLedger, AMalformedLedgerIsSetAsideNotOverwritten) {
    // Sound up to the number of the next transaction, so the cases built on it fail through that
    // value alone.
    const std::string good = R"({"owned":["removeads"],"pending":[],"nextTransaction":)";
    // The first text breaks off and the second owns a number instead of a name. The rest spoil the
    // transaction number: negative, 2 to the power of 64 and so one past the largest 64-bit value,
    // 1e20, a fraction, a number too big for a double, and 50000 nested arrays that would exhaust
    // a parser recursing without a limit.
    const std::string cases[] = {
        "{\"owned\": [1, 2",
        R"({"owned":[1],"pending":[],"nextTransaction":0})",
        good + "-1}",
        good + "18446744073709551616}",
        good + "1e20}",
        good + "2.5}",
        good + "1e999}",
        good + std::string(50000, '[') + std::string(50000, ']') + "}",
    };
    for (const std::string& ledger : cases) {
        // Cut short because the nested case is over 100000 characters long.
        SCOPED_TRACE(ledger.substr(0, 80));
        // A world for each case, so that no ledger or set-aside copy is left over from the one
        // before.
        engine::testing::World run;
        Shop buyer;
        ASSERT_TRUE(engine::WriteFileAtomic(run.dataFolder() / LocalBilling::kLedgerFile, ledger));
        engine::LogCapture log;
        auto& billing = dynamic_cast<LocalBilling&>(Services::billing());
        billing.Initialize(kCatalogue, buyer.Listener());
        ASSERT_TRUE(StepUntil(run, [&] { return !buyer.said.empty(); }));
        EXPECT_EQ(log.CountContaining(LocalBilling::kLedgerFile), 1u);
        // Most of the texts name removeads as owned, but a ledger that fails to load grants
        // nothing, not even its readable part.
        EXPECT_FALSE(billing.FindProduct("removeads")->hasReceipt);

        // Buying makes the store write a ledger of its own, the moment at which the damaged one
        // would be lost if it had not been moved.
        billing.InitiatePurchase("goldpack3");
        ASSERT_TRUE(StepUntil(run, [&] { return buyer.said.size() > 1; }));
        const auto aside = AsideLedgers(run.dataFolder());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(engine::ReadFileBytes(aside[0]), ledger);
        EXPECT_EQ(log.CountContaining(aside[0].filename().string()), 1u);
        EXPECT_TRUE(engine::ReadFileBytes(run.dataFolder() / LocalBilling::kLedgerFile).has_value());
    }
}

TEST_F(LocalBillingTest, ALedgerThatCannotBeReadNowIsNotOverwritten) {
    const std::string ledger = R"({"owned":["removeads"],"pending":[],"nextTransaction":3})";
    const auto path = world.dataFolder() / LocalBilling::kLedgerFile;
    ASSERT_TRUE(engine::WriteFileAtomic(path, ledger));
    // The ledger is sound and just the reading fails, so the store must treat it differently from
    // a damaged one: neither replace it nor set it aside.
    engine::AtomicFileFaults::FailReadsOf(path, EIO);
    engine::LogCapture log;
    Start();
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1u);
    // A purchase would normally update the ledger; here the file must keep its old contents byte
    // for byte.
    Buy("goldpack3");
    std::ifstream file(path, std::ios::binary);  // past the simulated fault
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), ledger);
    EXPECT_TRUE(AsideLedgers(world.dataFolder()).empty());
}

TEST_F(LocalBillingTest, AMalformedLedgerIsOneLogLineAndAnEmptyStore) {
    ASSERT_TRUE(engine::WriteFileAtomic(world.dataFolder() / LocalBilling::kLedgerFile, "{\"owned\": [1, 2"));
    engine::LogCapture log;
    Start();
    EXPECT_EQ(log.CountContaining(LocalBilling::kLedgerFile), 1u);
    EXPECT_FALSE(store().FindProduct("removeads")->hasReceipt);
}

}  // namespace
}  // namespace platform::testing
