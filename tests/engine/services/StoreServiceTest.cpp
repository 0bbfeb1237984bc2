/*
 * Tests the local store from initialisation to the final state of each receipt, with a recording
 * listener in the game's role. A purchase goes from the listener through the controller to the
 * store, which delivers or refuses it according to its configured answer; the listener's reply to
 * a delivery then decides whether the receipt completes or stays pending. The receipts file
 * carries this state across restarts, which the tests play by opening a second store on the same
 * file. The file has to be set before initialisation, and delayed payments move on only when the
 * store is polled.
 */
#include "engine/services/StoreService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

using namespace engine;

namespace {

// Grants what the store delivers and answers as told; records every call.
struct Listener : StoreListener {
    void OnInitialized(StoreController& c, StoreExtensions& e) override {
        // The listener keeps plain pointers to objects it does not own, so it can buy only while
        // the store that passed them is alive. They must be set before the first delivery, because
        // ProcessPurchase uses the extensions.
        controller = &c;
        extensions = &e;
    }
    void OnInitializeFailed(InitializationFailureReason, const std::string&) override { ++initFailures; }
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& p) override {
        const bool deferred = extensions->IsPurchasedProductDeferred(p);
        delivered.push_back(p.definition.id + (deferred ? " deferred" : ""));
        // A deferred delivery is answered with Pending whatever answer is set, since completing it
        // would close the purchase before the payment has cleared.
        return deferred ? PurchaseProcessingResult::Pending : answer;
    }
    void OnPurchaseFailed(const StoreProduct& p, PurchaseFailureReason r) override {
        failed.push_back(p.definition.id + " " + ToString(r));
    }
    // The lookup result is dereferenced unchecked, so the id must be one from the catalogue.
    void Buy(const std::string& id) { controller->InitiatePurchase(*controller->WithID(id)); }

    StoreController* controller = nullptr;
    StoreExtensions* extensions = nullptr;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    std::vector<std::string> delivered;
    std::vector<std::string> failed;
    int initFailures = 0;
};

std::vector<ProductDefinition> Catalogue() {
    // The order matters: tests read the consumable as product 0 and the non-consumable as product
    // 1.
    return {{"cores_100", ProductType::Consumable, "100 cores", 0.99},
            {"no_ads", ProductType::NonConsumable, "No adverts", 2.99}};
}

// A store opened on `file`, initialised for `listener` as a new run would.
void Start(LocalStoreService& store, Listener& listener, const std::string& file) {
    // The file comes first so that earlier purchases are known when the store initialises. The
    // poll gives it the chance to report back and deliver what was left pending, so deliveries may
    // already be recorded when this returns.
    store.SetReceiptsFile(file);
    store.Initialize(listener, Catalogue());
    store.Poll(Time::RealtimeSinceStartupPrecise());
    // In a helper, a failed ASSERT returns only from the helper; the calling test carries on.
    ASSERT_TRUE(listener.controller);
}

}  // namespace

TEST(LocalStoreService, AnswersEachPurchaseAsSetAndKeepsAReceiptOfWhatWasGranted) {
    struct Case {
        LocalStoreService::Answer answer;
        std::vector<std::string> delivered;
        std::vector<std::string> failed;
        size_t receipts;
    };
    // Buying and deferring each leave a receipt, while a cancelled or declined purchase leaves
    // none and reports its reason instead.
    const Case cases[] = {
        {LocalStoreService::Answer::Buy, {"cores_100"}, {}, 1},
        {LocalStoreService::Answer::Cancel, {}, {"cores_100 UserCancelled"}, 0},
        {LocalStoreService::Answer::Fail, {}, {"cores_100 PaymentDeclined"}, 0},
        {LocalStoreService::Answer::Defer, {"cores_100 deferred"}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        TempDir dir;
        LocalStoreService store;
        Listener listener;
        Start(store, listener, dir.File("purchases.jsonl"));
        store.answer = c.answer;
        listener.Buy("cores_100");
        EXPECT_EQ(listener.delivered, c.delivered);
        EXPECT_EQ(listener.failed, c.failed);
        ASSERT_EQ(store.Receipts().size(), c.receipts);
        // The receipt is checked for completion only here, because the deferred purchase also has
        // one but its payment is still open.
        if (c.answer == LocalStoreService::Answer::Buy) {
            EXPECT_EQ(store.Receipts()[0].state, LocalStoreService::ReceiptState::Complete);
            EXPECT_EQ(store.Receipts()[0].granted, "100 cores");
            std::ifstream in(dir.File("purchases.jsonl"));
            std::string line;
            std::getline(in, line);
            EXPECT_NE(line.find("\"granted\":\"100 cores\""), std::string::npos) << line;
        }
    }
}

TEST(LocalStoreService, ADeferredPaymentIsDeliveredAgainOnceItClears) {
    TestScene scene;
    LocalStoreService store;
    Listener listener;
    Start(store, listener, "");
    store.answer = LocalStoreService::Answer::Defer;
    store.deferredSeconds = 2.0;
    listener.Buy("cores_100");
    listener.Buy("cores_100");  // one purchase waits: a second is refused
    // The time is read after the purchase, so the 2-second wait is over by now + 2.0 at the
    // latest, while the poll at 1.9 leaves a tenth of a second of slack.
    const double now = Time::RealtimeSinceStartupPrecise();
    store.Poll(now + 1.9);
    EXPECT_EQ(listener.delivered, std::vector<std::string>{"cores_100 deferred"});
    EXPECT_EQ(listener.failed, std::vector<std::string>{"cores_100 ExistingPurchasePending"});
    store.Poll(now + 2.0);
    // The same purchase arrives twice, first marked as deferred and then plain. Only the second
    // delivery is answered with Complete, which closes the receipt.
    EXPECT_EQ(listener.delivered, (std::vector<std::string>{"cores_100 deferred", "cores_100"}));
    EXPECT_EQ(store.Receipts()[0].state, LocalStoreService::ReceiptState::Complete);
}

TEST(LocalStoreService, APurchaseLeftPendingIsDeliveredAgainAtTheNextStartUnderItsTransaction) {
    TempDir dir;
    std::string transaction;
    {
        LocalStoreService store;
        Listener listener;
        Start(store, listener, dir.File("purchases.jsonl"));
        // The listener accepts the delivery but does not confirm it, so the receipt stays pending
        // in the file for the next run.
        listener.answer = PurchaseProcessingResult::Pending;
        listener.Buy("cores_100");
        transaction = store.Receipts().at(0).transactionID;
        EXPECT_EQ(store.Receipts()[0].state, LocalStoreService::ReceiptState::Pending);
    }
    LocalStoreService store;
    Listener listener;
    Start(store, listener, dir.File("purchases.jsonl"));
    // Nothing was bought in this run: the delivery happened inside Start, and the new listener's
    // default answer completed it.
    EXPECT_EQ(listener.delivered, std::vector<std::string>{"cores_100"});
    EXPECT_EQ(store.Products()[0].transactionID, transaction);
    EXPECT_EQ(store.Receipts().at(0).state, LocalStoreService::ReceiptState::Complete);
    listener.Buy("cores_100");
    // A redelivery keeps its transaction id, but a new purchase of the same product must get its
    // own, or the two could not be told apart.
    EXPECT_NE(store.Receipts().at(1).transactionID, transaction);
}

TEST(LocalStoreService, AnOwnedNonConsumableIsRefusedAlsoAfterARestart) {
    TempDir dir;
    {
        LocalStoreService store;
        Listener listener;
        Start(store, listener, dir.File("purchases.jsonl"));
        listener.Buy("no_ads");
    }
    LocalStoreService store;
    Listener listener;
    Start(store, listener, dir.File("purchases.jsonl"));
    EXPECT_TRUE(store.Products()[1].hasReceipt);
    listener.Buy("no_ads");
    // A completed purchase is not delivered again at start, and the refused second one delivers
    // nothing either. Ownership is known only from the file here.
    EXPECT_TRUE(listener.delivered.empty());
    EXPECT_EQ(listener.failed, std::vector<std::string>{"no_ads AlreadyOwned"});
}

TEST(LocalStoreService, ADamagedReceiptsFileIsMovedAsideWithOneLineAndNothingIsDeliveredFromIt) {
    // In turn: text that is not JSON, an unknown state, the same transaction listed twice, and a
    // record without a transaction id. In the third, each line is valid alone and only the
    // repetition is wrong.
    const char* damaged[] = {
        "not json\n",
        R"({"transactionID":"t1","productID":"cores_100","state":"paid"})" "\n",
        R"({"transactionID":"t1","productID":"cores_100","state":"pending"})" "\n"
        R"({"transactionID":"t1","productID":"cores_100","state":"pending"})" "\n",
        R"({"productID":"cores_100","state":"pending"})" "\n",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        LogCapture log;
        TempDir dir;
        std::ofstream(dir.File("purchases.jsonl")) << text;
        LocalStoreService store;
        Listener listener;
        Start(store, listener, dir.File("purchases.jsonl"));
        EXPECT_TRUE(listener.delivered.empty());
        EXPECT_TRUE(store.Receipts().empty());
        EXPECT_EQ(log.Count("moved aside"), 1);
        int aside = 0;
        // The moved file's name has a changing suffix, so it is found by its prefix; searching
        // backwards from position 0 matches only at the start. Each match adds 1.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path))
            aside += entry.path().filename().string().rfind("purchases.jsonl.damaged-", 0) == 0;
        EXPECT_EQ(aside, 1);
    }
}

TEST(LocalStoreService, UnderAskThePurchaseWaitsForThePlayersAnswer) {
    LocalStoreService store;
    Listener listener;
    Start(store, listener, "");
    store.answer = LocalStoreService::Answer::Ask;
    listener.Buy("cores_100");
    ASSERT_TRUE(store.PromptedProduct());
    EXPECT_EQ(store.PromptedProduct()->definition.title, "100 cores");
    // Buy has returned by now, but the purchase has neither been delivered nor failed until the
    // prompt is answered.
    EXPECT_TRUE(listener.delivered.empty());
    store.AnswerPrompt(false);
    EXPECT_EQ(listener.failed, std::vector<std::string>{"cores_100 UserCancelled"});
    // The refusal ended the first purchase, so the same product can be asked for again without
    // being reported as pending.
    listener.Buy("cores_100");
    store.AnswerPrompt(true);
    EXPECT_EQ(store.PromptedProduct(), nullptr);
    EXPECT_EQ(listener.delivered, std::vector<std::string>{"cores_100"});
}
