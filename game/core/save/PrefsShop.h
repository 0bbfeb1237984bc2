/*
 * Declares static state and store keys that are used without an instance. noAds() is answered from
 * two cached flags, while the purchase, promotion, subscription and rate-us queries read the store
 * when asked. The cached flags therefore have to be filled from the store before anything relies
 * on them.
 */
#pragma once
// The save store's purchases and prompts: no-ads, the banner, the starter pack and the
// subscription, their promotions, and the rate-us prompt.
#include <string>

#include "game/core/save/PrefsFamily.h"

namespace game {

struct PrefsShop : PrefsFamily {
    static void SetNoAds_permanent();
    static void SetNoAds_temp(bool adsTemporaryDisabled);
    static void WriteBannerActivated();
    // Either flag is enough: permanent true with temporary false still gives true.
    static bool noAds() { return noAds_permanent_ || noAds_temp_; }

    static bool IsIAPstarterPackReceived();
    static void OnIAPstarterPackReceived();
    static int IAPpromoLastLvlShown();
    static bool IAPstPackPromoFirstShown();
    static bool IAPsubscriptionPromoFirstShown();
    static bool LastIAPpromoShownStpackOrSubscription();  // true: the starter pack
    static void OnIAPstPackPromoShown();
    static void OnIAPsubscriptionPromoShown();
    static int GetIAPsubscriptionWeeklyRewardsReceived();
    // Here and in the two setters like it, the caller chooses through write whether to save now;
    // passing false lets several changes share one later save.
    static void SetIAPsubscriptionWeeklyRewardsReceived(int quantity, bool write);
    static int GetIAPsubscriptionDailyRewardsReceived();
    static void SetIAPsubscriptionDailyRewardsReceived(int quantity, bool write);
    static bool GetIAPsubscriptionIsActive();
    static void SetIAPsubscriptionIsActive(bool isActive, bool write);

    static bool GetRateUsOk();
    static void SetRateUsOk();
    static bool GetRateUs_ShownFirst();
    static void SetRateUs_ShownFirst();
    static bool GetRateUs_ShownLast();
    static void SetRateUs_ShownLast();

    // Both start false, so noAds() answers false until the stored values are loaded or a setter
    // runs.
    static inline bool noAds_permanent_ = false;
    static inline bool noAds_temp_ = false;
    // Guards WriteBannerActivated. If it is still false when the store already holds a number, the
    // next call replaces that number with a new random one.
    static inline bool bannerActivated = false;

    static inline std::string RATE_US_OK = "s0id4434";
    static inline std::string RATE_US_SHOWN_FIRST = "s0id4479";
    static inline std::string RATE_US_SHOWN_LAST = "s0id44ag";

    // These strings name entries in players' existing saves. Changing one makes the value saved
    // under it unreachable, and reads then give the default.
    static constexpr const char* NO_ADS_PERMANENT = "s_id893";
    static constexpr const char* NO_ADS_TEMP = "s_id892";
    static constexpr const char* BANNER_ACTIVATED = "s_id8944";
    static constexpr const char* IAP_STARTER_PACK_OK = "s_id897";
    static constexpr const char* IAP_PROMO_LAST_LVL_SHOWN = "s_id893a";
    static constexpr const char* IAP_STARTER_PACK_PROMO_FIRST_SHOWN = "s_id884b";
    static constexpr const char* IAP_SUBSCRIPTION_PROMO_FIRST_SHOWN = "s_id885b";
    static constexpr const char* IAP_LAST_SHOWN_PROMO_STPACK_OR_SUBSCRIPTION = "s_id883a";
    static constexpr const char* IAP_SUBSCRIPTION_WEEKLY_REWARDS_RECEIVED = "s_id895n";
    static constexpr const char* IAP_SUBSCRIPTION_DAILY_REWARDS_RECEIVED = "s_id896n";
    static constexpr const char* IAP_SUBSCRIPTION_ACTIVE_KEY = "s_id89k";
};

}  // namespace game
