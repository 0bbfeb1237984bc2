/*
 * Deals the day's pack of missions and drives the window that shows it. Init wires listeners,
 * tweens and records; MissionsInitCheckUp then takes up the saved day or deals a new pack, and
 * Update does nothing before that. PrepareNewMissions and RefreshUncompleteMissions change the
 * pack and finish by renewing idsInUse and the list positions from missionsCurr. The window's
 * state goes from OFF through FLOW_TO_ON, ON and FLOW_TO_OFF back to OFF, and the completion of
 * the show/hide tween ends each of the two flows. Claims return through OnMissionRewardGranted,
 * which passes them on to the weekly strip and the buttons.
 */
#include "game/meta/DailyMissionsController.h"

#include <cstdio>
#include <cstring>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/battle/MyButton.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/lootboxes/GridLootCollector.h"
#include "game/meta/DM_MainButton.h"
#include "game/meta/DM_WeeklyMsRewards.h"
#include "game/services/AdsController.h"
#include "game/services/NotificationController.h"
#include "game/services/OfferCooldownTimer.h"
#include "game/ui/MM_Btn_IAP.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/MM_Btn_Lootboxes.h"
#include "game/ui/MM_Btn_Missions.h"
#include "game/ui/MM_Btn_PVP.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/OopsMsg.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
using P = PlayerPrefsController;
using FS = FlowChecker::FlowState;
using State = DailyMission::State;

// While this holds, tab changes, closing the window and both video buttons are refused, so the
// tutorial's steps cannot be left halfway.
bool DmTutorialActive() {
    const TutorialController* tutorial = TutorialController::inst.Get();
    return tutorial && tutorial->DmTutorialActive;
}

void OpenTab(MM_Btn* tab) {
    if (DmTutorialActive()) return;
    if (NewMainMenu* menu = NewMainMenu::inst.Get()) menu->OnMMbtnClicked(tab);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Two digits from 0 to 9 ("07"), any other value as it is, minus included ("0-5" never shows:
// the rollover comes first).
int AppendPart(char* out, size_t size, int v) {
    // Returns the length written, which the caller uses as the place of the next character: 7
    // gives "07" and 2, as does 12 with "12".
    return std::snprintf(out, size, v <= 9 ? "0%d" : "%d", v);
}
}  // namespace

bool DailyMissionsController::Activated() {
    return P::level > 4;
}

// Counts the opening flow as active but not the closing one, so taps on a window that is folding
// away do nothing.
bool DailyMissionsController::IsMenuActive() const {
    return flowChecker.currState == FS::ON || flowChecker.currState == FS::FLOW_TO_ON;
}

DM_MainButton* DailyMissionsController::MainButton() const {
    // The scene's reference wins; the shared instance serves when none was set.
    return mainBtn ? mainBtn.Get() : DM_MainButton::inst.Get();
}

float DailyMissionsController::OutBack(float p) {
    const GridLootCollector* grid = GridLootCollector::inst.Get();
    return grid ? grid->curve_outBack.Evaluate(p) : Easing::OutBack::inst.Evaluate(p);
}

void DailyMissionsController::Init() {
    inst = this;
    // One listener feeds three missions by currency. The reports may come at any moment, as
    // AddProgress drops what a mission not in the pack is told.
    earningsListener = PlayerPrefsController::OnCurrencyEarned.Connect(
        [this](PlayerPrefsController::Currency currency, int amount) {
            using C = PlayerPrefsController::Currency;
            if (currency == C::GOLDA) dm_earnCoins.AddProgress(amount, false);
            if (currency == C::CORES) dm_earnCores.AddProgress(amount, false);
            if (currency == C::PLANET_POINTS) dm_collectMedals.AddProgress(amount, false);
        });
    skipitsListener = PlayerPrefsController::OnSkipitsChanged.Connect(
        [this](const auto&) { CheckSkipitsIcon(PlayerPrefsController::skipits > 0); });
    // The counters are loaded before anything can deal a pack: dmTimesPreparedEver decides between
    // the fixed first pack and a drawn one.
    dmTimesPreparedEver = P::DailyMissins_timesPrepared_get();
    dmRefreshTimesUsedToday = P::DM_refreshTimesUsedToday_get();
    dmAddTimesUsedToday = P::DM_addTimesUsedToday_get();
    // The scene's own colour and scale are kept as the fully open values; ShowHideStep multiplies
    // them and would otherwise build on its own last result.
    if (img_collider) color_collider = img_collider->color;
    if (rt_innerWrapper) scaleStd = rt_innerWrapper->GetTransform().localScale.x;

    // The window's buttons stand on the canvas, apart from this object: they reach it through a
    // reference that reads empty once it is gone.
    const engine::Ref<DailyMissionsController> self = this;
    // A tap on the background closes only a fully open window. The close button has no such test,
    // so pressed during the opening it is remembered by HideDown.
    if (engine::Button* bg = img_collider ? img_collider->GetGameObject().GetComponent<engine::Button>() : nullptr)
        bg->onClick = [self] {
            if (self && self->flowChecker.currState == FS::ON) self->HideDown(true);
        };

    // Runs linearly; ShowHideStep bends the scale itself and leaves the fade straight.
    tween_showHide = TweenValue(0.35f, [this](float p) { ShowHideStep(p); });
    tween_showHide.onComplete = [this] { OnShowHideComplete(); };
    tween_light = TweenValue(3.0f, [this](float p) {
        if (rt_light) rt_light->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, p * 210.0f});
    }, &Easing::InOutQuad::inst);
    tween_light.looping = Tween::Looping::PING_PONG;
    // Walks the pack anew each frame, so missions swapped in while the effect loops are picked up
    // without a restart.
    tween_missions_raysFX = TweenValue(0.6f, [this](float p) {
        for (int i = 0; i < missionsCurr.Count(); ++i)
            missionsCurr[i]->OnUpdate_raysFX(p);
    });
    tween_missions_raysFX.looping = Tween::Looping::REPEAT;
    tween_missions_raysFX.SetDelay(1.5f);
    tween_missionsRewardHopFX = TweenValue(0.6f, [this](float p) {
        for (int i = 0; i < missionsCurr.Count(); ++i)
            missionsCurr[i]->OnUpdate_rewardHop(p);
    });
    tween_missionsRewardHopFX.looping = Tween::Looping::REPEAT;
    tween_missionsRewardHopFX.SetDelay(1.2f);
    tween_showRvBtns = TweenValue(0.28f, [this](float p) {
        if (!rt_rvBtnsWrapper) return;
        engine::Vector3& s = rt_rvBtnsWrapper->GetTransform().localScale;
        s.x = OutBack(p);
    });
    tween_showRvBtns.onStartDelayComplete = [this] {
        if (rt_rvBtnsWrapper) rt_rvBtnsWrapper->GetGameObject().SetActive(true);
    };
    // Pulses only while the counter is positive; with zero or less the loop goes on but the icon
    // rests.
    tween_adsImgFX = TweenValue(0.35f, [this](float p) {
        if (adsImgFX_counter <= 0 || !rt_adsImgWrapper) return;
        const float s = 1.0f + 0.17f * p;
        rt_adsImgWrapper->GetTransform().localScale = {s, s, 1.0f};
    }, &Easing::InOutQuad::inst);
    tween_adsImgFX.looping = Tween::Looping::PING_PONG;
    tween_adsImgFX.onRepeat = [this] { OnAdsImgRepeat(); };

    if (DM_WeeklyMsRewards* weekly = weeklyMsRewards.Get()) weekly->Init();
    // The missions come before the cards: a part already built may run its callback at once, and
    // SetUpCards needs the filled list and the stored go actions.
    InitMissions();
    cards.WhenBuilt([this] { SetUpCards(); });
    frame.WhenBuilt([this] { SetUpFrame(); });

    if (!mainBtn) mainBtn = DM_MainButton::inst;
    if (DM_MainButton* button = mainBtn.Get()) button->Init();
    if (img_collider) img_collider->GetGameObject().SetActive(false);
    if (rt_innerWrapper) rt_innerWrapper->GetGameObject().SetActive(false);
    flowChecker = FlowChecker();
}

void DailyMissionsController::SetUpFrame() {
    const engine::Ref<DailyMissionsController> self = this;
    if (img_light) color_light = img_light->color;
    if (btn_close)
        btn_close->onClick = [self] {
            if (self) self->HideDown(true);
        };
    if (auto* refresh = go_refreshMissions ? go_refreshMissions->GetComponentInChildren<MyButton>(true) : nullptr)
        refresh->onDown = [self] {
            if (self) self->OnRefreshPressed();
        };
    // The minutes are asked for through a function, so a setting that changes later is seen the
    // next time the timer asks.
    if (OfferCooldownTimer* timer = refreshCooldown.Get()) {
        timer->getMinutesDelay = [] { return MyFirebaseRemoteConfig::daily_missions_refresh_RV_cooldown; };
        timer->onDelayEnd = [self] {
            if (self) self->CheckSkipitsIcon(P::skipits > 0);
        };
    }
    if (auto* more = go_getMoreMissions ? go_getMoreMissions->GetComponentInChildren<MyButton>(true) : nullptr)
        more->onDown = [self] {
            if (self) self->OnGetMorePressed();
        };
    // Kept with its {0}, because ShowUp writes the finished text over the label and needs the
    // pattern again at the next opening.
    if (txt_getMoreMissions) rawStr_getMoreMissions = txt_getMoreMissions->text;
}

void DailyMissionsController::InitMissions() {
    // Each Init below adds its mission to this list, so a second run without the drop would list
    // them twice.
    allMissions.Drop();
    const auto always = [] { return true; };
    const auto planets = [] { GoToPlanetMissions(); };
    const auto inventory = [] { GoToInventory(); };
    // The first argument is asked again whenever a pack is dealt, not once here, so a mission
    // joins the choice as soon as the player's level or tabs allow it.
    dm_completeMissions.Init(CheckPlanetsAvailable, planets);
    dm_playPVP.Init([] { return P::GetPVPcurrState() != PVPscreenMenuState::OFF; },
                    [] { OpenTab(MM_Btn_PVP::inst.Get()); });
    dm_fightBoss.Init(CheckPlanetsAvailable, planets);
    dm_collectMedals.Init(CheckPlanetsAvailable, planets);
    dm_breakEnmParts.Init(always, planets);
    dm_blockHit.Init(always, planets);
    dm_dodgeHit.Init(always, planets);
    dm_earnCoins.Init(always, planets);
    dm_earnCores.Init(always, planets);
    dm_openBoxes.Init([] { return P::level > 1; }, [] { OpenTab(MM_Btn_Lootboxes::inst.Get()); });
    dm_upgradeWeapon.Init(CheckInventoryAvailable, inventory);
    dm_upgradeArmour.Init(CheckInventoryAvailable, inventory);
    dm_upgradeShield.Init(CheckInventoryAvailable, inventory);
    dm_watchRV.Init([] { return P::level > 1; }, [] { OpenTab(MM_Btn_IAP::inst.Get()); });
}

void DailyMissionsController::SetUpCards() {
    for (int i = 0; i < allMissions.Count(); ++i)
        allMissions[i]->SetUpCard();
    // Replayed in the order they were recorded, since placing one card shifts its neighbours.
    // Several packs may have been dealt before the cards existed, and the last moves then settle
    // the order.
    for (const auto& [mission, index] : siblingMovesBeforeCards)
        if (mission->transform) mission->transform->SetSiblingIndex(index);
    siblingMovesBeforeCards.clear();
    siblingMovesBeforeCards.shrink_to_fit();
}

// ---- the day and its packs ----

bool DailyMissionsController::MissionsInitCheckUp() {
    // Works once per run; true means that a new pack was dealt, false that the saved one goes on
    // or the check was already done.
    if (missionsInitCheckUpOk) return false;
    bool made = false;
    // No readable start time counts as no day at all and leads to a new pack, as does a day that
    // has run out.
    if (const std::optional<engine::DateTime> saved = engine::DateTime::FromTicksText(P::GetTimeTicks_byID(TIME_ID))) {
        dt_start = *saved;
        dt_end = dt_start.AddDays(DaysToRefresh);
        if (engine::DateTime::Now() >= dt_end) {
            PrepareNewMissions(true);
            made = true;
        }
    } else {
        PrepareNewMissions(true);
        made = true;
    }
    // Empty here when the saved day is still running: the missions loaded their states in Init,
    // but the list itself is not saved.
    if (missionsCurr.IsEmpty()) RebuildFromSavedStates();
    if (DM_WeeklyMsRewards* weekly = weeklyMsRewards.Get()) weekly->WeeklyRewardsInitCheckUp();
    // Set last, because Update reads dt_end and the week only once this is true.
    missionsInitCheckUpOk = true;
    return made;
}

void DailyMissionsController::RebuildFromSavedStates() {
    missionsCurr.Drop();
    for (int i = 0; i < allMissions.Count(); ++i) {
        DailyMission* m = allMissions[i];
        // Claimed and claimable missions stay listed; only those that are off are left out.
        if (m->currState == State::OFF) continue;
        missionsCurr.Add(m);
        // Insertion by list position; equal positions keep the walk's order.
        int at = missionsCurr.LastID();
        // Saved positions 2, 0, 1 build up as [2], [0, 2], [0, 1, 2]. The strict comparison is
        // what keeps equal positions in place.
        while (at > 0 && missionsCurr[at - 1]->siblingID > m->siblingID) {
            missionsCurr[at] = missionsCurr[at - 1];
            --at;
        }
        missionsCurr[at] = m;
    }
    SyncIDsInUse();
}

void DailyMissionsController::SortMissionsByTimesUsed_ascend() {
    // The shuffle comes first so that missions with equal use counts land in random order; sorting
    // alone would favour the same ones again and again.
    allMissions.Shuffle();
    const int n = allMissions.Count();
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (allMissions[j]->timesUsed < allMissions[i]->timesUsed) allMissions.SwapItems(i, j);
}

void DailyMissionsController::PrepareNewMissions(bool resetOrAdd) {
    // A reset empties the pack and turns every mission off, unclaimed rewards included. Without it
    // the new missions join those already listed.
    if (resetOrAdd) {
        missionsCurr.Drop();
        for (int i = 0; i < allMissions.Count(); ++i)
            allMissions[i]->Defuse();
    }
    if (dmTimesPreparedEver <= 0) {
        // The first pack ever teaches the map: fixed targets, whatever the settings say.
        dm_completeMissions.Rearm(4);
        missionsCurr.Add(&dm_completeMissions);
        dm_collectMedals.Rearm(50);
        missionsCurr.Add(&dm_collectMedals);
        dm_breakEnmParts.Rearm(8);
        missionsCurr.Add(&dm_breakEnmParts);
    } else {
        SortMissionsByTimesUsed_ascend();
        int n = resetOrAdd ? MyFirebaseRemoteConfig::daily_missions_in_pack_quantity
                           : MyFirebaseRemoteConfig::daily_missions_add_for_RV_quantity;
        // At least one whenever one is eligible, whatever n says.
        for (int i = 0; i < allMissions.Count(); ++i) {
            DailyMission* m = allMissions[i];
            // Only missions that are off can be drawn, so an addition cannot deal one that is
            // still listed as finished. A mission without a test counts as not eligible.
            if (m->currState != State::OFF || !m->canBeUsed || !m->canBeUsed()) continue;
            m->Rearm(0);
            missionsCurr.Add(m);
            // Added missions go to the head of the list, above the finished ones.
            if (!resetOrAdd) missionsCurr.SetLeaderPos(m, 0);
            // Tested after the deal: a quantity of 3 stops at the third mission, and 0 or less
            // stops after the first. Too few eligible missions simply make a shorter pack.
            if (--n <= 0) break;
        }
    }
    // Both read the finished order of missionsCurr, so they have to follow the last change to it.
    SyncIDsInUse();
    RenewSiblingIDs(false);
    if (resetOrAdd) {
        // A new day gives back the get-more button, which is offered only while the add counter is
        // 0.
        dmRefreshTimesUsedToday = 0;
        dmAddTimesUsedToday = 0;
        P::DM_refreshTimesUsedToday_set(0, false);
        P::DM_addTimesUsedToday_set(0, false);
        ClearRefreshCooldown();
        // Counted from midnight, not from now: a pack dealt at 23:50 ends at the same moment as
        // one dealt that morning.
        dt_start = engine::DateTime::Today();
        dt_end = dt_start.AddDays(DaysToRefresh);
        P::SetTimeTicks_byID(TIME_ID, dt_start.TicksText());
        // Noon of the day after the pack began.
        if (NotificationController* notifications = NotificationController::inst.Get())
            notifications->SendNotificationNewDailyMissionsAvailable(dt_end.AddHours(12));
    } else {
        ++dmAddTimesUsedToday;
        P::DM_addTimesUsedToday_set(dmAddTimesUsedToday, false);
    }
    // Additions and refreshes raise this too; once it is above 0 the fixed first pack is not dealt
    // again.
    ++dmTimesPreparedEver;
    P::DailyMissins_timesPrepared_set(dmTimesPreparedEver, false);
    if (DM_MainButton* button = MainButton()) button->NewUnseenMissionsPack_toggle(true, false);
    // The setters above were told not to write, so an explicit save is made when there was no
    // cooldown to clear.
    if (!ClearRefreshCooldown()) engine::PlayerPrefs::Save();
}

// Clears through the timer when it exists and otherwise through its saved id, so a new day can end
// the cooldown before the window was ever built. False means there was neither.
bool DailyMissionsController::ClearRefreshCooldown() {
    if (OfferCooldownTimer* timer = refreshCooldown.Get()) {
        timer->ClearDelayData();
        return true;
    }
    if (refreshCooldownID.empty()) return false;
    OfferCooldownTimer::ClearDelayData(refreshCooldownID);
    return true;
}

void DailyMissionsController::RefreshUncompleteMissions() {
    // The least used missions come first, so the search below takes the first one that fits.
    SortMissionsByTimesUsed_ascend();
    // The index moves on only when a slot is kept or refilled; after a removal the next mission
    // has slid into the same slot. With A active, B finished, C active and only D to draw, the
    // result is D, B.
    for (int i = 0; i < missionsCurr.Count();) {
        DailyMission* old = missionsCurr[i];
        if (old->currState != State::ACTIVE) {
            ++i;
            continue;
        }
        old->Defuse();
        DailyMission* next = nullptr;
        for (int j = 0; j < allMissions.Count() && !next; ++j) {
            DailyMission* m = allMissions[j];
            // Not one of the pack before the refresh: a removed mission never comes straight back.
            if (m->currState == State::OFF && m->canBeUsed && m->canBeUsed() && !CheckIDisInUse(m->id)) next = m;
        }
        if (!next) {
            // A mission that is off is neither listed nor counted: all-done and get-more stay
            // reachable once the rest is claimed.
            missionsCurr.RemoveAt(i, true);
            continue;
        }
        next->Rearm(0);
        // Keeps the card hidden until ShowUpMissions turns it in.
        next->Deact();
        missionsCurr[i] = next;
        ++i;
    }
    SyncIDsInUse();
    RenewSiblingIDs(false);
    ++dmRefreshTimesUsedToday;
    P::DM_refreshTimesUsedToday_set(dmRefreshTimesUsedToday, false);
    ++dmTimesPreparedEver;
    // The only call here that asks for a write; it comes last, after every other value of the
    // refresh has been set.
    P::DailyMissins_timesPrepared_set(dmTimesPreparedEver, true);
}

void DailyMissionsController::SyncIDsInUse() {
    idsInUse.Drop();
    for (int i = 0; i < missionsCurr.Count(); ++i)
        idsInUse.Add(missionsCurr[i]->id);
}

bool DailyMissionsController::CheckIDisInUse(int missionID) const {
    return idsInUse.Contains(missionID);
}

// Positions are given out from 0 upwards, so placing a later card does not push an earlier one off
// its index. While the cards wait to be built, each move is also noted for SetUpCards.
void DailyMissionsController::RenewSiblingIDs(bool write) {
    const bool cardsWait = cards.Pending();
    for (int i = 0; i < missionsCurr.Count(); ++i) {
        missionsCurr[i]->SiblingID_set(i, write);
        if (cardsWait) siblingMovesBeforeCards.emplace_back(missionsCurr[i], i);
    }
}

// ---- the two video buttons ----

void DailyMissionsController::OnRefreshPressed() {
    if (!IsMenuActive() || DmTutorialActive()) return;
    AdsController* ads = AdsController::inst.Get();
    if (!ads) return;
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
    // The video may end after this object is gone; the reference then reads empty and the callback
    // stops.
    engine::Ref<DailyMissionsController> self = this;
    ads->ShowRewardedAd(
        [self] {
            DailyMissionsController* dm = self.Get();
            AdsController* shown = AdsController::inst.Get();
            if (!dm || !shown) return;
            // The refresh video is not one of the player's own for the video mission: the flag
            // covers the report of this confirmation and no other, whatever it answers.
            dm->dm_watchRV.ignoreUpcomingProgress = true;
            const bool watched = shown->CheckRvReallyWatched(RV_REFRESH);
            dm->dm_watchRV.ignoreUpcomingProgress = false;
            if (!watched) return;
            // The order matters: the pack changes first, then the cards are shown from it, and
            // then the buttons are chosen by its states.
            dm->RefreshUncompleteMissions();
            dm->ShowUpMissions(false);
            dm->CheckRvBtnsEnabled();
            if (DM_MainButton* button = dm->MainButton()) button->MissionsDelayToggle(false);
            dm->PlayRvEffects();
            // The cooldown starts only here, after a confirmed video, so a cancelled one costs the
            // player nothing.
            if (OfferCooldownTimer* timer = dm->refreshCooldown.Get()) timer->StartDelay(true);
        },
        [] {
            if (OopsMsg* toast = OopsMsg::inst.Get()) toast->ShowUp(toast->ADS_OOPS, 0.0f, -520.0f);
        });
}

void DailyMissionsController::OnGetMorePressed() {
    if (!IsMenuActive() || DmTutorialActive()) return;
    AdsController* ads = AdsController::inst.Get();
    if (!ads) return;
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
    engine::Ref<DailyMissionsController> self = this;
    ads->ShowRewardedAd(
        [self] {
            DailyMissionsController* dm = self.Get();
            AdsController* shown = AdsController::inst.Get();
            // The confirmation is asked only when both objects still exist. Unlike the refresh, no
            // flag is raised around it.
            if (!dm || !shown || !shown->CheckRvReallyWatched(RV_ADDED)) return;
            // Raises dmAddTimesUsedToday, so the CheckRvBtnsEnabled call below no longer offers
            // this button today.
            dm->PrepareNewMissions(false);
            dm->ShowUpMissions(false);
            dm->CheckRvBtnsEnabled();
            if (DM_MainButton* button = dm->MainButton()) button->MissionsDelayToggle(false);
            dm->PlayRvEffects();
        },
        [] {
            if (OopsMsg* toast = OopsMsg::inst.Get()) toast->ShowUp(toast->ADS_OOPS, 0.0f, -520.0f);
        });
}

void DailyMissionsController::PlayRvEffects() {
    if (pe_missionsRV_fullscreen) pe_missionsRV_fullscreen->Play();
    if (pe_missionsRV_button) pe_missionsRV_button->Play();
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlaySoundFX(snd_refresh, 1.0f, uint8_t{0}, 1.0f);
}

bool DailyMissionsController::HasUnfinishedMissions() const {
    for (int i = 0; i < missionsCurr.Count(); ++i) {
        const State s = missionsCurr[i]->currState;
        // A reward waiting to be claimed counts as unfinished, so all-done comes only after the
        // last claim. An empty pack counts as done.
        if (s != State::FINISH && s != State::OFF) return true;
    }
    return false;
}

// The answer holds in any state, and OnMissionRewardGranted relies on it; the buttons are touched
// only while the window is not OFF.
bool DailyMissionsController::CheckRvBtnsEnabled() {
    const bool allDone = !HasUnfinishedMissions();
    if (flowChecker.currState == FS::OFF) return allDone;
    // Once a day: with everything claimed and one addition used, only the info is shown and
    // neither video button is left.
    const bool getMore = allDone && dmAddTimesUsedToday == 0;
    SetActive(go_newMissionsInfo, allDone);
    SetActive(go_getMoreMissions, getMore);
    SetActive(go_refreshMissions, !allDone);
    if (rt_adsImgWrapper) rt_adsImgWrapper->GetGameObject().SetActive(getMore || !allDone);
    if (OfferCooldownTimer* timer = refreshCooldown.Get()) {
        // The cooldown belongs to the refresh button and is shown and checked only along with it.
        timer->GetGameObject().SetActive(!allDone);
        if (!allDone) timer->CheckDelay(true);
    }
    return allDone;
}

// Exactly one of the two icons is on: the skip item when the player owns any, the video sign
// otherwise.
void DailyMissionsController::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
    SetActive(go_adsImg, !hasSkipits);
    SetActive(go_skipitsImg, hasSkipits);
}

// ---- the clock ----

void DailyMissionsController::Update() {
    if (!missionsInitCheckUpOk) return;
    const DM_MainButton* button = MainButton();
    // With the main button off there is nowhere to show the time, so the rollover also waits until
    // it is back.
    if (!button || button->flowChecker.currState == FS::OFF) return;
    // Unscaled time keeps the clock running while the game is slowed or paused.
    timeCapacitor += engine::Time::UnscaledDeltaTime();
    if (timeCapacitor < 1.0f) return;
    // The part above one second is dropped. The texts do not drift from it, as they are worked out
    // from the real clock.
    timeCapacitor = 0.0f;
    CheckTimer();
    if (DM_WeeklyMsRewards* weekly = weeklyMsRewards.Get()) weekly->CheckTimer();
}

void DailyMissionsController::CheckTimer() {
    // The rollover comes before the text, so the countdown starts again from the new end instead
    // of running below zero.
    if (engine::DateTime::Now() >= dt_end) {
        PrepareNewMissions(true);
        // An open window gets the new cards at once; a closed one shows them at its next ShowUp.
        if (flowChecker.currState != FS::OFF) {
            ShowUpMissions(false);
            CheckRvBtnsEnabled();
        }
        if (DM_MainButton* button = MainButton()) button->MissionsDelayToggle(false);
    }
    UpdateNewMissionsTimerTxt();
}

void DailyMissionsController::UpdateNewMissionsTimerTxt() {
    const engine::TimeSpan left = dt_end - engine::DateTime::Now();
    // Built in a local buffer and compared with the last one shown, so the labels are touched only
    // when a digit changes. 5 h 7 min 3 s gives "05:07:03".
    char text[sizeof timerText] = {};
    int at = AppendPart(text, sizeof text, left.Hours());
    text[at++] = ':';
    at += AppendPart(text + at, sizeof text - at, left.Minutes());
    text[at++] = ':';
    AppendPart(text + at, sizeof text - at, left.Seconds());
    if (std::strcmp(text, timerText) == 0) return;
    std::memcpy(timerText, text, sizeof text);
    if (txt_newMissionsTimer) txt_newMissionsTimer->text = timerText;
    if (DM_MainButton* button = MainButton()) button->UpdateTimerTxt(timerText);
}

// ---- the window ----

void DailyMissionsController::ShowUp() {
    if (flowChecker.currState != FS::OFF) return;
    // Built while the window's body is still off, so that they wake with it as parts built with
    // the window do.
    frame.Ensure();
    cards.Ensure();
    if (DM_WeeklyMsRewards* weekly = weeklyMsRewards.Get()) weekly->pieces.Ensure();
    if (img_collider) img_collider->GetGameObject().SetActive(true);
    if (rt_innerWrapper) rt_innerWrapper->GetGameObject().SetActive(true);
    // Set before the calls below, since CheckRvBtnsEnabled leaves the buttons alone while the
    // state is OFF.
    flowChecker.currState = FS::FLOW_TO_ON;
    toggledOffNotInTime = false;
    CheckSkipitsIcon(P::skipits > 0);
    if (DM_WeeklyMsRewards* weekly = weeklyMsRewards.Get()) weekly->PrepareAndShow();
    if (txt_getMoreMissions) {
        std::string label = rawStr_getMoreMissions;
        if (const size_t at = label.find("{0}"); at != std::string::npos)
            label.replace(at, 3, std::to_string(MyFirebaseRemoteConfig::daily_missions_add_for_RV_quantity));
        txt_getMoreMissions->text = label;
    }
    // Cards left over from the last showing are hidden first; ShowUpMissions then turns them in
    // one by one.
    for (int i = 0; i < missionsCurr.Count(); ++i)
        missionsCurr[i]->Deact();
    if (missionsCurr.IsEmpty()) RebuildFromSavedStates();
    CheckRvBtnsEnabled();
    // Emptied so that the comparison in UpdateNewMissionsTimerTxt fails and the labels are written
    // even if the time reads the same.
    timerText[0] = '\0';
    UpdateNewMissionsTimerTxt();
    timeCapacitor = 0.0f;
    ShowUpMissions(true);

    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(0.35f);
    // Applies the first pose now; the body is already on and would otherwise show a frame at its
    // old size.
    ShowHideStep(0.0f);
    tween_showHide.Start();
    tween_light.direction = Tween::Direction::RANDOM;
    tween_light.Start();
    tween_missions_raysFX.Start(0.7f);
    tween_missionsRewardHopFX.Start(0.6f);
    if (rt_rvBtnsWrapper) rt_rvBtnsWrapper->GetGameObject().SetActive(false);
    tween_showRvBtns.Start(0.6f);
    if (rt_adsImgWrapper) rt_adsImgWrapper->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
    // Starts with the pulsing phase, whatever phase the last showing broke off in.
    adsImgFX_counter = adsImgFX_counter_stepsON;
    tween_adsImgFX.Start(1.0f);
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayMenuOpenClose(true);
}

void DailyMissionsController::ShowHideStep(float p) {
    if (rt_innerWrapper) {
        // The scale may run past its full size on the way, as out-back easing does; the two alphas
        // use p itself and stay within their kept values.
        const float s = scaleStd * OutBack(p);
        rt_innerWrapper->GetTransform().localScale = {s, s, 1.0f};
    }
    if (img_light) img_light->color = Tween::GetColorWithAlpha(color_light, color_light.a * p);
    if (img_collider) img_collider->color = Tween::GetColorWithAlpha(color_collider, color_collider.a * p);
}

void DailyMissionsController::OnShowHideComplete() {
    if (flowChecker.currState == FS::FLOW_TO_ON) {
        flowChecker.currState = FS::ON;
        // A close asked for during the opening is carried out here, because HideDown starts the
        // closing only from ON.
        if (toggledOffNotInTime) HideDown(true);
    } else if (flowChecker.currState == FS::FLOW_TO_OFF) {
        // Only now are the objects switched off, so the folding stays visible to its end.
        Deact();
    }
}

void DailyMissionsController::ShowUpMissions(bool withStartDelay) {
    cards.Ensure();
    // One flip for the whole show-up, made before any card asks for it; the even and odd positions
    // below then take opposite corners.
    DailyMission::invertPivot = Tween::RandomBoolean();
    float delay = withStartDelay ? MissionsShowUpDelay_Start : 0.0f;
    for (int i = 0; i < missionsCurr.Count(); ++i) {
        missionsCurr[i]->ShowUp(delay, i % 2 == 0);
        // Each card waits a step longer than the one above it: the third starts two steps after
        // the first.
        delay += MissionsShowUpDelay_Between;
    }
    // The routine is started only on an active object; a hidden list needs no scrolling.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(ScrollToTopRoutine());
}

engine::Routine DailyMissionsController::ScrollToTopRoutine() {
    // The list's layout settles over two frames; scrolling earlier would be undone.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (rt_missionsContent) rt_missionsContent->anchoredPosition = {0.0f, 0.0f};
}

void DailyMissionsController::OnAdsImgRepeat() {
    // Counts the loop's repeats in two phases. Above zero it runs 3, 2, 1 and then jumps to the
    // resting value; below, -3, -2, -1 leads back to the pulsing one. The jump from 1 skips 0, so
    // a phase lasts as many repeats as its number says.
    if (adsImgFX_counter > 0) {
        if (adsImgFX_counter == 1) {
            adsImgFX_counter = adsImgFX_counter_stepsOFF;
            return;
        }
        --adsImgFX_counter;
    } else {
        if (adsImgFX_counter == -1 || adsImgFX_counter == 0) {
            adsImgFX_counter = adsImgFX_counter_stepsON;
            return;
        }
        ++adsImgFX_counter;
    }
}

void DailyMissionsController::HideDown(bool snd) {
    if (DmTutorialActive()) return;
    if (flowChecker.currState == FS::ON) {
        toggledOffNotInTime = false;
        flowChecker.currState = FS::FLOW_TO_OFF;
        // The opening tween is reused in reverse with a shorter time, so the closing passes
        // through the same poses.
        tween_showHide.direction = Tween::Direction::BACKWARD;
        tween_showHide.SetTime(0.25f);
        tween_showHide.Start();
        if (DM_MainButton* button = MainButton()) button->CheckStartNotif(false);
        if (snd)
            if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayMenuOpenClose(false);
    } else if (flowChecker.currState == FS::FLOW_TO_ON) {
        // Too early to turn round: the wish is kept and OnShowHideComplete fulfils it. In the two
        // remaining states the call does nothing.
        toggledOffNotInTime = true;
    }
}

void DailyMissionsController::Deact() {
    flowChecker.currState = FS::OFF;
    if (DM_WeeklyMsRewards* weekly = weeklyMsRewards.Get()) weekly->Deact();
    // Goes over all missions and not just the pack, so no card stays visible whichever pack it
    // belonged to.
    for (int i = 0; i < allMissions.Count(); ++i)
        allMissions[i]->Deact();
    // Several of these loop without end, so closing has to stop them.
    tween_showHide.Break();
    tween_light.Break();
    tween_missions_raysFX.Break();
    tween_missionsRewardHopFX.Break();
    tween_adsImgFX.Break();
    tween_showRvBtns.Break();
    if (img_collider) img_collider->GetGameObject().SetActive(false);
    if (rt_innerWrapper) rt_innerWrapper->GetGameObject().SetActive(false);
}

// ---- claims and questions ----

void DailyMissionsController::OnMissionRewardGranted(engine::Transform* t) {
    // The week is counted first: this claim may make a milestone claimable, and the main button's
    // check below should already find it.
    if (DM_WeeklyMsRewards* weekly = weeklyMsRewards.Get()) weekly->OnMissionFinished();
    DM_MainButton* button = MainButton();
    // The call stands before the test of the button, so the window's own buttons are renewed even
    // when there is no main button.
    if (CheckRvBtnsEnabled() && button) button->MissionsDelayToggle(true);
    if (button) button->CheckStartNotif(false);
    if (engine::ParticleSystem* pe = pe_missionClaim.Get()) {
        // Without a place the effect plays where it last stood.
        if (t) pe->GetTransform().SetPosition(t->Position());
        pe->Play();
    }
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlaySoundFX(snd_claim2, 1.0f, uint8_t{0}, 1.0f);
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->OnDmRewardClaimClicked(true);
}

void DailyMissionsController::OnMilestoneRewardGranted(engine::Transform* t) {
    if (DM_MainButton* button = MainButton()) button->CheckStartNotif(false);
    if (engine::ParticleSystem* pe = pe_milestoneReward.Get()) {
        if (t) pe->GetTransform().SetPosition(t->Position());
        pe->Play();
    }
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlaySoundFX(snd_claim2, 1.0f, uint8_t{0}, 1.0f);
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->OnDmRewardClaimClicked(false);
}

bool DailyMissionsController::CheckClaim() const {
    for (int i = 0; i < missionsCurr.Count(); ++i)
        if (missionsCurr[i]->currState == State::CLAIM) return true;
    // With no mission to claim, a waiting milestone of the week still counts.
    const DM_WeeklyMsRewards* weekly = weeklyMsRewards.Get();
    return weekly && weekly->CheckClaim();
}

engine::RectTransform* DailyMissionsController::GetMissionToClaimRT() const {
    // Builds the cards if they still wait, because the rectangle asked for is part of a card.
    cards.Ensure();
    for (int i = 0; i < missionsCurr.Count(); ++i) {
        const DailyMission* m = missionsCurr[i];
        if (m->currState != State::CLAIM || !m->go_claim) continue;
        const engine::Transform& claim = m->go_claim->GetTransform();
        // The answer is the claim object's first child. The first claimable mission in list order
        // decides: if it has no child the result is null and later ones are not tried.
        if (claim.ChildCount() == 0) return nullptr;
        return claim.GetChild(0)->GetGameObject().GetComponent<engine::RectTransform>();
    }
    return nullptr;
}

engine::RectTransform* DailyMissionsController::GetMilestoneToClaimRT() const {
    const DM_WeeklyMsRewards* weekly = weeklyMsRewards.Get();
    return weekly ? weekly->GetMilestoneToClaimRT() : nullptr;
}

bool DailyMissionsController::CheckPlanetsAvailable() {
    return P::level > 2;
}

bool DailyMissionsController::CheckInventoryAvailable() {
    // The tab's own enabled state is the rule here, so the upgrade missions are dealt only when
    // the player can open the inventory.
    const MM_Btn_Inventory* tab = MM_Btn_Inventory::inst.Get();
    return tab && tab->isEnabled();
}

void DailyMissionsController::GoToPlanetMissions() {
    OpenTab(MM_Btn_Missions::inst.Get());
}

void DailyMissionsController::GoToInventory() {
    OpenTab(MM_Btn_Inventory::inst.Get());
}

}  // namespace game
