/*
 * Settles the static region and raises lookupDone, which SDKStarter's start-up polls before its
 * consent decision. Offline the system's region is taken at once; online the web callback stores
 * the fetched region or falls back to the system's.
 */
#include "game/services/kit/RegionIdentifier.h"

#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "game/services/kit/InternetCheckerController.h"

namespace game {

void RegionIdentifier::UseSystemRegion() {
    region = engine::RegionInfo::System();
    lookupDone = true;
}

void RegionIdentifier::SetCurrentRegion() {
    if (InternetCheckerController::isNoInternetConnection) {
        UseSystemRegion();
        return;
    }
    // The callback captures nothing and writes only statics, so it does not need this component to
    // exist when the answer comes.
    engine::Services::GetWebRequests().Get(kCountryUrl, [](const engine::WebResponse& r) {
        if (r.success && !r.text.empty()) {
            if (std::optional<engine::RegionInfo> fetched = engine::RegionInfo::FromCode(r.text)) {
                region = std::move(fetched);
                lookupDone = true;
                engine::Log::Warning("Fetched IP's country");
                return;
            }
            engine::Log::Warning("The country code '" + r.text + "' names no region");
        } else if (!r.success) {
            engine::Log::Warning(r.error);
        }
        // A failed request, an empty body and an unknown code all end here, so lookupDone is
        // raised whatever the answer.
        UseSystemRegion();
        engine::Log::Warning("Couldn't fetch the country IP, using system region");
    });
}

}  // namespace game
