#pragma once
// The install-attribution service: events built from a six-character token, ordered
// callback parameters and, for revenue, an amount and a currency. The local one validates
// and journals them and, when given a folder, appends one JSON object per line to
// attribution.jsonl there. Its journal records what it was asked, for tests and diagnostics:
// the latest kKeptEvents only (the file has them all), so a long game keeps flat memory.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AttributionEvent {
    explicit AttributionEvent(std::string eventToken = {}) : token(std::move(eventToken)) {}
    void AddCallbackParameter(std::string name, std::string value) {
        callbackParameters.emplace_back(std::move(name), std::move(value));
    }
    void SetRevenue(double amount, std::string currencyCode) {
        hasRevenue = true;
        revenue = amount;
        currency = std::move(currencyCode);
    }

    std::string token;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
    bool hasRevenue = false;
    double revenue = 0.0;
    std::string currency;
};

// Revenue of one advert impression, as the mediation service reports it.
struct AttributionAdRevenue {
    std::string source;  // the attribution service's name for the mediation service
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void TrackEvent(const AttributionEvent& e) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& r) { (void)r; }
    // The campaign of the attribution the service knows for this install; empty when none.
    virtual std::string Campaign() const { return {}; }
};

class LocalAttributionService : public AttributionService {
public:
    // Past this many, the older half is dropped from the journal.
    static constexpr size_t kKeptEvents = 256;

    void TrackEvent(const AttributionEvent& e) override;
    // Appended to the same file as {"adRevenue": ...}; kept in AdRevenues().
    void TrackAdRevenue(const AttributionAdRevenue& r) override;
    std::string Campaign() const override { return campaign; }
    const std::vector<AttributionAdRevenue>& AdRevenues() const { return adRevenues; }
    // An install that came from no campaign reads as the organic one.
    std::string campaign = "Organic";

    // Empty: no file is written.
    void SetFolder(std::string path) { folder = std::move(path); }
    const std::string& Folder() const { return folder; }
    const std::vector<AttributionEvent>& Events() const { return events; }

    static bool IsValidToken(const std::string& token);
    // The line written to the file for this event.
    static std::string ToJsonLine(const AttributionEvent& e);

private:
    std::string folder;
    std::vector<AttributionEvent> events;
    std::vector<AttributionAdRevenue> adRevenues;
};

}  // namespace engine
