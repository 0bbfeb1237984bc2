#include "engine/services/StoreService.h"

#include "engine/log/Log.h"

namespace engine {

void LocalStoreService::Purchase(const std::string& productId,
                                 std::function<void(const PurchaseResult&)> done) {
    PurchaseResult r;
    r.productId = productId;
    if (productId.empty()) {
        r.failureReason = "ProductUnavailable";
    } else if (failPurchases) {
        r.failureReason = failureReason;
    } else {
        r.success = true;
        r.transactionId = "local-" + std::to_string(nextTransaction++);
    }
    if (!r.success) Log::Info("Purchase failed: " + productId + " (" + r.failureReason + ")");
    purchases.push_back(r);
    if (done) done(r);
}

}  // namespace engine
