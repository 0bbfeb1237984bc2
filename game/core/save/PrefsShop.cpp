/*
 * Keeps purchases, promotions and rating prompts in the key-value store. The no-ads flags and the
 * banner flag also have cached static fields, changed together with their entries, while the
 * getters here read the store on each call. The two promotion handlers share the last-shown
 * entries, so whichever ran last decides what those getters report.
 */
#include "game/core/save/PrefsShop.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "game/core/save/PrefsProgress.h"

namespace game {
using engine::PlayerPrefs;

// ---------------------------------------------------------------- adverts, shop, VIP and rating

bool PrefsShop::IsIAPstarterPackReceived() {
    return ReadFlag(IAP_STARTER_PACK_OK);
}
void PrefsShop::OnIAPstarterPackReceived() {
    WriteInt(IAP_STARTER_PACK_OK, 1, true);
}
int PrefsShop::IAPpromoLastLvlShown() {
    return PlayerPrefs::GetInt(IAP_PROMO_LAST_LVL_SHOWN, 0);
}
bool PrefsShop::IAPstPackPromoFirstShown() {
    return ReadFlag(IAP_STARTER_PACK_PROMO_FIRST_SHOWN);
}
bool PrefsShop::IAPsubscriptionPromoFirstShown() {
    return ReadFlag(IAP_SUBSCRIPTION_PROMO_FIRST_SHOWN);
}
bool PrefsShop::LastIAPpromoShownStpackOrSubscription() {
    return ReadFlag(IAP_LAST_SHOWN_PROMO_STPACK_OR_SUBSCRIPTION);
}
// The level is taken from PrefsProgress at the moment of the call, so running this after
// LevelComplete records the next level. Shown at level 7, it stores 7, and that stays until either
// promotion is shown again.
void PrefsShop::OnIAPstPackPromoShown() {
    PlayerPrefs::SetInt(IAP_STARTER_PACK_PROMO_FIRST_SHOWN, 1);
    PlayerPrefs::SetInt(IAP_LAST_SHOWN_PROMO_STPACK_OR_SUBSCRIPTION, 1);
    WriteInt(IAP_PROMO_LAST_LVL_SHOWN, PrefsProgress::level, true);
}
void PrefsShop::OnIAPsubscriptionPromoShown() {
    PlayerPrefs::SetInt(IAP_SUBSCRIPTION_PROMO_FIRST_SHOWN, 1);
    // Same key as in OnIAPstPackPromoShown: 1 stands for the starter pack, -1 for the
    // subscription.
    PlayerPrefs::SetInt(IAP_LAST_SHOWN_PROMO_STPACK_OR_SUBSCRIPTION, -1);
    WriteInt(IAP_PROMO_LAST_LVL_SHOWN, PrefsProgress::level, true);
}
int PrefsShop::GetIAPsubscriptionWeeklyRewardsReceived() {
    return PlayerPrefs::GetInt(IAP_SUBSCRIPTION_WEEKLY_REWARDS_RECEIVED, 0);
}
// Replaces the stored count instead of adding to it, so the caller passes the new total.
void PrefsShop::SetIAPsubscriptionWeeklyRewardsReceived(int quantity, bool write) {
    WriteInt(IAP_SUBSCRIPTION_WEEKLY_REWARDS_RECEIVED, quantity, write);
}
int PrefsShop::GetIAPsubscriptionDailyRewardsReceived() {
    return PlayerPrefs::GetInt(IAP_SUBSCRIPTION_DAILY_REWARDS_RECEIVED, 0);
}
void PrefsShop::SetIAPsubscriptionDailyRewardsReceived(int quantity, bool write) {
    WriteInt(IAP_SUBSCRIPTION_DAILY_REWARDS_RECEIVED, quantity, write);
}
bool PrefsShop::GetIAPsubscriptionIsActive() {
    return ReadFlag(IAP_SUBSCRIPTION_ACTIVE_KEY);
}
void PrefsShop::SetIAPsubscriptionIsActive(bool isActive, bool write) {
    WriteFlag(IAP_SUBSCRIPTION_ACTIVE_KEY, isActive, write);
}

void PrefsShop::SetNoAds_permanent() {
    noAds_permanent_ = true;
    WriteInt(NO_ADS_PERMANENT, 1, true);
}

void PrefsShop::SetNoAds_temp(bool adsTemporaryDisabled) {
    // The permanent flag is left alone, so passing false here does not end a permanent no-ads
    // state.
    noAds_temp_ = adsTemporaryDisabled;
    WriteFlag(NO_ADS_TEMP, adsTemporaryDisabled, true);
}

void PrefsShop::WriteBannerActivated() {
    // Once the cached flag is true, further calls return before drawing, so the number stored by
    // the first call is kept.
    if (bannerActivated) return;
    bannerActivated = true;
    WriteInt(BANNER_ACTIVATED, engine::Random::Range(3, 100000), true);
}

bool PrefsShop::GetRateUsOk() {
    return ReadFlag(RATE_US_OK);
}

void PrefsShop::SetRateUsOk() {
    WriteInt(RATE_US_OK, 1, true);
}

bool PrefsShop::GetRateUs_ShownFirst() {
    return ReadFlag(RATE_US_SHOWN_FIRST);
}

void PrefsShop::SetRateUs_ShownFirst() {
    WriteInt(RATE_US_SHOWN_FIRST, 1, true);
}

bool PrefsShop::GetRateUs_ShownLast() {
    return ReadFlag(RATE_US_SHOWN_LAST);
}

void PrefsShop::SetRateUs_ShownLast() {
    WriteInt(RATE_US_SHOWN_LAST, 1, true);
}

}  // namespace game
