#pragma once
// The in-app store. The local one is a sandbox: a purchase completes with a made-up
// transaction id, or fails when set to, and its answer arrives inside the call.
// The local one records what it was asked, for tests and diagnostics.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct PurchaseResult {
    bool success = false;
    std::string productId;
    std::string transactionId;  // empty on failure
    std::string failureReason;
};

class StoreService {
public:
    virtual ~StoreService() = default;
    virtual void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> done) = 0;
};

class LocalStoreService : public StoreService {
public:
    void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> done) override;

    const std::vector<PurchaseResult>& Purchases() const { return purchases; }

    bool failPurchases = false;
    std::string failureReason = "PurchasingUnavailable";

private:
    std::vector<PurchaseResult> purchases;
    int nextTransaction = 1;
};

}  // namespace engine
