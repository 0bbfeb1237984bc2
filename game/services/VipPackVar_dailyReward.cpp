/*
 * Pays the coins and cores of the daily steps due and pops their icons in. GiveReward puts the
 * goods into the balance, opens the popup through the base class and shrinks the icons to nothing;
 * the base later calls OnShown to grow them and StopFaces to end their effects.
 */
#include "game/services/VipPackVar_dailyReward.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/meta/TournamentDecoFX.h"
#include "game/services/VipPack.h"

namespace game {

namespace {

void SetScale(const engine::Ref<engine::RectTransform>& rt, float s) {
    if (engine::RectTransform* r = rt.Get()) r->GetTransform().localScale = {s, s, 1.0f};
}

// The tween keeps a pointer to the popup's own Ref, not a copy, so the popup must outlive it and
// stay at the same address.
TweenValue IconTween(engine::Ref<engine::RectTransform>* icon, float pitch) {
    TweenValue tween(1.0f, [icon](float p) {
        const VipPack* pack = VipPack::inst.Get();
        SetScale(*icon, pack ? pack->curve_showUp.Evaluate(p) : p);
    }, &Easing::OutBack::inst);
    tween.unscaledDeltaTime = true;
    tween.onStartDelayComplete = [pitch] {
        if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayPaSound(pitch, 1.0f);
    };
    return tween;
}

}  // namespace

void VipPackVar_dailyReward::InitFaces() {
    for (const auto& fx : {fxItem_coins, fxItem_cores})
        if (TournamentDecoFX* f = fx.Get()) f->Init();
    tween_showCoins = IconTween(&rt_coins, 1.2f);
    tween_showCores = IconTween(&rt_cores, 1.4f);
}

void VipPackVar_dailyReward::GiveReward(int dailyQuantity) {
    VipPack* pack = VipPack::inst.Get();
    if (!pack) return;
    const SubscriptionOfferSetup& setup = MyFirebaseRemoteConfig::subscription_offer_setup;
    pack->var_rewardActive = true;
    // With 3 steps due and 100 coins a day configured, 300 coins are paid in one go. The fields
    // keep the amounts for the texts below and for the fly-in at closing.
    pack->goldaToAdd = dailyQuantity * setup.offer_x_daily_coins;
    pack->coresToAdd = dailyQuantity * setup.offer_x_daily_cores;
    PrefsCurrencies::AddCores(pack->coresToAdd, false, false);
    PrefsCurrencies::AddGolda(pack->goldaToAdd, false, true);
    Open(*pack);
    if (engine::Text* t = text_coinsQuantity.Get()) t->text = std::to_string(pack->goldaToAdd);
    if (engine::Text* t = text_coresQuantity.Get()) t->text = std::to_string(pack->coresToAdd);
    // Zero until OnShown, or the icons would appear at the scale left by the last opening.
    SetScale(rt_coins, 0.0f);
    SetScale(rt_cores, 0.0f);
}

void VipPackVar_dailyReward::OnShown() {
    tween_showCoins.Start(0.0f);
    tween_showCores.Start(0.15f);
    for (const auto& fx : {fxItem_coins, fxItem_cores})
        if (TournamentDecoFX* f = fx.Get()) f->StartFX(-1.0f);
}

void VipPackVar_dailyReward::StopFaces() {
    tween_showCoins.Break();
    tween_showCores.Break();
    for (const auto& fx : {fxItem_coins, fxItem_cores})
        if (TournamentDecoFX* f = fx.Get()) f->StopFX();
}

}  // namespace game
