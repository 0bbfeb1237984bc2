/*
 * Remembers which purchases and subscription rewards the player has received and which shop promos
 * have been shown. Each promo handler records three things together: that its promo has appeared,
 * which of the two came last, and the player's level at that moment. The level entry is shared, so
 * IAPpromoLastLvlShown answers for whichever promo was latest.
 */
#include "game/core/save/PlayerPrefsController.h"

#include "engine/prefs/PlayerPrefs.h"

namespace game {
using engine::PlayerPrefs;

// ---------------------------------------------------------------- adverts, shop and VIP

bool PlayerPrefsController::IsIAPstarterPackReceived() {
    return ReadFlag(IAP_STARTER_PACK_OK);
}
void PlayerPrefsController::OnIAPstarterPackReceived() {
    WriteInt(IAP_STARTER_PACK_OK, 1, true);
}
int PlayerPrefsController::IAPpromoLastLvlShown() {
    return PlayerPrefs::GetInt(IAP_PROMO_LAST_LVL_SHOWN, 0);
}
bool PlayerPrefsController::IAPstPackPromoFirstShown() {
    return ReadFlag(IAP_STARTER_PACK_PROMO_FIRST_SHOWN);
}
bool PlayerPrefsController::IAPsubscriptionPromoFirstShown() {
    return ReadFlag(IAP_SUBSCRIPTION_PROMO_FIRST_SHOWN);
}
// True means the starter pack promo came last. The subscription handler stores -1 in the same
// entry, so the two promos overwrite each other here.
bool PlayerPrefsController::LastIAPpromoShownStpackOrSubscription() {
    return ReadFlag(IAP_LAST_SHOWN_PROMO_STPACK_OR_SUBSCRIPTION);
}
void PlayerPrefsController::OnIAPstPackPromoShown() {
    PlayerPrefs::SetInt(IAP_STARTER_PACK_PROMO_FIRST_SHOWN, 1);
    PlayerPrefs::SetInt(IAP_LAST_SHOWN_PROMO_STPACK_OR_SUBSCRIPTION, 1);
    // The level is that of the controller when the promo appears, so it must be up to date before
    // this call. This last write also carries the two flags set above.
    WriteInt(IAP_PROMO_LAST_LVL_SHOWN, level, true);
}
void PlayerPrefsController::OnIAPsubscriptionPromoShown() {
    PlayerPrefs::SetInt(IAP_SUBSCRIPTION_PROMO_FIRST_SHOWN, 1);
    PlayerPrefs::SetInt(IAP_LAST_SHOWN_PROMO_STPACK_OR_SUBSCRIPTION, -1);
    WriteInt(IAP_PROMO_LAST_LVL_SHOWN, level, true);
}
int PlayerPrefsController::GetIAPsubscriptionWeeklyRewardsReceived() {
    return PlayerPrefs::GetInt(IAP_SUBSCRIPTION_WEEKLY_REWARDS_RECEIVED, 0);
}
void PlayerPrefsController::SetIAPsubscriptionWeeklyRewardsReceived(int quantity, bool write) {
    WriteInt(IAP_SUBSCRIPTION_WEEKLY_REWARDS_RECEIVED, quantity, write);
}
int PlayerPrefsController::GetIAPsubscriptionDailyRewardsReceived() {
    return PlayerPrefs::GetInt(IAP_SUBSCRIPTION_DAILY_REWARDS_RECEIVED, 0);
}
void PlayerPrefsController::SetIAPsubscriptionDailyRewardsReceived(int quantity, bool write) {
    WriteInt(IAP_SUBSCRIPTION_DAILY_REWARDS_RECEIVED, quantity, write);
}
bool PlayerPrefsController::GetIAPsubscriptionIsActive() {
    return ReadFlag(IAP_SUBSCRIPTION_ACTIVE_KEY);
}
void PlayerPrefsController::SetIAPsubscriptionIsActive(bool isActive, bool write) {
    WriteFlag(IAP_SUBSCRIPTION_ACTIVE_KEY, isActive, write);
}

}  // namespace game
