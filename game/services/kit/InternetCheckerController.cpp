/*
 * Decides whether the game is online and makes sure a region gets settled in either case. Start
 * registers the offline handlers and launches one check; an unreachable network is answered on the
 * spot, otherwise a web request answers later. A no-connection callback runs before the region
 * step, a success callback after it.
 */
#include "game/services/kit/InternetCheckerController.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "game/services/kit/RegionIdentifier.h"

namespace game {

void InternetCheckerController::RaiseNoInternet() {
    for (const Action& a : OnNoInternet)
        if (a) a();
}

void InternetCheckerController::Start() {
    // Both handlers must be in the list before the check, because an unreachable network raises
    // them inside that very call.
    OnNoInternet.emplace_back([] { isNoInternetConnection = true; });
    OnNoInternet.emplace_back([] { engine::Log::Error("There is no internet connection"); });
    CheckInternetConnection([] { isNoInternetConnection = false; }, &InternetCheckerController::RaiseNoInternet);
}

void InternetCheckerController::CheckInternetConnection(Action successCallback, Action noInternetCallback) {
    if (!engine::Services::IsNetworkReachable()) {
        if (noInternetCallback) noInternetCallback();
        // Nothing to look up: the decision takes the system's region at once.
        RegionIdentifier::UseSystemRegion();
        return;
    }
    engine::Services::GetWebRequests().Get(
        kTestUrl, [self = engine::Ref<InternetCheckerController>(this), success = std::move(successCallback),
                   noInternet = std::move(noInternetCallback)](const engine::WebResponse& r) {
            // The reply may come after this component is gone, or with no identifier assigned; the
            // system's region then stands in for the lookup.
            RegionIdentifier* region = nullptr;
            if (InternetCheckerController* c = self.Get()) region = c->regionIdentifier.Get();
            if (!r.success) {
                if (noInternet) noInternet();
                if (region) region->SetCurrentRegion(); else RegionIdentifier::UseSystemRegion();
                return;
            }
            if (region) region->SetCurrentRegion(); else RegionIdentifier::UseSystemRegion();
            if (success) success();
        });
}

}  // namespace game
