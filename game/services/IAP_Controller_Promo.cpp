// The purchase promotions after a return to the main menu: the starter pack's popup or the VIP
// subscription's, by level thresholds and by which of the two was shown last.
#include "game/battle/GameManager.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/services/IAP_Controller.h"
#include "game/services/Offer_StarterPack.h"
#include "game/services/StarterPack_Promo.h"
#include "game/services/VipPack.h"
#include "game/ui/TutorialController.h"

namespace game {

using P = PlayerPrefsController;
using R = MyFirebaseRemoteConfig;

namespace {

bool AskStarterPack() {
    if (Offer_StarterPack* pack = Offer_StarterPack::inst.Get()) pack->promoPopup.Ensure();
    StarterPack_Promo* promo = StarterPack_Promo::inst.Get();
    return promo && promo->TryToShowUp();
}

bool AskVip() {
    VipPack* vip = VipPack::inst.Get();
    return vip && vip->TryToShowUp(false, false, false);
}

bool StarterPackOnSale() {
    Offer_StarterPack* pack = Offer_StarterPack::inst.Get();
    engine::DateTime end;
    return pack && pack->CheckStateAndTime(end);
}

}  // namespace

void IAP_Controller::TryToShowPromo() {
    const TutorialController* tutorial = TutorialController::inst.Get();
    if (tutorial && tutorial->InMenuTutorialActive) return;
    // The menu may have been left for a fight meanwhile; nothing is offered over a fight.
    const GameManager* manager = GameManager::inst.Get();
    if (manager && manager->GetGameState() != GameStateType::PREPARE) return;
    const int L = P::level;
    const int S = R::POPUP_starterpack_first_promo_after_level_x;
    const int U = R::POPUP_subscription_first_promo_after_level_x;
    const int E = R::POPUP_starterpack_subscription_promo_every_x_levels;
    const int last = P::IAPpromoLastLvlShown();

    // The subscription's stage: true when it asked the VIP popup.
    const auto subscriptionStage = [&]() -> bool {
        if (P::IAPsubscriptionPromoFirstShown()) {
            if (L < last + E) return false;
            if (P::LastIAPpromoShownStpackOrSubscription()) return true;
            return !StarterPackOnSale();
        }
        if (L <= U) return false;
        if (P::IAPstPackPromoFirstShown()) return true;
        return !AskStarterPack();
    };
    if (subscriptionStage() && AskVip()) return;

    if (P::IAPstPackPromoFirstShown()) {
        if (L >= last + E && !P::LastIAPpromoShownStpackOrSubscription()) AskStarterPack();
    } else if (L > S) {
        AskStarterPack();
    }
}

}  // namespace game
