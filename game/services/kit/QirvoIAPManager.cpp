/*
 * Logs that purchase revenue is reported when its token is set, then removes the component in
 * either case, so nothing here handles a purchase.
 */
#include "game/services/kit/QirvoIAPManager.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/services/kit/QirvoSDKSettings.h"

namespace game {

void QirvoIAPManager::Start() {
    if (!QirvoSDKSettings::Load().attributionPurchaseRevenueToken.empty())
        engine::Log::Info("Purchase revenue is reported with the shop's purchases");
    engine::Destroy(this);
}

}  // namespace game
