/*
 * Builds the shop, VIP, rating and ads parts, then a services root that survives scene loads.
 * FindKeptServices reports which services already exist, and BuildServices uses that report to
 * avoid making second copies.
 */
#include "content/scene/Builders.h"
#include "content/services/RateUsPopup.h"
#include "content/services/ShopContent.h"
#include "content/services/StartScene.h"
#include "content/services/VipContent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/services/ServicePump.h"
#include "game/battle/GameManager.h"
#include "game/services/AdsController.h"
#include "game/services/IAP_AdClaimBtn.h"
#include "game/services/IAP_Controller.h"
#include "game/services/IncomeVIP.h"
#include "game/services/NotificationController.h"
#include "game/services/RateUs.h"
#include "game/services/VipPack.h"

namespace content {

// Call it before BuildServices, whose own pump would otherwise be found and counted as kept.
KeptServices FindKeptServices(engine::World& world) {
    return {world.FindObjectOfType<engine::ServicePump>(true) != nullptr, world.Find("QirvoSDK") != nullptr};
}

// Runs after BuildUi, which creates "GUI", and BuildMeta, which returns the root passed here.
void BuildServices(engine::World& world, game::GameManager& manager, engine::Transform& metaRoot,
                   KeptServices kept) {
    engine::Transform* root = &metaRoot;
    manager.notificationController = AddOn<game::NotificationController>(world, "Notifications", root);
    engine::GameObject* gui = world.Find("GUI");
    // Without a "GUI" object the shop goes under the meta root instead.
    manager.iapController = BuildShop(world, gui ? &gui->GetTransform() : root);
    // The VIP part is built onto the shop, so it is skipped when there is none.
    if (game::IAP_Controller* shop = manager.iapController.Get()) BuildVip(world, *shop);
    // The combo's claim button stands on the planets screen, under that screen's popups.
    if (gui && manager.iapController && manager.iapController->adClaimBtn)
        if (const engine::Transform* popups = gui->GetTransform().Find("PatrolScreen"))
            manager.iapController->adClaimBtn->GetTransform().SetSiblingIndex(popups->GetSiblingIndex());
    manager.rateUs = BuildRateUsPopup(world);
    manager.incomeVIP = BuildIncomeVIP(world, nullptr);
    manager.adsController = AddOn<game::AdsController>(world, "AdsController", root);

    engine::GameObject& services = world.CreateObject("Services");
    world.DontDestroyOnLoad(services);
    // A start scene, when the run had one, brought the pump and the kit's services along.
    if (!kept.pump) services.AddComponent<engine::ServicePump>();
    // The two flags are independent: with pump true and kit false, the pump is skipped and the kit
    // is still built.
    if (!kept.kit) BuildServicesKit(world, true);
    BuildServicePanels(world, &services.GetTransform());
}

}  // namespace content
