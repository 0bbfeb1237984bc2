/*
 * Settles each answer when the request is made and queues it until Poll finds it due, so setting
 * country or offline later does not alter it.
 */
#include "engine/services/WebRequests.h"

#include <utility>

#include "engine/services/DueWork.h"
#include "engine/time/Time.h"

namespace engine {

void LocalWebRequests::Configure(bool isOffline, std::string countryCode) {
    offline = isOffline;
    country = std::move(countryCode);
    // Dropped without calling their completions.
    pending.clear();
}

void LocalWebRequests::Get(const std::string& url, Completion done) {
    asked.push_back(url);
    WebResponse r;
    if (offline) {
        r.error = "Cannot resolve destination host";
    } else {
        r.success = true;
        const std::string path = kCountryPath;
        // The length check comes first: for a URL shorter than the path the unsigned subtraction
        // would wrap.
        const bool lookup = url.size() >= path.size() && url.compare(url.size() - path.size(), path.size(), path) == 0;
        r.text = lookup ? country : "<html><body>ok</body></html>";
    }
    pending.push_back({Time::RealtimeSinceStartupPrecise() + delaySeconds, std::move(r), std::move(done)});
}

void LocalWebRequests::Poll(double realtimeNow) {
    if (pending.empty()) return;
    std::vector<Pending> due = TakeDue(pending, realtimeNow);
    // Runs from a separate vector, so a completion may call Get.
    for (Pending& p : due)
        if (p.done) p.done(p.response);
}

}  // namespace engine
