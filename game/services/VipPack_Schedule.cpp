// The VIP subscription's calendar and perks: the period the store reports, the daily and weekly
// steps that fall due, and the advert-free and outfit perks.
#include <cmath>
#include <cstdlib>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/StoreService.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/customization/CustomizationCell.h"
#include "game/services/AdsController.h"
#include "game/services/IAP_Controller.h"
#include "game/services/NotificationController.h"
#include "game/services/VipPack.h"
#include "game/services/VipPackIapShopOffer.h"
#include "game/services/VipPackVar_dailyReward.h"
#include "game/services/VipPackVar_weeklyReward.h"

namespace game {

using engine::DateTime;
using engine::TimeSpan;
using P = PlayerPrefsController;

namespace {

// Gives no value when the stored text yields no time; callers read that as a step never paid or a
// period never saved.
std::optional<DateTime> SavedTime(const char* timeID) {
    return DateTime::FromTicksText(P::ViewTimeTicks_byID(timeID));
}

void SaveTime(const char* timeID, DateTime t) {
    P::SetTimeTicks_byID(timeID, t.TicksText());
}

// Steps of one kind still to pay: those begun by the reference time (before the end, once it
// has passed) less those paid. `received` counts the steps paid after the first, which a
// missing last time says was never paid.
int StepsDue(int wholeSteps, DateTime start, TimeSpan period, DateTime end, int received, bool lastAbsent,
             bool ended) {
    // The first step begins at the start itself, hence the added one. With weekly steps and
    // nothing paid, day 10 gives 1 whole week, so 2 steps are due. For a period that ended after
    // exactly 14 days, 2 whole weeks would give 3 steps, but the third would begin at the end and
    // is dropped.
    int begun = wholeSteps + 1;
    if (ended && start.AddTicks(period.Ticks() * wholeSteps) >= end) --begun;
    return begun - (lastAbsent ? received : received + 1);
}

// The step at `next` has begun by the reference time: a step at the end itself has not.
bool StepBegun(DateTime next, DateTime reference, bool ended) {
    return ended ? next < reference : next <= reference;
}

void ToggleTile(VipPack& pack, bool subscribed) {
    if (VipPackIapShopOffer* tile = pack.iapShopOffer.Get()) tile->OnSubscriptionToggled(subscribed);
}

}  // namespace

// Returns the moved time and leaves storing it to the caller, as the loops in RunRewardCheck do.
DateTime VipPack::WeekAdded(DateTime& dt_base, bool add) {
    return dt_base + TimeSpan::FromDays(add ? 7 : -7);
}

DateTime VipPack::AddDayTo(DateTime& dt_base, bool add) {
    return dt_base + TimeSpan::FromDays(add ? 1 : -1);
}

// Takes both saved dates or neither, so a half-saved period never mixes with the dates in memory.
void VipPack::CheckStartEndTime() {
    const std::optional<DateTime> start = SavedTime(TIME_ID_START);
    const std::optional<DateTime> end = SavedTime(TIME_ID_END);
    if (!start || !end) return;
    dt_start = *start;
    dt_end = *end;
}

// The first daily step falls at the start of the period, so without a paid day the start itself is
// the next time.
DateTime VipPack::NextDailyTime() const {
    std::optional<DateTime> last = SavedTime(TIME_ID_LAST_REWARD_DAILY);
    return last ? AddDayTo(*last, true) : dt_start;
}

// Counters and last-paid times have to be cleared together, because StepsDue reads a counter
// differently depending on whether its time is present.
void VipPack::ResetCounters() {
    P::SetIAPsubscriptionWeeklyRewardsReceived(0, false);
    P::SetIAPsubscriptionDailyRewardsReceived(0, false);
    P::SetTimeTicks_byID(TIME_ID_LAST_REWARD_WEEKLY, "");
    P::SetTimeTicks_byID(TIME_ID_LAST_REWARD_DAILY, "");
}

// Depends on subscriptionAlive being settled. A reward check can still switch it off, so
// AdoptStoreReport calls this after its last check.
void VipPack::SavePeriod() {
    P::SetTimeTicks_byID(TIME_ID_START, subscriptionAlive ? dt_start.TicksText() : std::string());
    P::SetTimeTicks_byID(TIME_ID_END, subscriptionAlive ? dt_end.TicksText() : std::string());
}

void VipPack::InitSubscriptionManager(const engine::StoreProduct* product, const std::string& intro_json,
                                      bool onPurchase) {
    Init();
    // The period, its counters and what its first check pays land in one save.
    const engine::PlayerPrefs::SaveBatch batch;
    AdoptStoreReport(product, intro_json, onPurchase);
}

// Ends in one of three ways: without store dates the saved period is kept, a purchase starts a
// fresh period at once, and any other report first settles the saved period and then replaces it.
void VipPack::AdoptStoreReport(const engine::StoreProduct* product, const std::string& intro_json, bool onPurchase) {
    dt_now = DateTime::Now();
    const engine::StoreExtensions* store = IAP_Controller::m_StoreExtensionProvider;
    const std::optional<engine::SubscriptionInfo> info =
        product && store ? store->GetSubscriptionInfo(*product, intro_json) : std::nullopt;
    if (!info) {
        // Without dates the report says nothing of a period: the saved one runs on.
        engine::Log::Info("VIP: the store gives no subscription dates; the saved period runs on");
        NoActiveSubscriptionFound();
        return;
    }
    subscriptionAlive_fetched = info->subscribed && !info->expired;
    const DateTime newStart = info->purchaseDate.Date();
    const DateTime newEnd = info->expireDate;
    if (onPurchase) {
        dt_start = newStart;
        dt_end = newEnd;
        // The flag must be on and the counters cleared before the check below. TryToShowUp turns a
        // reward check away while the flag is off, and old counters would hide the first weekly
        // and daily steps, which are due on the day of purchase.
        subscriptionAlive = true;
        P::SetIAPsubscriptionIsActive(true, false);
        ResetCounters();
        engine::Log::Info("VIP: subscribed from " + dt_start.ToString() + " to " + dt_end.ToString());
        TryToShowUp(true, true, false);
        ToggleTile(*this, true);
        SavePeriod();
        return;
    }
    // Goes back to the saved flag and dates, not the store's, so that the next check still
    // measures against the old period.
    subscriptionAlive = P::GetIAPsubscriptionIsActive();
    CheckStartEndTime();
    // Rewards due under the saved period come first.
    if (subscriptionAlive) TryToShowUp(true, true, false);
    // Has to be measured before dt_start is overwritten. Both sides went through Date(), so like
    // is compared with like.
    const double difference = std::abs(newStart.SecondsSince(dt_start));
    dt_start = newStart;
    dt_end = newEnd;
    // The store's word alone is not enough: the present time must also lie within the period,
    // start included and end excluded.
    subscriptionAlive = subscriptionAlive_fetched && dt_start <= dt_now && dt_now < dt_end;
    P::SetIAPsubscriptionIsActive(subscriptionAlive, false);
    // A start that moved by 30 seconds or more counts as another period. Keeping the old counters
    // would starve it: with 3 weekly steps received after the first, day one would give 1 - 4 = -3
    // steps due.
    if (difference >= 30.0) {
        ResetCounters();
        TryToShowUp(true, true, false);
    }
    if (!subscriptionAlive) {
        SetNoAdsTemp(false);
        SetVipSkinsTemp(false);
        ToggleTile(*this, false);
    }
    SavePeriod();
    // Computed again from the final dates, since the check above may not have run or may have used
    // the old start.
    dt_nextReward_daily = NextDailyTime();
}

// Relies on the saved flag alone: while it is on, rewards go on under the saved dates, otherwise
// the lent perks are taken back.
void VipPack::NoActiveSubscriptionFound() {
    Init();
    const engine::PlayerPrefs::SaveBatch batch;
    subscriptionAlive = P::GetIAPsubscriptionIsActive();
    CheckStartEndTime();
    if (subscriptionAlive) {
        dt_now = DateTime::Now();
        TryToShowUp(true, true, false);
        return;
    }
    SetNoAdsTemp(false);
    SetVipSkinsTemp(false);
    ToggleTile(*this, false);
}

// Returns true when the promo was opened or rewards were due. A call that respects the flow
// checker is turned away before dt_now is touched.
bool VipPack::TryToShowUp(bool checkRewards, bool ignoreFlowChecker, bool forceToShowUp) {
    if (flowChecker.currState != FlowChecker::FlowState::OFF && !ignoreFlowChecker) return false;
    dt_now = DateTime::Now();
    if (!subscriptionAlive) {
        // A reward check has nothing to pay here, and the promo is held back from a player whom
        // the last store report called subscribed.
        if (checkRewards || subscriptionAlive_fetched) return false;
        OpenPromo(forceToShowUp);
        return true;
    }
    const engine::PlayerPrefs::SaveBatch batch;
    return RunRewardCheck(checkRewards, forceToShowUp);
}

// Works out both kinds of steps, records them as paid, and only then hands the amounts to a single
// popup. Returns false when neither kind is due, though perks, tile and next daily time are
// updated even then.
bool VipPack::RunRewardCheck(bool, bool) {
    const DateTime now = dt_now;
    const bool ended = now >= dt_end;
    // Time after the end earns nothing, so the reference stops there. A 7-day period first checked
    // on day 10 is measured at day 7: 1 weekly and 7 daily steps, as the steps at the end itself
    // are not counted.
    const DateTime R = ended ? dt_end : now;
    if (ended) {
        SetNoAdsTemp(false);
        SetVipSkinsTemp(false);
    } else {
        // Only the advert-free perk is switched on here; the outfits are taken back above but not
        // lent in this method.
        SetNoAdsTemp(true);
    }
    ToggleTile(*this, !ended);
    // Fractions are cut off: 10.5 days make 1 whole week and 10 whole days.
    const double days = R.SecondsSince(dt_start) / 86400.0;
    const int wholeWeeks = static_cast<int>(std::trunc(days / 7.0));
    const int wholeDays = static_cast<int>(std::trunc(days));

    int weekly = 0;
    const std::optional<DateTime> lastWeekly = SavedTime(TIME_ID_LAST_REWARD_WEEKLY);
    DateTime nextWeekly = lastWeekly ? lastWeekly->AddDays(7) : dt_start;
    if (!lastWeekly || R >= nextWeekly) {
        const int received = P::GetIAPsubscriptionWeeklyRewardsReceived();
        weekly = StepsDue(wholeWeeks, dt_start, TimeSpan::FromDays(7), dt_end, received, !lastWeekly, ended);
        if (weekly >= 1) {
            // Moves to the first step not yet begun. The saved time is one step before it, so it
            // stays on the period's own grid however late the player comes. With day 7 paid last
            // and a check on day 23, days 14 and 21 are due, the loop stops at 28 and 21 is saved.
            while (StepBegun(nextWeekly, R, ended))
                nextWeekly = WeekAdded(nextWeekly, true);
            if (lastWeekly) {
                P::SetIAPsubscriptionWeeklyRewardsReceived(received + weekly, false);
                SaveTime(TIME_ID_LAST_REWARD_WEEKLY, WeekAdded(nextWeekly, false));
            } else {
                // The counter leaves out the first step, and the saved time is the start even if
                // several steps were paid. Paying 2 steps on day 10 saves a count of 1; the next
                // check gets 2 - (1 + 1) = 0, so the counter is what prevents a second payment.
                P::SetIAPsubscriptionWeeklyRewardsReceived(received + weekly - 1, false);
                SaveTime(TIME_ID_LAST_REWARD_WEEKLY, dt_start);
            }
        }
    }

    // The same reckoning in steps of one day. With day 3 paid last and a count of 3, a check at
    // day 5.5 gives 6 - 4 = 2 steps and saves day 5.
    int daily = 0;
    const std::optional<DateTime> lastDaily = SavedTime(TIME_ID_LAST_REWARD_DAILY);
    DateTime nextDaily = lastDaily ? lastDaily->AddDays(1) : dt_start;
    if (!lastDaily || R >= nextDaily) {
        const int received = P::GetIAPsubscriptionDailyRewardsReceived();
        daily = StepsDue(wholeDays, dt_start, TimeSpan::FromDays(1), dt_end, received, !lastDaily, ended);
        if (daily >= 1) {
            while (StepBegun(nextDaily, R, ended))
                nextDaily = AddDayTo(nextDaily, true);
            if (lastDaily) {
                P::SetIAPsubscriptionDailyRewardsReceived(received + daily, false);
                SaveTime(TIME_ID_LAST_REWARD_DAILY, AddDayTo(nextDaily, false));
            } else {
                P::SetIAPsubscriptionDailyRewardsReceived(received + daily - 1, false);
                SaveTime(TIME_ID_LAST_REWARD_DAILY, dt_start);
            }
        }
    }
    // The tile counts down to the next step even in a run that has paid none yet.
    dt_nextReward_daily = NextDailyTime();

    // Switched off only after the steps above were reckoned, so a period that has just ended still
    // pays its remainder once. Later calls then stop in TryToShowUp.
    subscriptionAlive = dt_start <= now && now < dt_end;
    if (!subscriptionAlive) P::SetIAPsubscriptionIsActive(false, true);
    if (weekly < 1 && daily < 1) return false;

    TryPlayAndResetRewardFX();
    Deact();
    rewardPopups.Ensure();
    engine::Log::Info("VIP rewards due: " + std::to_string(std::max(weekly, 0)) + " weekly, " +
                      std::to_string(std::max(daily, 0)) + " daily (" + now.ToString() + ")");
    // Only one popup opens: the weekly one also receives the daily amount, and the daily one
    // serves when no week is due.
    if (weekly < 1) {
        if (VipPackVar_dailyReward* popup = variant_dailyReward.Get()) popup->GiveReward(daily);
        return true;
    }
    // The loop above has already moved nextWeekly past the steps being paid now.
    if (NotificationController* notifications = NotificationController::inst.Get())
        notifications->SendNotificationVipPack_WeeklyReward(nextWeekly);
    if (VipPackVar_weeklyReward* popup = variant_weeklyReward.Get()) popup->GiveReward(weekly, daily);
    return true;
}

// Either source is enough: the running period or the last store report.
bool VipPack::CheckSubscriptionAlive(bool updateNextRewardTime) {
    const bool alive = subscriptionAlive || subscriptionAlive_fetched;
    if (alive && updateNextRewardTime) dt_nextReward_daily = NextDailyTime();
    return alive;
}

void VipPack::CheckTime() {
    if (dt_nextReward_daily >= dt_end) {
        subscriptionAlive = false;
        P::SetIAPsubscriptionIsActive(false, true);
        return;
    }
    dt_now = DateTime::Now();
    // Runs before the timer text is refreshed, because the check can move dt_nextReward_daily.
    if (dt_now >= dt_nextReward_daily) TryToShowUp(true, true, false);
    UpdateTimerText();
}

// Tells a new period end from a repeated report of the same one. Each call remembers its end:
// 10:00 followed by 10:20 gives false, and 11:00 after that is 40 minutes later and gives true.
bool VipPack::OnSubscriptionPurchaseComplete() {
    const double minutes = std::abs(dt_end.SecondsSince(dt_end_lastPurchaseTrack)) / 60.0;
    dt_end_lastPurchaseTrack = dt_end;
    return minutes >= 30.0;
}

void VipPack::SetNoAdsTemp(bool activate) {
    // Reward checks ask for this again and again; leaving early keeps the banner from being
    // switched when nothing changed.
    if (activate == P::noAds_temp_) return;
    P::SetNoAds_temp(activate);
    AdsController* ads = AdsController::inst.Get();
    if (!ads) return;
    if (activate)
        ads->HideBanner(true);
    else
        ads->ShowBanner();
}

// Fills only the references still empty and skips negative ids. Without a menu they stay as they
// are, so callers must test each cell.
void VipPack::ResolveCells() {
    CustomizationMenu* menu = CustomizationMenu::inst.Get();
    if (!menu) return;
    menu->panel.Ensure();
    const auto cell = [menu](engine::Ref<CustomizationCell>& ref, CustomizationType type, int id) {
        if (!ref && id >= 0) ref = menu->GetCell(type, id);
    };
    cell(cell_face_subscription, CustomizationType::FACE, outfit_face_subscription);
    cell(cell_addon_subscription, CustomizationType::ATTACH, outfit_addon_subscription);
    cell(cell_color_subscription, CustomizationType::COLOR, outfit_color_subscription);
    cell(cell_face_default, CustomizationType::FACE, outfit_face_default);
    cell(cell_addon_default, CustomizationType::ATTACH, outfit_addon_default);
    cell(cell_color_default, CustomizationType::COLOR, outfit_color_default);
}

void VipPack::SetVipSkinsTemp(bool activate) {
    const std::pair<CustomizationType, int> vip[] = {{CustomizationType::FACE, outfit_face_subscription},
                                                     {CustomizationType::ATTACH, outfit_addon_subscription},
                                                     {CustomizationType::COLOR, outfit_color_subscription}};
    if (!activate) {
        // Taken back at every check of a player without the subscription: the outfit menu is
        // built only when there is something to take back.
        bool lent = false;
        // An outfit counts as lent when it is worn or has a paid amount above zero; negative ids
        // are ignored.
        for (const auto& [type, id] : vip)
            lent = lent || (id >= 0 && (P::GetSelectedOutfitIdOfType(type) == id || P::GetOutfitPaidAmount(type, id) > 0));
        if (!lent) return;
    }
    ResolveCells();
    CustomizationCell* cells[] = {cell_face_subscription.Get(), cell_addon_subscription.Get(),
                                  cell_color_subscription.Get()};
    CustomizationCell* defaults[] = {cell_face_default.Get(), cell_addon_default.Get(), cell_color_default.Get()};
    if (activate) {
        // All cells are unlocked before any is put on, and those already unlocked or worn are left
        // alone.
        for (int i = 0; i < 3; ++i)
            if (cells[i] && !cells[i]->IsUnlocked()) cells[i]->SetAsUnlocked(false, i == 2);
        for (CustomizationCell* c : cells)
            if (c && !c->IsEquipped()) c->EquipModule(false);
        return;
    }
    // The default goes on before the lent outfit is locked, so the player does not keep wearing a
    // locked one. A slot where the player wears something else is not changed.
    for (int i = 0; i < 3; ++i)
        if (cells[i] && defaults[i] && cells[i]->IsEquipped()) defaults[i]->EquipModule(false);
    for (int i = 0; i < 3; ++i)
        if (cells[i]) cells[i]->SetAsLocked(i == 2);
}

}  // namespace game
