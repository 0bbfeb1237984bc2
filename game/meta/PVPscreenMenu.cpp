/*
 * Runs the weekly league and its menu screen. The week moves from OFF to ACTIVE to CLAIM and back;
 * CheckState reads that state from the store, books a finished match and starts or ends the week,
 * while UpdateTimerAndCheckClaim ends it by the clock. ShowUp, the buttons and HideDown drive the
 * screen, and flowChecker tells opening from closing. pvpBattleStarted links both halves:
 * OnOpponentChosen sets it, the finished hide animation starts the fight because of it, and
 * CheckState counts the match and clears it. Some parts are built on demand, through parts.Ensure.
 */
#include "game/meta/PVPscreenMenu.h"

#include <cmath>
#include <optional>

#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/NetworkReachability.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/RewardsToShow.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/meta/DailyMissionsController.h"
#include "game/meta/MatchmakingScreen.h"
#include "game/meta/PvpAddPointsTarget.h"
#include "game/meta/PvpCongratsMilestone.h"
#include "game/meta/PvpCongratsWeekly_fail.h"
#include "game/meta/PvpCongratsWeekly_ok.h"
#include "game/meta/PvpLeaderboard.h"
#include "game/meta/PvpText.h"
#include "game/meta/TournamentDecoFX.h"
#include "game/meta/WeeklyPrizesPopup.h"
#include "game/planets/NextWorldHintPP.h"
#include "game/services/AdsController.h"
#include "game/services/VipPack.h"
#include "game/ui/CountersGUI.h"
#include "game/ui/MM_Btn_PVP.h"
#include "game/ui/OopsMsg.h"
#include "game/ui/TutorialController.h"
#include "game/services/IAP_Controller.h"
#include "game/services/NotificationController.h"
#include "game/services/StarterPack_Promo.h"

namespace game {

namespace {

using FS = FlowChecker::FlowState;

void PlayClick() {
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
}

void Switch(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

PVPscreenMenuState SavedState() {
    const int state = static_cast<int>(PlayerPrefsController::GetPVPcurrState());
    // A value no state has reads as no week at all: the next check starts one.
    return state >= 0 && state <= 2 ? static_cast<PVPscreenMenuState>(state) : PVPscreenMenuState::OFF;
}

}  // namespace

// ---------------------------------------------------------------- set-up

void PVPscreenMenu::Init() {
    inst = this;
    flowChecker.currState = FS::OFF;
    currState = SavedState();
    if (const auto start = PvpLeaderboard::ReadTime(timeID)) dtEnd = start->AddDays(7);
    SwitchPos_main(false);

    // The two rects float in opposite directions: at v = 1 one is 7 units up and the other 7 down,
    // then they swing back. The rest positions are read at each step and not captured here,
    // because InitParts records them only later.
    tween_stargazer_wrecker = TweenValue(2.0f, [this](float v) {
        if (rt_stargazer) rt_stargazer->anchoredPosition = {stargazerStdPos.x, stargazerStdPos.y + 7.0f * v};
        if (rt_wrecker) rt_wrecker->anchoredPosition = {wreckerStdPos.x, wreckerStdPos.y - 7.0f * v};
    }, &Easing::InOutQuad::inst);
    tween_stargazer_wrecker.looping = Tween::Looping::PING_PONG;
    // At v = 1 the header has turned by 720 degrees, two full turns in 14 seconds, and then it
    // turns back. StartDecoration draws the sign anew.
    tween_starHeader = TweenValue(14.0f, [this](float v) {
        if (rt_starHeader) rt_starHeader->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 720.0f * v * starHeaderDirection});
    }, &Easing::InOutQuad::inst);
    tween_starHeader.looping = Tween::Looping::PING_PONG;
    tween_showHide = TweenValue(0.3f, [this](float v) { OnShowHideStep(v); }, &Easing::InOutQuad::inst);
    tween_showHide.onComplete = [this] { OnShowHideComplete(); };
    tween_onShowUpEnd = TweenValue(0.25f, [this](float v) { SetInnerSizeY(currSizeY + SIZE_Y_ADD * v); },
                                   &Easing::InOutQuad::inst);
    // Runs v from 1 down to 0, so the height goes from currSizeY + SIZE_Y_ADD, which ShowUp sets,
    // to currSizeY.
    tween_onShowUpEnd.direction = Tween::Direction::BACKWARD;
    tween_showHideLBRD = TweenValue(0.27f, [this](float v) {
        if (rt_leaderboard) rt_leaderboard->GetTransform().localScale = {1.0f, v, 1.0f};
    });
    // The same tween grows and shrinks the board, so leaderboardScaleIn decides what its end
    // means. Scrolling comes on only at full size, and the board is deactivated only after it has
    // shrunk.
    tween_showHideLBRD.onComplete = [this] {
        PvpLeaderboard* board = pvpLeaderboard.Get();
        engine::ScrollRect* scroll = board ? board->scrollRect_viewport.Get() : nullptr;
        if (!leaderboardScaleIn) {
            if (rt_leaderboard) rt_leaderboard->GetGameObject().SetActive(false);
            if (scroll) scroll->SetEnabled(false);
        } else if (scroll) {
            scroll->SetEnabled(true);
        }
    };
    tween_whiteScreen = TweenValue(0.7f, [this](float v) {
        if (engine::Image* white = img_whiteScreen.Get())
            white->color = Tween::GetColorWithAlpha(white->color, whiteScreen_maxAlpha * curve_whiteScreen.Evaluate(v));
    });
    tween_whiteScreen.onComplete = [this] { Switch(img_whiteScreen ? &img_whiteScreen->GetGameObject() : nullptr, false); };
    tween_btnClaimFX = TweenValue(1.0f, [this](float v) {
        const float s = 1.0f + 0.08f * v;
        if (rt_claim) rt_claim->GetTransform().localScale = {s, s, 1.0f};
    }, &Easing::InOutQuad::inst);
    tween_btnClaimFX.looping = Tween::Looping::PING_PONG;
    tween_timerShowUp = TweenValue(0.8f, [this](float v) {
        if (text_timer) text_timer->color = Tween::GetColorWithAlphaMultiplied(timerColorStd, v);
    });
    // Has no step function: it serves as a clock that calls OnTimerFXRepeat, which moves the
    // underscore and sets the delay before the next round.
    tween_timerFX = TweenValue(0.1f, nullptr);
    tween_timerFX.looping = Tween::Looping::REPEAT;
    tween_timerFX.onRepeat = [this] { OnTimerFXRepeat(); };
    GetGameObject().SetActive(false);
    // The parts may not exist yet, so the set-up that touches them waits in InitParts.
    parts.WhenBuilt([this] { InitParts(); });
}

void PVPscreenMenu::InitParts() {
    if (PvpLeaderboard* board = pvpLeaderboard.Get()) board->Init();
    if (MatchmakingScreen* mm = matchmakingScreen.Get()) mm->Init();
    if (WeeklyPrizesPopup* prizes = weeklyPrizesPopup.Get()) prizes->Init();
    if (PvpCongratsMilestone* popup = congratsMilestone.Get()) popup->Init();
    if (PvpCongratsWeekly_ok* popup = congratsWeekly_ok.Get()) popup->Init();
    if (PvpCongratsWeekly_fail* popup = congratsWeekly_fail.Get()) popup->Init();
    if (PvpAddPointsTarget* tag = pvpAddPointsTarget.Get()) tag->Init();
    if (TournamentDecoFX* fx = fx_weeklyPrize.Get()) fx->Init();
    // Rest positions and colours are recorded before the tweens move or fade them; taken later,
    // they could hold a halfway value and the animations would run around the wrong point.
    if (rt_stargazer) stargazerStdPos = rt_stargazer->anchoredPosition;
    if (rt_wrecker) wreckerStdPos = rt_wrecker->anchoredPosition;
    if (text_timer) timerColorStd = text_timer->color;
    if (img_bgCollider) bgColorStd = img_bgCollider->color;
    if (btn_cancel) btn_cancel->onClick = [this] { OnCancelClicked(); };
    if (btn_claim) btn_claim->onClick = [this] { OnClaimClicked(); };
    if (go_btnPlay)
        if (auto* play = go_btnPlay->GetComponentInChildren<engine::Button>(true)) play->onClick = [this] { OnPlayClicked(); };
    if (go_weeklyPrize)
        if (auto* prize = go_weeklyPrize->GetComponentInChildren<engine::Button>(true))
            prize->onClick = [this] { OnWeeklyPrizeClicked(); };
    SetInnerSizeY(currSizeY);
}

void PVPscreenMenu::ResetStatics() {
    currState = PvpCurrState::OFF;
    pvpBattleStarted = false;
    currSizeY = -110.0f;
    promoChecks = 0;
    showUpAfterBattle = false;
}

// ---------------------------------------------------------------- the season

void PVPscreenMenu::CheckTournamentState(float hpPercent_vector, int pointsToAdd) {
    if (PVPscreenMenu* screen = inst.Get()) {
        screen->CheckState(hpPercent_vector, pointsToAdd);
        return;
    }
    // With no screen to book it the match is dropped, and the flag has to go too, or the next
    // fight would count as a league match.
    pvpBattleStarted = false;
}

// Brings the week up to date and books a match if one was started. The order matters: the place is
// recalculated before the milestone check reads it, and pvpBattleStarted is cleared last, after
// its value has been used. ShowUp passes -1 for both arguments, with no match started.
void PVPscreenMenu::CheckState(float hpPercent_vector, int pointsToAdd) {
    // Tells the ShowUp that follows that the check is done, so the week is not recalculated twice;
    // ShowUp clears it.
    skipCheckState = true;
    if (PlayerPrefsController::planetPoints < MyFirebaseRemoteConfig::PVP_feature_unlocked_at_x_medals) {
        currState = PvpCurrState::OFF;
        // Every menu visit before the unlock comes here: the store is written only when it differs.
        if (PlayerPrefsController::GetPVPcurrState() != currState) PlayerPrefsController::SetPVPcurrState(currState, true);
        if (PlayerPrefsController::GetPVPnotificationActive()) PlayerPrefsController::SetPVPnotificationActive(false, true);
        if (MM_Btn_PVP* tab = MM_Btn_PVP::inst.Get()) tab->StopNotif();
        // A match can only end here when the unlock count rose during it; it counts for nothing,
        // and must not mark the next fight as a league match.
        pvpBattleStarted = false;
        return;
    }
    parts.Ensure();
    PvpLeaderboard* board = pvpLeaderboard.Get();
    currState = SavedState();
    const bool matchPlayed = pvpBattleStarted;
    // -1 means that no match was booked; 0 points is a valid result and still gets its effect.
    int points = -1;
    switch (currState) {
        case PvpCurrState::ACTIVE:
            if (const auto start = PvpLeaderboard::ReadTime(timeID)) {
                dtEnd = start->AddDays(7);
                const bool over = engine::DateTime::Now() >= dtEnd;
                // A match that ends after the week's end still counts.
                if (board) points = board->RecalculatePositions(matchPlayed, hpPercent_vector, pointsToAdd);
                if (over) {
                    currState = PvpCurrState::CLAIM;
                    PlayerPrefsController::SetPVPcurrState(currState, false);
                    PlayerPrefsController::SetPVPnotificationActive(true, true);
                    StartBadge();
                }
            } else {
                PrepareNewTournament(false);
            }
            break;
        case PvpCurrState::CLAIM:
            if (matchPlayed && board) points = board->RecalculatePositions(true, hpPercent_vector, pointsToAdd);
            PlayerPrefsController::SetPVPnotificationActive(true, true);
            StartBadge();
            break;
        case PvpCurrState::OFF:
            PrepareNewTournament(false);
            break;
    }
    if (matchPlayed && points >= 0) {
        if (PvpAddPointsTarget* tag = pvpAddPointsTarget.Get()) tag->StartFx(points, hpPercent_vector >= 0.0f);
        if (board) engine::Log::Infof("league match booked: +{} points, place {}", points, board->pvpPlace);
    }
    CheckMilestoneRewards();
    if (matchPlayed) showUpAfterBattle = true;
    pvpBattleStarted = false;
}

// Reading consumes the flag: after a match the first call returns true and the next one false.
bool PVPscreenMenu::CanShowUpAfterBattle() {
    const bool show = showUpAfterBattle;
    showUpAfterBattle = false;
    return show;
}

engine::Routine PVPscreenMenu::TryToShowIAPpromosCRT() {
    // The tutorial and the missions menu are looked up after the wait, since either may have
    // opened in those 0.4 seconds. An attempt that one of them blocks does not raise promoChecks.
    co_await engine::WaitSeconds{0.4f};
    const TutorialController* tutorial = TutorialController::inst.Get();
    if (tutorial && tutorial->InMenuTutorialActive) co_return;
    const DailyMissionsController* daily = DailyMissionsController::inst.Get();
    if (daily && daily->IsMenuActive()) co_return;
    ++promoChecks;
    if (IAP_Controller* shop = IAP_Controller::inst.Get()) shop->TryToShowPromo();
}

// Gives midnight of the Monday on or before now. Wednesday 15:30 goes back two days and Sunday
// six; on a Monday the loop does not run.
engine::DateTime PVPscreenMenu::WeekStart(engine::DateTime now) {
    engine::DateTime day = now.Date();
    while (day.GetDayOfWeek() != engine::DayOfWeek::Monday) day = day.AddDays(-1);
    return day;
}

// The week starts on its Monday even if the player comes later: entering on a Friday leaves three
// days, not seven. afterClaim is meant for a screen that is already open, whose board, buttons and
// timer must change at once; otherwise only the data and the badge are touched.
void PVPscreenMenu::PrepareNewTournament(bool afterClaim) {
    parts.Ensure();
    const engine::DateTime start = WeekStart(engine::DateTime::Now());
    dtEnd = start.AddDays(7);
    if (NotificationController* notifications = NotificationController::inst.Get()) {
        // As dtEnd is a Monday at midnight, these two fall on Sunday noon and Monday noon.
        notifications->SendNotificationPvP_LastDay(dtEnd.AddHours(-12.0));
        notifications->SendNotificationPvP_Restart(dtEnd.AddHours(12.0));
    }
    currState = PvpCurrState::ACTIVE;
    PlayerPrefsController::SetPVPcurrState(currState, false);
    PlayerPrefsController::SetPVPnotificationActive(true, false);
    for (size_t i = 0; i < milestoneRewards.size(); ++i)
        PlayerPrefsController::SetPVPmilestoneRewardState(static_cast<int>(i),
                                                          PvpMilestoneReward::MilestoneRewardState::REWARD_AWAITING, false);
    if (PvpLeaderboard* board = pvpLeaderboard.Get()) board->PrepareNewTournament();
    // Init and CheckState add 7 days to this stored start to get the end, so a restart arrives at
    // the same dtEnd.
    PlayerPrefsController::SetTimeTicks_byID(timeID, std::to_string(start.Ticks()));
    engine::Log::Infof("league week from {} to {}", start.ToString(), dtEnd.ToString());
    if (afterClaim) {
        ShowLeaderboard(0.2f);
        Switch(go_btnPlay, true);
        Switch(go_btnCancel, false);
        Switch(go_btnClaim, false);
        SetClaimPulse(false);
        UpdateTimerAndCheckClaim();
        if (PvpLeaderboard* board = pvpLeaderboard.Get()) board->ShowUp(true);
    }
    StartBadge();
}

// Shows the time left, or moves an ended week to CLAIM. That move happens once: a second call
// finds the state changed and returns at the first line.
void PVPscreenMenu::UpdateTimerAndCheckClaim() {
    if (currState != PvpCurrState::ACTIVE || dtEnd.Ticks() == 0) return;
    const engine::DateTime now = engine::DateTime::Now();
    // A fight under way holds the move to CLAIM back even past the end of the week. Partial
    // seconds are cut: 59.9 seconds left are passed on as 59.
    if (now < dtEnd || pvpBattleStarted) {
        PvpText::TimeLeft(static_cast<long long>(std::floor(dtEnd.SecondsSince(now))), timerTextStr);
        SetTimerText(timerTextStr);
        return;
    }
    parts.Ensure();
    timerTextStr = timerText_onClaim;
    SetTimerText(timerTextStr);
    if (flowChecker.currState != FS::OFF) {
        if (PvpLeaderboard* board = pvpLeaderboard.Get()) board->SwitchToClaim();
        if (btn_claim) btn_claim->interactable = true;
        const MatchmakingScreen* mm = matchmakingScreen.Get();
        // With the matchmaking panel open, the cancel button is the one in use, so play and claim
        // are left alone. OnCancelClicked later calls ShowPlayOrClaim, which finds CLAIM and
        // brings up the claim button.
        if (!mm || !mm->isActive) {
            Switch(go_btnPlay, false);
            Switch(go_btnClaim, true);
            SetClaimPulse(true);
        }
    }
    CheckWeeklyReward();
    currState = PvpCurrState::CLAIM;
    PlayerPrefsController::SetPVPcurrState(currState, false);
    PlayerPrefsController::SetPVPnotificationActive(true, true);
    StartBadge();
}

// Grants the milestones the place has reached and adds up what waits to be collected. With
// placeFrom 10, 20 and 50 and place 12, the 50 and the 20 are granted, the 10 stays awaiting and
// milestoneTopX becomes 20. A place below 1 grants nothing new, but earlier grants not yet
// collected still count.
void PVPscreenMenu::CheckMilestoneRewards() {
    PvpCongratsMilestone* popup = congratsMilestone.Get();
    if (!popup || milestoneRewards.empty()) return;
    // Zeroed on each call, because uncollected grants are added again from the store; otherwise
    // repeated checks would pile up the coins and cores.
    popup->grantedMilestoneCoins = 0;
    popup->grantedMilestoneCores = 0;
    popup->milestoneTopX = -1;
    const int place = pvpLeaderboard ? pvpLeaderboard->pvpPlace : PlayerPrefsController::GetPVPplace();
    using S = PvpMilestoneReward::MilestoneRewardState;
    bool added = false;
    int topX = milestoneRewards.back().placeFrom;
    for (int i = static_cast<int>(milestoneRewards.size()) - 1; i >= 0; --i) {
        const PvpMilestoneReward& milestone = milestoneRewards[static_cast<size_t>(i)];
        const S state = PlayerPrefsController::GetPVPmilestoneRewardState(i);
        if (state == S::REWARD_AWAITING && place >= 1 && milestone.placeFrom >= place) {
            PlayerPrefsController::SetPVPmilestoneRewardState(i, S::REWARD_GRANTED, false);
        } else if (state != S::REWARD_GRANTED) {
            continue;
        }
        popup->grantedMilestoneCoins += milestone.milestone_coins;
        popup->grantedMilestoneCores += milestone.milestone_cores;
        topX = std::min(topX, milestone.placeFrom);
        added = true;
    }
    if (added) popup->milestoneTopX = topX;
    if (popup->grantedMilestoneCoins > 0 || popup->grantedMilestoneCores > 0)
        PlayerPrefsController::SetPVPnotificationActive(true, true);
}

// Takes the first band whose placeFrom is not better than the place, so weeklyRewards has to run
// from the best band to the worst. With placeFrom 1, 3 and 10, place 2 gets the second entry and
// place 11 gets none. An empty rewardData is what makes OnClaimClicked open the fail popup.
void PVPscreenMenu::CheckWeeklyReward() {
    PvpCongratsWeekly_ok* popup = congratsWeekly_ok.Get();
    if (!popup) return;
    popup->rewardData.reset();
    const int place = pvpLeaderboard ? pvpLeaderboard->pvpPlace : PlayerPrefsController::GetPVPplace();
    if (place < 1) return;
    // Every entry is searched: the worst rewarded band is paid like the others.
    for (const PvpWeeklyReward& reward : weeklyRewards)
        if (reward.placeFrom >= place) {
            popup->rewardData = reward;
            return;
        }
}

// Only granted milestones move on; those still awaiting can be reached later in the week.
// Collected ones stay out of the sums until PrepareNewTournament sets them back.
void PVPscreenMenu::OnMilestoneRewardCollected() {
    using S = PvpMilestoneReward::MilestoneRewardState;
    for (size_t i = 0; i < milestoneRewards.size(); ++i)
        if (PlayerPrefsController::GetPVPmilestoneRewardState(static_cast<int>(i)) == S::REWARD_GRANTED)
            PlayerPrefsController::SetPVPmilestoneRewardState(static_cast<int>(i), S::REWARD_COLLECTED, false);
}

void PVPscreenMenu::OnWeeklyRewardCollected() {
    currState = PvpCurrState::OFF;
    PlayerPrefsController::SetPVPcurrState(currState, true);
}

// From here there is no way back: with the flag set, the cancel and claim handlers and CanHideDown
// refuse, and the end of the hide animation starts the fight. The daily mission advances here,
// when the opponent is chosen, not when the fight ends.
void PVPscreenMenu::OnOpponentChosen() {
    pvpBattleStarted = true;
    if (btn_cancel) btn_cancel->interactable = false;
    if (engine::Image* white = img_whiteScreen.Get()) {
        white->GetGameObject().SetActive(true);
        white->color = Tween::GetColorWithAlpha(white->color, 0.0f);
        tween_whiteScreen.Start();
    }
    if (DailyMissionsController* missions = DailyMissionsController::inst.Get())
        missions->dm_playPVP.AddProgress(1, true);
}

void PVPscreenMenu::StartBadge() {
    if (MM_Btn_PVP* tab = MM_Btn_PVP::inst.Get()) tab->CheckAndStartNotif();
}

// ---------------------------------------------------------------- the screen

bool PVPscreenMenu::CanHideDown() const {
    // Closing needs a fully open screen and no fight about to start. A popup that does not exist
    // raises no objection.
    if (flowChecker.currState != FS::ON || pvpBattleStarted) return false;
    const PvpCongratsWeekly_ok* weekly = congratsWeekly_ok.Get();
    const PvpCongratsMilestone* milestone = congratsMilestone.Get();
    return (!weekly || weekly->CanHideDownPVP()) && (!milestone || milestone->CanHideDownPVP());
}

// Picks the height by whether a banner is showing; without an ads controller the no-ads size is
// used. With apply false the size is only stored, because ShowUp adds SIZE_Y_ADD before applying
// it.
void PVPscreenMenu::SwitchPos_main(bool apply) {
    const AdsController* ads = AdsController::inst.Get();
    currSizeY = PlayerPrefsController::noAds() || !ads || !ads->IsBannerActive() ? sizeY_noAds_Android : sizeY_ads;
    if (apply) SetInnerSizeY(currSizeY);
}

void PVPscreenMenu::SetInnerSizeY(float sizeY) {
    if (engine::RectTransform* inner = rt_innerWrapper.Get()) inner->sizeDelta = {inner->sizeDelta.x, sizeY};
}

void PVPscreenMenu::ShowUp() {
    parts.Ensure();
    // Cleared before CheckState, so merely opening the screen cannot book a match.
    pvpBattleStarted = false;
    // Offline the check is left out and the state in memory is used. It is also left out once
    // after a CheckState that ran before this opening, such as the one after a match.
    if (engine::NetworkReachability::IsReachable() && !skipCheckState) CheckState(-1.0f, -1);
    skipCheckState = false;
    timeCapacitor_vipPack = 0.0f;

    GetGameObject().SetActive(true);
    flowChecker.currState = FS::FLOW_TO_ON;
    Switch(img_whiteScreen ? &img_whiteScreen->GetGameObject() : nullptr, false);
    SwitchPos_main(false);
    if (MatchmakingScreen* mm = matchmakingScreen.Get()) mm->Deact();
    Switch(go_btnCancel, false);
    SetInnerSizeY(currSizeY + SIZE_Y_ADD);

    const bool open = currState != PvpCurrState::OFF;
    Switch(go_timerWrapper, open);
    Switch(go_weeklyPrize, open);
    Switch(go_continueToUnlock, !open);
    PvpLeaderboard* board = pvpLeaderboard.Get();
    if (open) {
        if (board) board->ShowUp(false);
        if (rt_leaderboard) {
            rt_leaderboard->GetGameObject().SetActive(true);
            rt_leaderboard->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
        }
        if (board && board->scrollRect_viewport) board->scrollRect_viewport->SetEnabled(true);
        if (TournamentDecoFX* fx = fx_weeklyPrize.Get()) fx->StartFX(-1.0f);
        const StarterPack_Promo* promo = StarterPack_Promo::inst.Get();
        const VipPack* vip = VipPack::inst.Get();
        const bool covered = (promo && promo->IsMenuActive()) || (vip && vip->IsMenuActive());
        if (engine::ParticleSystem* pe = pe_weeklyPrize.Get(); pe && !covered) pe->Play();
        // Invisible until tween_timerShowUp fades it in, after the panel has slid into place.
        if (text_timer) text_timer->color = Tween::GetColorWithAlpha(timerColorStd, 0.0f);
    }
    if (currState == PvpCurrState::CLAIM) {
        if (board) board->SwitchToClaim();
        Switch(go_btnPlay, false);
        Switch(go_btnClaim, true);
        SetClaimPulse(true);
        if (btn_claim) btn_claim->interactable = true;
        timerTextStr = timerText_onClaim;
        SetTimerText(timerTextStr);
        // rewardData is a field of the popup, so it is worked out anew when the screen opens in
        // CLAIM, for example after a restart.
        CheckWeeklyReward();
    } else if (currState == PvpCurrState::ACTIVE) {
        Switch(go_btnPlay, true);
        Switch(go_btnClaim, false);
        SetClaimPulse(false);
        // This call may itself end the week: when opened offline past dtEnd, the check above was
        // left out and the state is still ACTIVE. It then swaps play for claim, which works
        // because the flow is already FLOW_TO_ON.
        UpdateTimerAndCheckClaim();
    } else {
        if (board) board->GetGameObject().SetActive(false);
        if (rt_leaderboard) rt_leaderboard->GetGameObject().SetActive(false);
        if (text_ppHas) text_ppHas->text = NextWorldHintPP::GetFormattedText(PlayerPrefsController::planetPoints);
        if (text_ppNeed)
            text_ppNeed->text = NextWorldHintPP::GetFormattedText(MyFirebaseRemoteConfig::PVP_feature_unlocked_at_x_medals);
        Switch(go_btnPlay, false);
        Switch(go_btnClaim, false);
        SetClaimPulse(false);
    }

    StartDecoration();
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(0.3f);
    tween_showHide.Start();
    if (CountersGUI* counters = CountersGUI::inst.Get()) counters->Hide();
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayMenuOpenClose(true);
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->OnPvpTutorialComplete(false);
    // A match's points are counted where the player sees them.
    if (PvpAddPointsTarget* tag = pvpAddPointsTarget.Get()) tag->PlayPending();
}

// Closes the screen for the menu as well as for a fight; in the second case pvpBattleStarted is
// already set and the chosen opponent has to outlast the closing.
void PVPscreenMenu::HideDown() {
    flowChecker.currState = FS::FLOW_TO_OFF;
    PlayerPrefsController::SetPVPnotificationActive(false, true);
    if (MM_Btn_PVP* tab = MM_Btn_PVP::inst.Get()) tab->StopNotif();
    if (WeeklyPrizesPopup* prizes = weeklyPrizesPopup.Get()) prizes->Deact();
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.SetTime(0.2f);
    tween_showHide.Start();
    MatchmakingScreen* mm = matchmakingScreen.Get();
    // Asked before the panel is told to hide, while isActive still describes the open search.
    // Leaving in the middle of a search drops the prepared opponent; a chosen one is kept for the
    // fight.
    if (mm && mm->isActive && !pvpBattleStarted)
        if (EnemyController* enemies = EnemyController::inst.Get()) enemies->Disable();
    if (mm) mm->HideDown(true);
    if (StarterPack_Promo* promo = StarterPack_Promo::inst.Get()) promo->TryToHideDown();
    if (VipPack* vip = VipPack::inst.Get()) vip->TryToHideDown();
    if (CountersGUI* counters = CountersGUI::inst.Get()) counters->Show();
}

// v = 0 is hidden, with a clear background and the panel at POS_Y_HIDDEN; v = 1 is y = 0 with the
// recorded alpha. At v = 0.25 the offset is still three quarters of POS_Y_HIDDEN.
void PVPscreenMenu::OnShowHideStep(float v) {
    if (engine::Image* bg = img_bgCollider.Get()) bg->color = Tween::GetColorWithAlphaMultiplied(bgColorStd, v);
    if (engine::RectTransform* inner = rt_innerWrapper.Get())
        inner->anchoredPosition = {inner->anchoredPosition.x, (1.0f - v) * POS_Y_HIDDEN};
}

void PVPscreenMenu::OnShowHideComplete() {
    if (flowChecker.currState == FS::FLOW_TO_OFF) {
        // The screen is shut down before the fight starts. Deact leaves pvpBattleStarted set,
        // since CheckState needs it to book the match afterwards.
        Deact();
        if (pvpBattleStarted) GSt_prepare::inst->OnPlayButtonPressed();
        return;
    }
    if (flowChecker.currState != FS::FLOW_TO_ON) return;
    flowChecker.currState = FS::ON;
    tween_onShowUpEnd.Start();
    if (currState != PvpCurrState::OFF) {
        tween_timerShowUp.Start();
        timerFXcharID = 0;
        tween_timerFX.SetDelay(0.0f);
        tween_timerFX.Start();
        TryToShowMilestones();
    }
    RewardsToShow::CheckRewardsToShow(0.0f);
}

void PVPscreenMenu::TryToShowMilestones() {
    PvpCongratsMilestone* popup = congratsMilestone.Get();
    if (popup && popup->TryToShowUp(0.45f))
        if (engine::ParticleSystem* pe = pe_weeklyPrize.Get()) pe->Stop();
}

// Breaks the looping tweens and closes the popups before the object goes inactive. With the flow
// at OFF the button handlers ignore clicks, and an ending week no longer touches the buttons.
void PVPscreenMenu::Deact() {
    StopDecoration();
    tween_timerFX.Break();
    tween_timerShowUp.Break();
    SetClaimPulse(false);
    tween_onShowUpEnd.Break();
    if (WeeklyPrizesPopup* prizes = weeklyPrizesPopup.Get()) prizes->Deact();
    if (PvpCongratsMilestone* popup = congratsMilestone.Get()) popup->Deact();
    if (PvpCongratsWeekly_ok* popup = congratsWeekly_ok.Get()) popup->Deact();
    if (PvpCongratsWeekly_fail* popup = congratsWeekly_fail.Get()) popup->Deact();
    if (TournamentDecoFX* fx = fx_weeklyPrize.Get()) fx->StopFX();
    flowChecker.currState = FS::OFF;
    GetGameObject().SetActive(false);
}

// Adds up frame time and tries the offer each time 10 seconds are full. ShowUp sets the sum back
// to 0, so the first try comes about 10 seconds after opening.
void PVPscreenMenu::Update() {
    timeCapacitor_vipPack += engine::Time::DeltaTime();
    if (timeCapacitor_vipPack < 10.0f) return;
    timeCapacitor_vipPack = 0.0f;
    if (VipPack* vip = VipPack::inst.Get()) vip->TryToShowUp(true, false, false);
}

void PVPscreenMenu::StartDecoration() {
    tween_stargazer_wrecker.Start();
    starHeaderDirection = Tween::RandomBoolean() ? 1.0f : -1.0f;
    tween_starHeader.Start();
}

void PVPscreenMenu::StopDecoration() {
    tween_stargazer_wrecker.Break();
    tween_starHeader.Break();
}

// Repeated calls are expected: a running pulse is not started again, which would make it jump.
// Turning it off resets the scale, as the tween can be broken anywhere between 1 and 1.08.
void PVPscreenMenu::SetClaimPulse(bool on) {
    if (on) {
        if (!tween_btnClaimFX.IsActive()) tween_btnClaimFX.Start();
        return;
    }
    tween_btnClaimFX.Break();
    if (rt_claim) rt_claim->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
}

void PVPscreenMenu::SetTimerText(const std::string& text) {
    if (engine::Text* label = text_timer.Get()) label->text = text;
}

// Runs an underscore through the text, one character per repeat. For a text of five characters,
// indexes 0 to 4 are replaced in turn, and the sixth repeat shows the plain text and starts over.
// The label is filled anew each time, which restores the previous character. If the text gets
// shorter meanwhile, the length test ends the run early instead of writing past the end.
void PVPscreenMenu::OnTimerFXRepeat() {
    engine::Text* label = text_timer.Get();
    if (!label) return;
    const int length = static_cast<int>(timerTextStr.size());
    if (timerFXcharID < length) {
        label->text = timerTextStr;
        label->text[static_cast<size_t>(timerFXcharID)] = '_';
        ++timerFXcharID;
        tween_timerFX.SetDelay(0.0f);
        return;
    }
    // The plain text stands a while before the underscore runs again.
    label->text = timerTextStr;
    timerFXcharID = 0;
    tween_timerFX.SetDelay(0.3f);
}

bool PVPscreenMenu::LeaderboardScaling() const {
    return tween_showHideLBRD.IsActive();
}

// Sets easing, direction and time again, because HideLeaderboard changes all three on the shared
// tween. leaderboardScaleIn is set before the start, as the tween's completion reads it.
void PVPscreenMenu::ShowLeaderboard(float delay) {
    if (rt_leaderboard) rt_leaderboard->GetGameObject().SetActive(true);
    leaderboardScaleIn = true;
    tween_showHideLBRD.easing = &Easing::OutBack::inst;
    tween_showHideLBRD.direction = Tween::Direction::FORWARD;
    tween_showHideLBRD.SetTime(0.27f);
    tween_showHideLBRD.Start(delay);
}

void PVPscreenMenu::HideLeaderboard() {
    leaderboardScaleIn = false;
    tween_showHideLBRD.easing = &Easing::InQuad::inst;
    tween_showHideLBRD.direction = Tween::Direction::BACKWARD;
    tween_showHideLBRD.SetTime(0.14f);
    tween_showHideLBRD.Start();
}

// Goes by the current state, as the week may have ended while the matchmaking panel was open. In
// OFF neither button comes back.
void PVPscreenMenu::ShowPlayOrClaim() {
    if (currState == PvpCurrState::CLAIM) {
        Switch(go_btnClaim, true);
        SetClaimPulse(true);
    } else if (currState == PvpCurrState::ACTIVE) {
        Switch(go_btnPlay, true);
    }
}

// ---------------------------------------------------------------- buttons

void PVPscreenMenu::OnPlayClicked() {
    // Past this test there are three cases: offline shows a message, a board still scaling ignores
    // the click, and otherwise the search starts. The tutorial step at the end runs in all three.
    if (flowChecker.currState != FS::ON) return;
    if (!engine::NetworkReachability::IsReachable()) {
        if (OopsMsg* oops = OopsMsg::inst.Get()) oops->ShowUp(oops->INTERNET_OOPS, 0.0f, -720.0f);
        PlayClick();
    } else if (!LeaderboardScaling()) {
        if (MatchmakingScreen* mm = matchmakingScreen.Get())
            mm->ShowUp(pvpLeaderboard ? pvpLeaderboard->CalculateHardnessPercent() : 0.0f);
        HideLeaderboard();
        Switch(go_btnPlay, false);
        Switch(go_btnCancel, true);
        if (btn_cancel) btn_cancel->interactable = true;
        PlayClick();
    }
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->OnPvpTutorialComplete(true);
}

// Once the opponent is chosen a cancel comes too late and is ignored. Before that, the prepared
// opponent is dropped here, since the matchmaking panel leaves that to this screen.
void PVPscreenMenu::OnCancelClicked() {
    if (flowChecker.currState != FS::ON || LeaderboardScaling() || pvpBattleStarted) return;
    if (MatchmakingScreen* mm = matchmakingScreen.Get()) mm->HideDown(false);
    ShowLeaderboard(0.2f);
    ShowPlayOrClaim();
    if (EnemyController* enemies = EnemyController::inst.Get()) enemies->Disable();
    Switch(go_btnCancel, false);
    PlayClick();
}

void PVPscreenMenu::OnClaimClicked() {
    if (flowChecker.currState != FS::ON || LeaderboardScaling() || pvpBattleStarted) return;
    // Keeps a second tap from opening the popup again; a ShowUp in CLAIM makes the button usable
    // once more.
    if (btn_claim) btn_claim->interactable = false;
    HideLeaderboard();
    const int place = pvpLeaderboard ? pvpLeaderboard->pvpPlace : PlayerPrefsController::GetPVPplace();
    PvpCongratsWeekly_ok* weekly = congratsWeekly_ok.Get();
    if (weekly && weekly->rewardData)
        weekly->TryToShowUp(place);
    else if (PvpCongratsWeekly_fail* fail = congratsWeekly_fail.Get())
        fail->ShowUp(place);
    if (engine::ParticleSystem* pe = pe_weeklyPrize.Get()) pe->Stop();
}

void PVPscreenMenu::OnWeeklyPrizeClicked() {
    if (flowChecker.currState != FS::ON) return;
    WeeklyPrizesPopup* prizes = weeklyPrizesPopup.Get();
    if (!prizes || !prizes->ShowUp()) return;
    PlayClick();
    if (engine::ParticleSystem* pe = pe_weeklyPrize.Get()) pe->Stop();
}

// Brings the particles back after a popup has stopped them; while the screen is opening, closing
// or hidden the call does nothing.
void PVPscreenMenu::RestartWeeklyPrizesPE() {
    if (flowChecker.currState != FS::ON) return;
    if (engine::ParticleSystem* pe = pe_weeklyPrize.Get()) pe->Play();
}

}  // namespace game
