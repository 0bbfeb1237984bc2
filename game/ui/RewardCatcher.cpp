/*
 * Points the shared inst at the catcher, initialises its slots and sets the catcher's height by
 * the advert banner.
 */
#include "game/ui/RewardCatcher.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/save/PrefsShop.h"
#include "game/services/AdsController.h"
#include "game/ui/RewardCatcherModule.h"

namespace game {

void RewardCatcher::Init() {
    inst = this;
    rt = GetComponent<engine::RectTransform>();
    std::vector<RewardCatcherModule*> modules;
    GetGameObject().GetComponentsInChildren(modules, false);
    for (RewardCatcherModule* module : modules)
        module->Init();
}

void RewardCatcher::SwitchPos_main() {
    if (!rt) return;
    const AdsController* ads = AdsController::inst.Get();
    const bool banner = ads && ads->IsBannerActive();
    // The condition groups as (noAds or no banner), so a missing ads controller also gives
    // posY_noAds, -400 by default.
    rt->anchoredPosition = {0.0f, PrefsShop::noAds() || !banner ? posY_noAds : posY_ads_Android};
}

}  // namespace game
