// The autopilot before the purchase promotions and the VIP rewards: it closes what offers a
// purchase and collects what pays, through their own buttons.
#include "content/run/Autopilot.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/battle/MyButton.h"
#include "game/services/IncomeVIP.h"
#include "game/services/StarterPack_Promo.h"
#include "game/services/VipPack.h"
#include "game/services/VipPackVar_dailyReward.h"
#include "game/services/VipPackVar_weeklyReward.h"

namespace content {

namespace {

using FS = game::FlowChecker::FlowState;

// The first button of a shown popup.
const engine::GameObject* ButtonOf(const engine::GameObject& popup) {
    const game::MyButton* button = popup.GetComponentInChildren<game::MyButton>(false);
    return button ? &button->GetGameObject() : nullptr;
}

}  // namespace

bool Autopilot::PlayPromotions() {
    // The fly-in holds the touches back while it runs.
    if (const game::IncomeVIP* flyIn = game::IncomeVIP::inst.Get())
        if (const engine::Image* block = flyIn->img_collider.Get(); block && block->Enabled()) return true;
    if (game::StarterPack_Promo* promo = game::StarterPack_Promo::inst.Get();
        promo && promo->flowChecker.currState == FS::ON && promo->btn_close)
        return TapElement(&promo->btn_close->GetGameObject());
    game::VipPack* vip = game::VipPack::inst.Get();
    if (!vip || vip->flowChecker.currState != FS::ON) return false;
    if (vip->var_rewardActive) {
        for (const game::VipPackVar* popup : {static_cast<const game::VipPackVar*>(vip->variant_dailyReward.Get()),
                                              static_cast<const game::VipPackVar*>(vip->variant_weeklyReward.Get())})
            if (popup && popup->isCurrent) return TapElement(ButtonOf(popup->GetGameObject()));
        return false;
    }
    return vip->btn_close_promo && TapElement(&vip->btn_close_promo->GetGameObject());
}

}  // namespace content
