/*
 * Journals attribution events and advert revenues in memory and, once a folder is set, mirrors
 * them as JSON lines in one shared file. Both track methods add to the journal before they write,
 * so a failed write costs a warning but not the record. Only events are validated, and a rejected
 * one reaches neither journal nor file.
 */
#include "engine/services/AttributionService.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/LineFile.h"

namespace engine {

bool LocalAttributionService::IsValidToken(const std::string& token) {
    if (token.size() != 6) return false;
    // The unsigned char matters: std::isalnum is undefined for negative values, which a plain char
    // may hold.
    for (unsigned char c : token)
        if (!std::isalnum(c)) return false;
    return true;
}

std::string LocalAttributionService::ToJsonLine(const AttributionEvent& e) {
    // Ordered, so the parameters keep the order they were added in.
    nlohmann::ordered_json j;
    j["token"] = e.token;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A name added twice keeps its first position but takes the last value.
    for (const auto& [name, value] : e.callbackParameters)
        params[name] = value;
    j["callback"] = params;
    if (e.hasRevenue) {
        j["revenue"] = e.revenue;
        j["currency"] = e.currency;
    }
    return j.dump();
}

void LocalAttributionService::TrackEvent(const AttributionEvent& e) {
    if (!IsValidToken(e.token)) {
        Log::Warning("Attribution event dropped: the token must be six letters or digits: \"" + e.token +
                     "\"");
        return;
    }
    // At 256 entries the oldest 128 are erased in one go, so the journal then grows from 129 again
    // and most calls shift nothing.
    if (events.size() >= kKeptEvents)
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(kKeptEvents / 2));
    events.push_back(e);
    if (folder.empty()) return;
    if (!LineFile::Append(folder + "/attribution.jsonl", ToJsonLine(e)))
        Log::Warning("Attribution log cannot be written in " + folder);
}

void LocalAttributionService::TrackAdRevenue(const AttributionAdRevenue& r) {
    if (adRevenues.size() >= kKeptEvents)
        adRevenues.erase(adRevenues.begin(), adRevenues.begin() + static_cast<std::ptrdiff_t>(kKeptEvents / 2));
    adRevenues.push_back(r);
    if (folder.empty()) return;
    nlohmann::ordered_json j;
    j["adRevenue"] = {{"source", r.source}, {"revenue", r.revenue}, {"currency", r.currency},
                      {"network", r.network}, {"adUnit", r.adUnit}, {"placement", r.placement}};
    if (!LineFile::Append(folder + "/attribution.jsonl", j.dump()))
        Log::Warning("Attribution log cannot be written in " + folder);
}

}  // namespace engine
