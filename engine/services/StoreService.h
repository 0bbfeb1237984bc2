#pragma once
// The in-app store. The game hands it the catalogue and a listener; the store answers on the
// main thread: initialised (with the products and what they offer), each purchase delivered
// for the listener to grant, or failed. A delivered purchase stays the store's until the
// listener answers it complete; one answered pending is delivered again at the next
// initialisation (the next run), so a run that knows the product grants it, once.
//
// The local stand-in behaves like a store's sandbox. Its answer to a purchase is set by
// `answer`: bought, cancelled, deferred (the payment clears deferredSeconds of real time later)
// or failed; Ask leaves it to the player, through the confirmation panel (ServicePanels) that
// reads PromptedProduct and calls AnswerPrompt. It keeps its receipts in a file, one JSON
// object a line per purchase that took or awaits payment, with what was granted beside it;
// the whole file is replaced at each change, so a kill leaves the old or the new one. A
// damaged file is moved aside with one log line and the store starts without receipts.
// It records the receipts it holds, for tests and diagnostics.
//
// A subscription runs from its purchase for subscriptionMonths calendar months (a receipt may
// carry another expiry); when the local clock (DateTime::Now, never the wall clock) passes its
// expiry it renews for another period, or lapses when subscriptionsRenew is off, and the
// receipt says so. The game hears of a renewal or a lapse at the next initialisation, as from
// a real store.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"

namespace engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;   // what the purchase gives, shown on the confirmation and kept on the receipt
    double price = 0.0;  // US dollars
};

struct StoreProduct {
    ProductDefinition definition;
    bool availableToPurchase = true;
    bool hasReceipt = false;    // an owned non-consumable or subscription
    std::string transactionID;  // of the purchase being delivered, else of the last one
};

enum class PurchaseProcessingResult { Complete, Pending };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    AlreadyOwned,
    UserCancelled,
    PaymentDeclined,
};
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };

const char* ToString(PurchaseFailureReason reason);

class StoreController {
public:
    virtual ~StoreController() = default;
    virtual const std::vector<StoreProduct>& Products() const = 0;
    // None for an id the catalogue does not have.
    const StoreProduct* WithID(std::string_view id) const;
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
};

// What the store knows of a subscription product: dates in local time.
struct SubscriptionInfo {
    bool subscribed = false;  // a purchase of it is on record
    bool expired = true;      // its period has passed without renewal
    DateTime purchaseDate;
    DateTime expireDate;
};

class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;
    // The purchase being delivered waits for its payment.
    virtual bool IsPurchasedProductDeferred(const StoreProduct& product) const = 0;
    // None for a product that is not a subscription or was never bought. `introJson` is the
    // product's introductory-price data, which may be empty.
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const StoreProduct& product,
                                                                const std::string& introJson) const {
        (void)product;
        (void)introJson;
        return std::nullopt;
    }
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchased) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class StoreService {
public:
    virtual ~StoreService() = default;
    // Answers at the next Poll.
    virtual void Initialize(StoreListener& listener, std::vector<ProductDefinition> catalogue) = 0;
    // Nothing more reaches that listener.
    virtual void RemoveListener(const StoreListener& listener) = 0;
    // Delivers what is due; called once a frame with the real time.
    virtual void Poll(double now) { (void)now; }
};

class LocalStoreService : public StoreService, public StoreController, public StoreExtensions {
public:
    enum class Answer { Buy, Cancel, Defer, Fail, Ask };
    enum class ReceiptState { Deferred, Pending, Complete };
    struct Receipt {
        std::string transactionID;
        std::string productID;
        double price = 0.0;
        ReceiptState state = ReceiptState::Pending;
        std::string granted;  // the product's title once the purchase is complete
        std::string time;     // local date and time of the purchase
        std::string expires;  // a subscription's end, local date and time; empty otherwise
        bool lapsed = false;  // a subscription that ran out without renewal
    };

    // Empty: receipts in memory only. Read at the next Initialize.
    void SetReceiptsFile(std::string path) { receiptsFile = std::move(path); }
    const std::string& ReceiptsFile() const { return receiptsFile; }

    void Initialize(StoreListener& listener, std::vector<ProductDefinition> catalogue) override;
    void RemoveListener(const StoreListener& listener) override;
    void Poll(double now) override;
    const std::vector<StoreProduct>& Products() const override { return products; }
    void InitiatePurchase(const StoreProduct& product) override;
    bool IsPurchasedProductDeferred(const StoreProduct& product) const override;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const StoreProduct& product,
                                                        const std::string& introJson) const override;

    // The product waiting for the player's answer under Ask, else none.
    const StoreProduct* PromptedProduct() const;
    void AnswerPrompt(bool buy);

    const std::vector<Receipt>& Receipts() const { return receipts; }
    bool IsInitialized() const { return initialized; }

    Answer answer = Answer::Buy;
    double deferredSeconds = 20.0;
    bool unavailable = false;  // the store cannot be reached: initialisation fails
    int subscriptionMonths = 1;     // the period of a subscription bought from here on
    bool subscriptionsRenew = true;  // false: a subscription lapses at its end

    static constexpr size_t kMaxReceiptsBytes = 4u << 20;
    // One receipt as the line the file holds, and back; false for a line that is not one.
    static std::string ToLine(const Receipt& r);
    static bool FromLine(std::string_view line, Receipt& out, std::string& problem);

private:
    StoreProduct* Find(std::string_view id);
    Receipt* FindReceipt(std::string_view transactionID);
    void LoadReceipts();
    void WriteReceipts();
    void Buy(StoreProduct& product, ReceiptState state);
    // Hands the purchase to the listener and books its answer.
    void Deliver(const std::string& transactionID);
    void Fail(const StoreProduct& product, PurchaseFailureReason reason);
    // Renews or lapses the subscriptions whose end the local clock has passed.
    void RunSubscriptions();
    const Receipt* LastSubscriptionReceipt(std::string_view productID) const;
    // The earliest end among the running subscriptions, so that Poll parses no dates per frame.
    void NoteSubscriptionEnds();
    std::string NewTransactionID();

    struct DeferredPayment {
        std::string transactionID;
        double clearsAt = 0.0;
    };
    StoreListener* listener = nullptr;
    std::vector<StoreProduct> products;
    std::vector<Receipt> receipts;
    std::vector<DeferredPayment> deferredPayments;
    std::string receiptsFile;
    std::string deliveringDeferred;  // the transaction being delivered while it waits for payment
    std::string runToken;
    std::string prompted;  // product id under Ask
    std::optional<DateTime> nextSubscriptionEnd;
    int nextTransaction = 1;
    bool initPending = false;
    bool initialized = false;
};

}  // namespace engine
