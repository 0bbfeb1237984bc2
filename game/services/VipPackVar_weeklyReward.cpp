/*
 * Pays the weekly loot boxes together with the daily coins and cores due, and shows them beside
 * the no-ads and skins perks. GiveReward works out which perks still hold, pays, and lays the
 * cards out for that case while the opening is still in its delay; OnShown then pops the cards in
 * one after another, and StopFaces ends the tweens and effects. noAdsShine, robotOn and
 * propsScale_curr carry the case from GiveReward to the later calls.
 */
#include "game/services/VipPackVar_weeklyReward.h"

#include "engine/scene/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/save/LootBoxType.h"
#include "game/meta/TournamentDecoFX.h"
#include "game/services/VipPack.h"
#include "game/ui/LootBoxStocks.h"
#include "game/ui/MM_Btn_Inventory.h"

namespace game {

using P = PlayerPrefsController;

namespace {

void SetScale(const engine::Ref<engine::RectTransform>& rt, float s) {
    if (engine::RectTransform* r = rt.Get()) r->GetTransform().localScale = {s, s, 1.0f};
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

void PlaceX(const engine::Ref<engine::RectTransform>& rt, float x, float y) {
    if (engine::RectTransform* r = rt.Get()) r->anchoredPosition = {x, y};
}

}  // namespace

void VipPackVar_weeklyReward::InitFaces() {
    for (const auto& fx : fxItems_props)
        if (TournamentDecoFX* f = fx.Get()) f->Init();
    if (TournamentDecoFX* f = fxItem_robot.Get()) f->Init();
    // The authored heights are kept because PlaceX writes x and y together, while GiveReward means
    // to change x only.
    if (engine::RectTransform* left = rt_leftProps.Get()) leftPropsY = left->anchoredPosition.y;
    if (engine::RectTransform* right = rt_rightProps.Get()) rightPropsY = right->anchoredPosition.y;
    propsQuantity = static_cast<int>(rts_props.size());
    tweens_showProps.clear();
    tweens_showProps.reserve(rts_props.size());
    for (size_t i = 0; i < rts_props.size(); ++i) {
        // The callback captures the index and reads propsScale_curr at every update, so the scale
        // chosen by the latest GiveReward applies without building the tweens again. rts_props
        // must keep its length and order after this.
        TweenValue& tween = tweens_showProps.emplace_back(1.0f, [this, i](float p) {
            const VipPack* pack = VipPack::inst.Get();
            SetScale(rts_props[i], propsScale_curr * (pack ? pack->curve_showUp.Evaluate(p) : p));
        }, &Easing::OutBack::inst);
        tween.unscaledDeltaTime = true;
        // Each card sounds a little higher than the one before: 1.2, 1.34 and 1.48 for the first
        // three. The robot carries on the row, at 1.76 with four cards.
        const float pitch = 1.2f + 0.14f * static_cast<float>(i);
        tween.onStartDelayComplete = [pitch] {
            if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayPaSound(pitch, 1.0f);
        };
    }
    tween_showRobot = TweenValue(1.0f, [this](float p) {
        const VipPack* pack = VipPack::inst.Get();
        SetScale(rt_skinsRobot, pack ? pack->curve_showUp.Evaluate(p) : p);
    }, &Easing::OutBack::inst);
    tween_showRobot.unscaledDeltaTime = true;
    const float robotPitch = 1.2f + 0.14f * static_cast<float>(propsQuantity);
    tween_showRobot.onStartDelayComplete = [robotPitch] {
        if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayPaSound(robotPitch, 1.0f);
    };
}

void VipPackVar_weeklyReward::GiveReward(int weeklyQuantity, int dailyQuantity) {
    VipPack* pack = VipPack::inst.Get();
    if (!pack) return;
    const SubscriptionOfferSetup& setup = MyFirebaseRemoteConfig::subscription_offer_setup;
    // A negative count is taken as 0, so that it can't turn into negative coins or cores.
    const int daily = std::max(0, dailyQuantity);
    pack->var_rewardActive = true;
    pack->goldaToAdd = daily * setup.offer_x_daily_coins;
    pack->coresToAdd = daily * setup.offer_x_daily_cores;
    pack->lootBoxesToAdd = weeklyQuantity * setup.offer_x_advanced_loot_boxes;
    LootBoxStocks::Add(LootBoxType::ADVANCED, pack->lootBoxesToAdd, false);
    // Steps that began before the end are also paid after it, so the period may be over by now.
    // The skins are then not lent, but the loot boxes, coins and cores are still given.
    const bool lend = engine::DateTime::Now() < pack->dt_end;
    pack->reward_vipSkins = lend;
    pack->SetVipSkinsTemp(lend);
    Open(*pack);

    const std::string until = VipPack::EndDateText(pack->dt_end);
    // Exactly one of the three no-ads faces is switched on: permanent wins over temporary, and the
    // expired one is left for when neither holds.
    const bool permanent = P::noAds_permanent_;
    const bool temporary = !permanent && P::noAds_temp_;
    pack->reward_noAds = permanent || temporary;
    Show(go_noAdsVar_permanent, permanent);
    Show(go_noAdsVar_tempOk, temporary);
    Show(go_noAdsVar_tempExpired, !pack->reward_noAds);
    Show(go_noAds_rays, pack->reward_noAds);
    if (engine::Image* image = img_noAds.Get()) image->color = pack->reward_noAds ? engine::Color::White() : color_noAds_expired;
    noAdsShine = pack->reward_noAds;
    // Permanent no-ads gains nothing from the temporary perk, so coins and cores are given on top.
    // They are added before the payment and the texts so that balance, fly-in and numbers agree:
    // 200 daily coins become 200 + NO_ADS_COST_COINS in all three.
    if (permanent) {
        pack->goldaToAdd += NO_ADS_COST_COINS;
        pack->coresToAdd += NO_ADS_COST_CORES;
    }
    if (temporary)
        if (engine::Text* t = text_noAdsUntilDate.Get()) t->text = until;
    P::AddCores(pack->coresToAdd, false, false);
    P::AddGolda(pack->goldaToAdd, false, true);
    if (engine::Text* t = text_lootBoxesQuantity.Get()) t->text = std::to_string(pack->lootBoxesToAdd);
    if (engine::Text* t = text_coinsQuantity.Get()) t->text = std::to_string(pack->goldaToAdd);
    if (engine::Text* t = text_coresQuantity.Get()) t->text = std::to_string(pack->coresToAdd);

    robotOn = lend;
    if (engine::RectTransform* robot = rt_skinsRobot.Get()) robot->GetGameObject().SetActive(lend);
    if (lend) {
        if (MM_Btn_Inventory* tab = MM_Btn_Inventory::inst.Get()) tab->CheckAndStartNotif_onNewSkinAdded();
        SetScale(rt_skinsRobot, 0.0f);
        if (engine::Text* t = text_skinsUntilDate.Get()) t->text = until;
    }
    PlaceX(rt_leftProps, lend ? leftPropsX_withSkins : leftPropsX_withoutSkins, leftPropsY);
    PlaceX(rt_rightProps, lend ? rightPropsX_withSkins : rightPropsX_withoutSkins, rightPropsY);
    propsScale_curr = lend ? scaleProps_withSkins : scaleProps_withoutSkins;
    for (const auto& card : rts_props)
        SetScale(card, 0.0f);
}

void VipPackVar_weeklyReward::OnShown() {
    for (size_t i = 0; i < tweens_showProps.size(); ++i) {
        // Starts are staggered by 0.1: four cards go at 0, 0.1, 0.2 and 0.3, and the robot follows
        // at 0.4.
        tweens_showProps[i].Start(0.1f * static_cast<float>(i));
        // The no-ads card's shine stays off once the advert-free period is over.
        if (i == 0 && !noAdsShine) continue;
        // There may be fewer effects than cards; a card without one still pops in.
        if (i < fxItems_props.size())
            if (TournamentDecoFX* f = fxItems_props[i].Get()) f->StartFX(-1.0f);
    }
    if (robotOn) {
        tween_showRobot.Start(0.1f * static_cast<float>(tweens_showProps.size()));
        if (TournamentDecoFX* f = fxItem_robot.Get()) f->StartFX(-1.0f);
    }
}

void VipPackVar_weeklyReward::StopFaces() {
    for (TweenValue& tween : tweens_showProps)
        tween.Break();
    for (const auto& fx : fxItems_props)
        if (TournamentDecoFX* f = fx.Get()) f->StopFX();
    // robotOn still holds the choice of the last GiveReward, so the robot is stopped only when
    // OnShown could have started it.
    if (robotOn) {
        tween_showRobot.Break();
        if (TournamentDecoFX* f = fxItem_robot.Get()) f->StopFX();
    }
}

}  // namespace game
