/*
 * Acts as a payment store on the local machine, built around a list of receipts that can be kept
 * in a file, one JSON object per line. Initialize() loads them, and the next Poll() reports to the
 * listener and opens the store. A purchase is recorded as pending or deferred, saved, then
 * delivered; it becomes complete only when the listener says so. Poll() also clears deferred
 * payments, repeats unfinished deliveries and runs subscriptions. A delivery may call back into
 * the store, so receipts are found again by transaction id afterwards.
 */
#include "engine/services/StoreService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/json/JsonParser.h"
#include "engine/log/Log.h"
#include "engine/platform/SmallFile.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// These words are the file format FromLine() reads back; with one of them changed, existing
// receipts files count as damaged.
const char* StateName(LocalStoreService::ReceiptState s) {
    switch (s) {
        case LocalStoreService::ReceiptState::Deferred: return "deferred";
        case LocalStoreService::ReceiptState::Pending: return "pending";
        case LocalStoreService::ReceiptState::Complete: return "complete";
    }
    return "pending";
}

// A free name beside `file`, stamped with the time, for a damaged copy kept for inspection.
std::string AsideName(const std::string& file) {
    namespace fs = std::filesystem;
    const std::string base = file + ".damaged-" + std::to_string(DateTime::Now().Ticks());
    std::string target = base;
    std::error_code ec;
    // A name already taken gets "-1", then "-2" and so on. When exists() itself fails it returns
    // false, which ends the search.
    for (int i = 1; fs::exists(target, ec); ++i)
        target = base + "-" + std::to_string(i);
    return target;
}

// The same day of the month `months` later, or that month's last day when it is shorter.
DateTime AddMonths(DateTime from, int months) {
    int y = from.Year();
    // The month counts from 0 here so that the division carries into the year: November plus 3 is
    // 10 + 3 = 13, which adds one year and leaves 13 % 12 + 1 = 2, February.
    int m = from.Month() - 1 + months;
    y += m / 12;
    m = m % 12 + 1;
    // 31 January plus one month gives min(31, 28), the 28th, in a common year.
    const int d = std::min(from.Day(), DateTime::DaysInMonth(y, m));
    return DateTime(y, m, d, from.Hour(), from.Minute(), from.Second());
}

// A receipt's "YYYY-MM-DD HH:MM:SS".
std::optional<DateTime> ReceiptTime(const std::string& text) {
    // Length and separator are checked before the space becomes the 'T' of the ISO form; the
    // digits are left to Parse(). The size test has to come first, as it makes reading text[10]
    // valid.
    if (text.size() != 19 || text[10] != ' ') return std::nullopt;
    std::string iso = text;
    iso[10] = 'T';
    return DateTime::Parse(iso);
}

}  // namespace

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::AlreadyOwned: return "AlreadyOwned";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    }
    return "Unknown";
}

// The pointer leads into the list Products() gives, so it holds only while that list stays
// unchanged. An unknown id gives null.
const StoreProduct* StoreController::WithID(std::string_view id) const {
    for (const StoreProduct& p : Products())
        if (p.definition.id == id) return &p;
    return nullptr;
}

// The ordered JSON type keeps the keys in the order written here, where the plain one would sort
// them. Empty optional fields are left out, and FromLine() takes their absence as empty or false.
std::string LocalStoreService::ToLine(const Receipt& r) {
    nlohmann::ordered_json j;
    j["transactionID"] = r.transactionID;
    j["productID"] = r.productID;
    // A price held as 4.98999977 becomes 498.999977, rounds to 499 and is stored as 4.99.
    j["price"] = std::round(r.price * 100.0) / 100.0;  // whole cents, as the catalogue has them
    j["state"] = StateName(r.state);
    if (!r.granted.empty()) j["granted"] = r.granted;
    j["time"] = r.time;
    if (!r.expires.empty()) j["expires"] = r.expires;
    if (r.lapsed) j["lapsed"] = true;
    // Without an indent dump() writes no line breaks, and it escapes those inside texts, so a
    // receipt stays on one line as LoadReceipts() needs.
    return j.dump();
}

// Works on a receipt of its own and moves it to `out` at the very end, so a failure leaves `out`
// untouched and says why in `problem`.
bool LocalStoreService::FromLine(std::string_view line, Receipt& out, std::string& problem) {
    nlohmann::json j;
    if (JsonParser::Parse(line, j) != JsonParser::Result::Ok || !j.is_object()) {
        problem = "not a JSON object";
        return false;
    }
    // A missing optional key succeeds and leaves the field empty, but one that is present with
    // another type fails. A required key has to be there and hold some text.
    const auto text = [&](const char* key, std::string& field, bool required) {
        const auto it = j.find(key);
        if (it == j.end()) {
            if (required) problem = std::string("no ") + key;
            return !required;
        }
        if (!it->is_string() || (required && it->get_ref<const std::string&>().empty())) {
            problem = std::string(key) + " is not a text";
            return false;
        }
        field = it->get<std::string>();
        return true;
    };
    Receipt r;
    std::string state;
    if (!text("transactionID", r.transactionID, true) || !text("productID", r.productID, true) ||
        !text("state", state, true) || !text("granted", r.granted, false) || !text("time", r.time, false) ||
        !text("expires", r.expires, false))
        return false;
    // An end time makes the purchase time matter as well, since GetSubscriptionInfo() reports
    // both. Without one, `time` may be any text or absent.
    if (!r.expires.empty() && (!ReceiptTime(r.expires) || !ReceiptTime(r.time))) {
        problem = "expires wants a time YYYY-MM-DD HH:MM:SS, as time has";
        return false;
    }
    if (const auto it = j.find("lapsed"); it != j.end()) {
        if (!it->is_boolean()) {
            problem = "lapsed is not true or false";
            return false;
        }
        r.lapsed = it->get<bool>();
    }
    if (state == "deferred")
        r.state = ReceiptState::Deferred;
    else if (state == "pending")
        r.state = ReceiptState::Pending;
    else if (state == "complete")
        r.state = ReceiptState::Complete;
    else {
        problem = "state '" + state + "' is none of deferred, pending, complete";
        return false;
    }
    // A missing price is accepted and keeps the field's initial value.
    if (const auto it = j.find("price"); it != j.end()) {
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0.0) {
            problem = "price is not a number from 0";
            return false;
        }
        r.price = it->get<double>();
    }
    out = std::move(r);
    return true;
}

void LocalStoreService::LoadReceipts() {
    receipts.clear();
    if (receiptsFile.empty()) return;
    std::error_code ec;
    // No file yet simply means no receipts, and nothing is logged.
    if (!std::filesystem::exists(receiptsFile, ec)) return;
    std::string text, why;
    int lineNo = 0;
    bool sound = SmallFile::Read(receiptsFile, kMaxReceiptsBytes, text, why);
    for (size_t at = 0; sound && at < text.size();) {
        size_t end = text.find('\n', at);
        // The last line may lack its newline; it then runs to the end of the text, and `at` moves
        // past the end and stops the loop.
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + at, end - at);
        at = end + 1;
        ++lineNo;
        // Blank lines are skipped after being counted, so the number in a message matches the
        // file. '\r' covers Windows line ends.
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        Receipt r;
        if (!FromLine(line, r, why)) {
            why = "line " + std::to_string(lineNo) + ": " + why;
            sound = false;
        } else if (FindReceipt(r.transactionID)) {
            // Transaction ids have to be unique: FindReceipt() returns the first match, so a
            // second receipt under the same id could never be reached.
            why = "line " + std::to_string(lineNo) + ": transaction " + r.transactionID + " twice";
            sound = false;
        } else {
            receipts.push_back(std::move(r));
        }
    }
    if (sound) return;
    // A single bad line discards all receipts, including those read before it.
    receipts.clear();
    // Nothing from a damaged file is delivered again: what it held may have been granted.
    const std::string aside = AsideName(receiptsFile);
    // Moved away because the next WriteReceipts() would replace it.
    std::filesystem::rename(receiptsFile, aside, ec);
    if (ec) {
        Log::Error("Store receipts " + receiptsFile + " are damaged (" + why +
                   ") and cannot be moved aside; receipts are kept in memory only this run");
        // An empty name turns WriteReceipts() off, which keeps the damaged file from being
        // overwritten.
        receiptsFile.clear();
        return;
    }
    Log::Error("Store receipts " + receiptsFile + " are damaged (" + why + "); moved aside to " + aside);
}

// Writes the whole list to a neighbouring file and renames that over the real one, so a run that
// ends in the middle of writing leaves the former receipts in place.
void LocalStoreService::WriteReceipts() {
    if (receiptsFile.empty()) return;
    const std::string temp = receiptsFile + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "w");
    bool ok = f != nullptr;
    for (const Receipt& r : receipts) {
        if (!ok) break;
        const std::string line = ToLine(r) + "\n";
        ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    }
    // The calls stand before `&& ok`, so the file is flushed and closed even after a failed write.
    // Buffered data may meet a full disk only here, so both results count.
    if (f) ok = std::fflush(f) == 0 && ok;
    if (f) ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, receiptsFile, ec);
    // After a failure the receipts stay in memory, and the next write tries the whole list again.
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        Log::Error("Store receipts could not be written to " + receiptsFile);
    }
}

// Reports nothing itself; the listener first hears from the store in a later Poll(). It is kept as
// a plain pointer, so it must call RemoveListener() before it is destroyed. The product list is
// rebuilt, which ends the life of any StoreProduct pointer handed out before.
void LocalStoreService::Initialize(StoreListener& l, std::vector<ProductDefinition> catalogue) {
    listener = &l;
    products.clear();
    for (ProductDefinition& d : catalogue) {
        StoreProduct p;
        p.definition = std::move(d);
        products.push_back(std::move(p));
    }
    initialized = false;
    initPending = true;
    prompted.clear();
    deferredPayments.clear();
    LoadReceipts();
}

void LocalStoreService::RemoveListener(const StoreListener& l) {
    // Only the current listener is detached, so an older one that leaves late does not cut off its
    // successor.
    if (listener == &l) listener = nullptr;
}

void LocalStoreService::Poll(double now) {
    // With the listener removed, the initialization stays pending.
    if (initPending && listener) {
        initPending = false;
        if (unavailable) {
            listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "store unreachable");
            return;
        }
        // Runs before ownership is marked below, so a subscription that ended while the game was
        // closed is renewed or lapsed by the time the listener sees it.
        RunSubscriptions();
        // Later receipts overwrite earlier ones, so a subscription bought again after lapsing
        // counts as owned. Consumables are never marked as owned, so they can be bought
        // repeatedly.
        for (const Receipt& r : receipts) {
            StoreProduct* p = Find(r.productID);
            if (!p || r.state != ReceiptState::Complete || p->definition.type == ProductType::Consumable) continue;
            p->hasReceipt = !r.lapsed;
            p->transactionID = r.transactionID;
        }
        // Set before the callback, because InitiatePurchase() refuses everything until then and
        // the listener may want to buy from within it.
        initialized = true;
        listener->OnInitialized(*this, *this);
        // Purchases an earlier run took payment for and did not finish: delivered again, by
        // transaction id, since a delivery may add receipts.
        std::vector<std::string> unfinished;
        for (const Receipt& r : receipts) {
            if (r.state == ReceiptState::Pending) unfinished.push_back(r.transactionID);
            // The receipt does not record when its payment clears, so the wait starts afresh at
            // each initialization.
            if (r.state == ReceiptState::Deferred) deferredPayments.push_back({r.transactionID, now + deferredSeconds});
        }
        for (const std::string& id : unfinished)
            Deliver(id);
    }
    // The earliest end is cached so that receipts are not parsed every frame. It is compared with
    // the wall clock, as a subscription runs on while the game is closed.
    if (initialized && nextSubscriptionEnd && DateTime::Now() >= *nextSubscriptionEnd) RunSubscriptions();
    if (deferredPayments.empty()) return;
    // Taken out first: a delivery may defer another purchase.
    std::vector<std::string> cleared;
    std::erase_if(deferredPayments, [&](const DeferredPayment& d) {
        if (d.clearsAt > now) return false;
        cleared.push_back(d.transactionID);
        return true;
    });
    for (const std::string& id : cleared) {
        Receipt* r = FindReceipt(id);
        // The delivery before this one ran listener code, so the receipt is looked up anew and has
        // to be deferred still.
        if (!r || r->state != ReceiptState::Deferred) continue;
        r->state = ReceiptState::Pending;
        // Saved as pending before the delivery: if the run ends in between, the next start
        // delivers it at once instead of waiting for the payment again.
        WriteReceipts();
        Deliver(id);
    }
}

void LocalStoreService::InitiatePurchase(const StoreProduct& wanted) {
    // The caller's product serves only for its id; price, type and ownership come from the store's
    // own entry.
    StoreProduct* product = Find(wanted.definition.id);
    if (!initialized || !product) {
        Fail(wanted, initialized ? PurchaseFailureReason::ProductUnavailable
                                 : PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    if (!product->availableToPurchase) {
        Fail(*product, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    // A lapsed subscription has no receipt flag any more and passes this check, so it can be
    // bought again.
    if (product->hasReceipt && product->definition.type != ProductType::Consumable) {
        Fail(*product, PurchaseFailureReason::AlreadyOwned);
        return;
    }
    const bool waiting = std::any_of(receipts.begin(), receipts.end(), [&](const Receipt& r) {
        return r.productID == product->definition.id && r.state != ReceiptState::Complete;
    });
    // An unfinished purchase blocks only its own product, while an open prompt blocks every
    // product, as there is room for just one question.
    if (waiting || !prompted.empty()) {
        Fail(*product, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    // `answer` stands in for the player. With Ask the call only notes the product id, and the
    // purchase goes on when AnswerPrompt() is called.
    switch (answer) {
        case Answer::Buy: Buy(*product, ReceiptState::Pending); break;
        case Answer::Defer: Buy(*product, ReceiptState::Deferred); break;
        case Answer::Cancel: Fail(*product, PurchaseFailureReason::UserCancelled); break;
        case Answer::Fail: Fail(*product, PurchaseFailureReason::PaymentDeclined); break;
        case Answer::Ask: prompted = product->definition.id; break;
    }
}

const StoreProduct* LocalStoreService::PromptedProduct() const {
    return prompted.empty() ? nullptr : WithID(prompted);
}

void LocalStoreService::AnswerPrompt(bool buy) {
    StoreProduct* product = Find(prompted);
    // Cleared before buying, as the listener may start another purchase from its callback, and a
    // prompt still open would refuse it.
    prompted.clear();
    if (!product) return;
    if (buy)
        Buy(*product, ReceiptState::Pending);
    else
        Fail(*product, PurchaseFailureReason::UserCancelled);
}

// True only while ProcessPurchase() runs for a payment that has not cleared, since Deliver() sets
// the id just before and clears it just after. When the same transaction is delivered again after
// payment, this is false.
bool LocalStoreService::IsPurchasedProductDeferred(const StoreProduct& product) const {
    return !deliveringDeferred.empty() && product.transactionID == deliveringDeferred;
}

void LocalStoreService::Buy(StoreProduct& product, ReceiptState state) {
    Receipt r;
    r.transactionID = NewTransactionID();
    r.productID = product.definition.id;
    r.price = product.definition.price;
    r.state = state;
    r.time = DateTime::Now().ToString();
    // At least one month, so a setting of 0 or less cannot create a subscription that ends at the
    // moment of purchase.
    if (product.definition.type == ProductType::Subscription)
        r.expires = AddMonths(DateTime::Now(), std::max(1, subscriptionMonths)).ToString();
    // Copied because `r` is moved into the list next, and the id is needed after that.
    const std::string id = r.transactionID;
    receipts.push_back(std::move(r));
    // On file before the game hears of it: a kill from here on finds the purchase at the next start.
    WriteReceipts();
    // A deferred purchase reaches the listener twice: now, marked as deferred, and again from
    // Poll() once the payment has cleared.
    if (state == ReceiptState::Deferred)
        deferredPayments.push_back({id, Time::RealtimeSinceStartupPrecise() + deferredSeconds});
    Deliver(id);
}

void LocalStoreService::Deliver(const std::string& transactionID) {
    Receipt* r = FindReceipt(transactionID);
    StoreProduct* product = r ? Find(r->productID) : nullptr;
    // Without a listener the receipt keeps its state, so one on file comes up again after the next
    // Initialize().
    if (!r || !listener) return;
    if (!product) {
        // A product this catalogue no longer has: kept for a run whose catalogue has it.
        Log::Info("Store: purchase " + transactionID + " of " + r->productID + " is not in the catalogue; kept");
        return;
    }
    const bool deferred = r->state == ReceiptState::Deferred;
    // Tells the listener which transaction this is, and is what IsPurchasedProductDeferred()
    // compares.
    product->transactionID = transactionID;
    deliveringDeferred = deferred ? transactionID : std::string();
    const PurchaseProcessingResult result = listener->ProcessPurchase(*product);
    deliveringDeferred.clear();
    // The listener may have bought something meanwhile; find the receipt again.
    r = FindReceipt(transactionID);
    product = r ? Find(r->productID) : nullptr;
    // A deferred receipt stays deferred whatever the listener answers. A pending one that is not
    // answered with Complete stays pending, which blocks another purchase of that product and
    // leads to a new delivery after a later initialization.
    if (!r || !product || deferred || result != PurchaseProcessingResult::Complete) return;
    r->state = ReceiptState::Complete;
    r->granted = product->definition.title;
    if (product->definition.type != ProductType::Consumable) product->hasReceipt = !r->lapsed;
    WriteReceipts();
    // The new subscription may end before the one Poll() is waiting for.
    NoteSubscriptionEnds();
}

// Purchases are appended in order, so searching from the back finds the newest. A deferred one is
// passed over because it is not paid, while a pending one already counts.
const LocalStoreService::Receipt* LocalStoreService::LastSubscriptionReceipt(std::string_view productID) const {
    for (auto it = receipts.rbegin(); it != receipts.rend(); ++it)
        if (it->productID == productID && it->state != ReceiptState::Deferred && !it->expires.empty()) return &*it;
    return nullptr;
}

std::optional<SubscriptionInfo> LocalStoreService::GetSubscriptionInfo(const StoreProduct& product,
                                                                       const std::string&) const {
    if (product.definition.type != ProductType::Subscription) return std::nullopt;
    const Receipt* r = LastSubscriptionReceipt(product.definition.id);
    if (!r) return std::nullopt;
    const std::optional<DateTime> bought = ReceiptTime(r->time);
    const std::optional<DateTime> ends = ReceiptTime(r->expires);
    if (!bought || !ends) return std::nullopt;
    SubscriptionInfo info;
    info.subscribed = !r->lapsed;
    // The end time counts even before the receipt is marked as lapsed, so a pending receipt past
    // its end reads as both subscribed and expired.
    info.expired = r->lapsed || DateTime::Now() >= *ends;
    info.purchaseDate = *bought;
    info.expireDate = *ends;
    return info;
}

void LocalStoreService::RunSubscriptions() {
    const DateTime now = DateTime::Now();
    bool changed = false;
    for (Receipt& r : receipts) {
        if (r.expires.empty() || r.lapsed || r.state != ReceiptState::Complete) continue;
        std::optional<DateTime> ends = ReceiptTime(r.expires);
        // The end moment itself already counts as over, matching the comparison in Poll().
        if (!ends || now < *ends) continue;
        changed = true;
        // Lapsing is final for this receipt: the check at the top of the loop skips it from now
        // on, and the product becomes available to buy again.
        if (!subscriptionsRenew) {
            r.lapsed = true;
            if (StoreProduct* p = Find(r.productID)) p->hasReceipt = false;
            Log::Info("Store: subscription " + r.productID + " lapsed at " + r.expires);
            continue;
        }
        // A clock moved far ahead renews once per period it skipped, as the store would have.
        while (*ends <= now)
            ends = AddMonths(*ends, std::max(1, subscriptionMonths));
        // The steps above start from the old end, not from today: with one-month periods, an end
        // on 10 March seen on 25 May moves to 10 April, 10 May and then 10 June. The minimum of
        // one month is what makes that loop finish.
        r.expires = ends->ToString();
        Log::Info("Store: subscription " + r.productID + " renewed until " + r.expires);
    }
    if (changed) WriteReceipts();
    // Needed even when nothing changed, as freshly loaded receipts have no noted end yet and
    // Poll() relies on it.
    NoteSubscriptionEnds();
}

// Passes over the same receipts as RunSubscriptions(), and the two have to agree: an end noted
// here but skipped there would stay in the past and make Poll() call it every frame.
void LocalStoreService::NoteSubscriptionEnds() {
    nextSubscriptionEnd.reset();
    for (const Receipt& r : receipts) {
        if (r.expires.empty() || r.lapsed || r.state != ReceiptState::Complete) continue;
        const std::optional<DateTime> ends = ReceiptTime(r.expires);
        if (ends && (!nextSubscriptionEnd || *ends < *nextSubscriptionEnd)) nextSubscriptionEnd = ends;
    }
}

// A failed purchase leaves no receipt. The listener is told within the call that asked or
// answered, not in a later Poll().
void LocalStoreService::Fail(const StoreProduct& product, PurchaseFailureReason reason) {
    Log::Info("Purchase failed: " + product.definition.id + " (" + ToString(reason) + ")");
    if (listener) listener->OnPurchaseFailed(product, reason);
}

StoreProduct* LocalStoreService::Find(std::string_view id) {
    for (StoreProduct& p : products)
        if (p.definition.id == id) return &p;
    return nullptr;
}

// The pointer leads into a vector, and adding a receipt may move its elements. Across a listener
// call, keep the transaction id instead.
LocalStoreService::Receipt* LocalStoreService::FindReceipt(std::string_view transactionID) {
    for (Receipt& r : receipts)
        if (r.transactionID == transactionID) return &r;
    return nullptr;
}

std::string LocalStoreService::NewTransactionID() {
    // Unique across runs without a counter on file: a receipts file moved aside must not let
    // a new purchase reuse an id the game has already granted.
    if (runToken.empty()) {
        // Each draw is padded to 8 hex digits, so two make 16, plus the terminating null for 17
        // bytes. The token is drawn once and kept, and the counter tells the purchases of one run
        // apart.
        std::random_device device;
        char buf[17];
        std::snprintf(buf, sizeof buf, "%08x%08x", device(), device());
        runToken = buf;
    }
    return "local-" + runToken + "-" + std::to_string(nextTransaction++);
}

}  // namespace engine
