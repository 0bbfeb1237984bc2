/*
 * Runs the patrol popup and the clock behind it. CheckPatrol is the centre: it turns the time
 * since the saved start into counted hours and cards, sets the full and claimable flags, and
 * redraws the popup when asked to. While the popup is off the main button's label update drives
 * it, otherwise Update does, and a claim pays the counters and restarts the patrol through the
 * same method. Opening and closing are one tween run forward or backward, with the flow state
 * deciding what its end means.
 */
#include "game/meta/PatrolScreen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/math/Mathf.h"
#include "engine/scene/World.h"
#include "engine/random/Random.h"
#include "engine/ui/UiCopy.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/meta/PatrolEarning_golda.h"
#include "game/meta/PatrolEarning_upCard.h"
#include "game/meta/Patrol_MainButton.h"
#include "game/services/NotificationController.h"
#include "game/ui/Income.h"
#include "game/ui/Income_receivedElement.h"
#include "game/ui/MM_Btn_Inventory.h"

namespace game {

namespace {
using P = PlayerPrefsController;
using FS = FlowChecker::FlowState;

// Two digits from 0 to 9 ("07"), any other value as it is.
const char* Part(int v) {
    // Returns a format for snprintf, not finished text: 7 picks the padded form and prints as
    // "07", while 12 or a negative value prints unpadded.
    return v >= 0 && v <= 9 ? "0%d" : "%d";
}

// "HH:MM:SS" of the span's hours part, minutes and seconds.
void Countdown(char* out, size_t size, engine::TimeSpan span) {
    char h[16], m[16], s[16];
    std::snprintf(h, sizeof h, Part(span.Hours()), span.Hours());
    std::snprintf(m, sizeof m, Part(span.Minutes()), span.Minutes());
    std::snprintf(s, sizeof s, Part(span.Seconds()), span.Seconds());
    std::snprintf(out, size, "%s:%s:%s", h, m, s);
}

// Writes the label only when its text changes, which a countdown does once a second.
void Show(engine::Text* label, const char* text) {
    if (label && label->text != text) label->text = text;
}
}  // namespace

bool PatrolScreen::Activated() {
    // Level 4 is the first that has patrols.
    return P::level > 3;
}

void PatrolScreen::Init() {
    inst = this;
    flowChecker = FlowChecker();
    easingShowHide = &Easing::InQuad::inst;
    tween_showHide = TweenValue(TIME_SHOW_UP, [this](float p) { ShowHideStep(p); });
    tween_showHide.onComplete = [this] { OnShowHideComplete(); };
    tween_wainUnderscore = TweenValue(0.6f, nullptr);
    tween_wainUnderscore.looping = Tween::Looping::REPEAT;
    // Each repeat flips the underscore, so it shows for 0.6 s and is gone for 0.6 s.
    tween_wainUnderscore.onRepeat = [this] {
        if (go_underscore) go_underscore->SetActive(!go_underscore->ActiveSelf());
    };
    tween_peController = TweenValue(animTotalTime, nullptr);
    tween_peController.looping = Tween::Looping::REPEAT;
    tween_peController.startState = Tween::State::DELAY;
    tween_peController.tweenEvents = {
        Tween::Event(
            [this] {
                // The first cycle waits for the popup to settle; the next ones follow at once.
                tween_peController.SetDelay(0.0f);
                if (animator) animator->SetTrigger(playCondition);
            },
            0.0f),
        Tween::Event(
            [this] {
                if (pe_shot) pe_shot->Play();
                if (pe_monster) pe_monster->Play();
            },
            shootTimePecent),
    };

    if (!mainBtn) mainBtn = Patrol_MainButton::inst;
    if (Patrol_MainButton* button = mainBtn.Get()) button->Init();
    if (go_earnings) {
        // The counters live outside the deferred parts, so they are found here and can count
        // before the popup is first opened.
        patrolEarning_golda = go_earnings->GetComponentInChildren<PatrolEarning_golda>(true);
        patrolEarnings_upCards.clear();
        for (PatrolEarning_upCard* card : go_earnings->GetComponentsInChildren<PatrolEarning_upCard>(true))
            patrolEarnings_upCards.emplace_back(card);
    }
    incomes = MyList<Income_receivedElement*>(std::max<int>(1, static_cast<int>(patrolEarnings_upCards.size())));
    // Comes after the counters are collected, because SetUpParts asks each of them to show its
    // count.
    parts.WhenBuilt([this] { SetUpParts(); });
    Deact();
}

void PatrolScreen::SetUpParts() {
    // The scene's scale and colour are the full-size values ShowHideStep multiplies. They must be
    // read before its first step writes to them, which ShowUp ensures by building the parts first.
    if (rt_wrapper) wrapperScaleStd = rt_wrapper->GetTransform().localScale.x;
    if (img_darkenScreen_collider) {
        darkenScreenColorStd = img_darkenScreen_collider->color;
        if (!btn_darkenScreen_collider)
            btn_darkenScreen_collider = img_darkenScreen_collider->GetGameObject().GetComponent<engine::Button>();
        img_darkenScreen_collider->GetGameObject().SetActive(false);
    }
    if (btn_darkenScreen_collider) btn_darkenScreen_collider->interactable = false;
    if (animator && animator->ParameterCount() > 0) playCondition = animator->GetParameter(0).nameHash;
    // Toggle_completeFull moves this text between top and centre, so the scene's top position is
    // remembered before the first move.
    if (rt_textClaim) textClaim_posY_top = rt_textClaim->anchoredPosition.y;
    if (btnClaim) btnClaim->onClick = [this] { Claim(); };
    if (btn_darkenScreen_collider) btn_darkenScreen_collider->onClick = [this] { HideDown(); };
    if (btnBck)
        btnBck->onClick = [this] {
            // The back button answers only when the popup is fully open, and clicks only if the
            // closing really begins. The darkened background calls HideDown directly, so a tap
            // there during the opening is remembered.
            if (flowChecker.currState != FS::ON || !HideDown()) return;
            if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
        };
    // The cards come after their counters, which may have counted for hours.
    if (patrolEarning_golda) patrolEarning_golda->ShowCount();
    for (const auto& card : patrolEarnings_upCards)
        if (card) card->ShowCount();
}

void PatrolScreen::Update() {
    // While the popup is off, PatrolMainBtnTimeUpdate does the counting instead.
    if (flowChecker.currState == FS::OFF) return;
    CheckPatrol(true, false, false);
}

void PatrolScreen::CheckPatrol(bool inActiveMenu, bool reset, bool syncWithPlayerPrefs) {
    // The flags as the previous check left them. They show which looks have to change, and let the
    // check that first finds the patrol over still book its last hours.
    const bool wasFull = patrolComplete_full;
    const bool wasPartially = patrolComplete_partially;
    const engine::DateTime now = engine::DateTime::Now();
    bool started = false;
    if (syncWithPlayerPrefs) {
        const std::optional<engine::DateTime> saved = engine::DateTime::FromTicksText(P::GetTimeTicks_byID(timeID));
        // A patrol starts anew when no start time can be read or when a claim asks for it. The
        // start is saved and the counters are zeroed together, so old hours cannot be counted
        // against the new start.
        if (!saved || reset) {
            patrolComplete_full = false;
            patrolComplete_partially = false;
            time_patrolStart = now;
            P::SetTimeTicks_byID(timeID, now.TicksText());
            if (patrolEarning_golda) patrolEarning_golda->ResetQuantity();
            for (const auto& card : patrolEarnings_upCards)
                if (card) card->ResetQuantity();
            if (NotificationController* notifications = NotificationController::inst.Get())
                notifications->SendNotificationPatrol(PATROL_HOURS);
            started = true;
        } else {
            time_patrolStart = *saved;
        }
        time_patrolEnd = time_patrolStart.AddHours(PATROL_HOURS);
        // Runs after a possible reset, so the counters reload either the saved counts or the fresh
        // zeros, and their texts follow.
        if (patrolEarning_golda) patrolEarning_golda->EnsureQuantity();
        for (const auto& card : patrolEarnings_upCards)
            if (card) card->EnsureQuantity();
    }
    time_remaining = time_patrolEnd - now;
    // Elapsed time stops at the patrol's end, so a player who stays away longer earns no extra
    // hours.
    const engine::TimeSpan elapsed = (now < time_patrolEnd ? now : time_patrolEnd) - time_patrolStart;
    // Hours() is only the part below a day, so days are added back: 1 day and 2 hours make 26.
    const int hours = elapsed.Days() * 24 + elapsed.Hours();

    // Negative hours (a clock set back before the start) add nothing.
    if (!wasFull && !started) {
        // The coin counter holds the hours already booked, so only the difference is added: 5
        // hours elapsed with 3 booked adds 2. Checking again within the same hour adds nothing,
        // and a long absence is caught up in one go.
        if (PatrolEarning_golda* coins = patrolEarning_golda.Get(); coins && hours - coins->earnedQuantity >= 1)
            coins->AddQuantity(hours - coins->earnedQuantity);
        // The card total is worked out from all elapsed hours, not hour by hour, so fractions are
        // not lost. At a rate of 0.4, 4 hours give 1.6, rounded to 2; with 1 card held, one more
        // is drawn.
        const int target =
            engine::Mathf::RoundToInt(MyFirebaseRemoteConfig::cards_from_patrol_per_hour * static_cast<float>(hours));
        int have = 0;
        for (const auto& card : patrolEarnings_upCards)
            if (card) have += card->earnedQuantity;
        const int count = static_cast<int>(patrolEarnings_upCards.size());
        // A card drawn for a full kind is lost to this check; the next one draws it again.
        for (int n = target - have; n > 0 && count > 0; --n)
            if (PatrolEarning_upCard* card = patrolEarnings_upCards[engine::Random::Range(0, count)].Get())
                card->AddQuantity(1);
    }
    patrolComplete_full = time_remaining.Ticks() <= 0;
    // Claiming hangs on the coin counter alone, so it opens after the first whole hour even if no
    // card has been drawn.
    patrolComplete_partially = patrolEarning_golda && patrolEarning_golda->earnedQuantity > 0;

    // Counting for the main button ends here, so it does not build the popup's parts.
    if (!inActiveMenu) return;
    parts.Ensure();
    ShowTexts(elapsed);
    // The looks are redone only when a flag flips. ShowUp applies both itself, since flags may
    // have changed while the popup was off.
    if (wasFull != patrolComplete_full) Toggle_completeFull();
    if (wasPartially != patrolComplete_partially) Toggle_completePartially();
}

void PatrolScreen::ShowTexts(engine::TimeSpan elapsed) {
    const int h = elapsed.Days() * 24 + elapsed.Hours();
    char hh[16], mm[16], ss[16], text[sizeof elapsedText];
    std::snprintf(hh, sizeof hh, Part(h), h);
    std::snprintf(mm, sizeof mm, Part(elapsed.Minutes()), elapsed.Minutes());
    std::snprintf(ss, sizeof ss, Part(elapsed.Seconds()), elapsed.Seconds());
    std::snprintf(text, sizeof text, "%sh %sm %ss", hh, mm, ss);
    // The last text is kept so that the label is touched only when a second has passed; ShowUp
    // empties both buffers to force the first write.
    if (std::strcmp(text, elapsedText) != 0) {
        std::memcpy(elapsedText, text, sizeof text);
        Show(text_timeElapsed.Get(), elapsedText);
    }
    // A finished patrol has no countdown, and Toggle_completeFull has switched that label off.
    if (patrolComplete_full) return;
    char left[sizeof countdownText];
    Countdown(left, sizeof left, time_remaining);
    if (std::strcmp(left, countdownText) != 0) {
        std::memcpy(countdownText, left, sizeof left);
        Show(text_timer_btnClaim.Get(), countdownText);
    }
}

// Returns true once the patrol is over and then leaves the label alone, so the caller chooses what
// to show. It does not load the saved start: a syncing CheckPatrol must have set the times before.
bool PatrolScreen::PatrolMainBtnTimeUpdate(engine::Text* label) {
    if (flowChecker.currState == FS::OFF) CheckPatrol(false, false, false);
    if (patrolComplete_full) return true;
    char text[64];
    Countdown(text, sizeof text, time_remaining);
    Show(label, text);
    return false;
}

void PatrolScreen::Toggle_completeFull() {
    const bool running = !patrolComplete_full;
    if (go_txtInProgress) go_txtInProgress->SetActive(running);
    if (go_txtComplete) go_txtComplete->SetActive(!running);
    if (running) {
        // A blink already running is left alone, so its rhythm does not jump.
        if (!tween_wainUnderscore.IsActive()) tween_wainUnderscore.Start();
    } else {
        tween_wainUnderscore.Break();
        // The blink may stop on either phase, so the underscore is hidden explicitly.
        if (go_underscore) go_underscore->SetActive(false);
    }
    if (text_timer_btnClaim) text_timer_btnClaim->SetEnabled(running);
    // The claim text shares the button with the countdown while the patrol runs, and takes the
    // centre once the countdown is gone.
    if (rt_textClaim) rt_textClaim->anchoredPosition.y = running ? textClaim_posY_top : textClaim_posY_center;
}

void PatrolScreen::Toggle_completePartially() {
    const bool claimable = patrolComplete_partially;
    if (btnClaim) btnClaim->interactable = claimable;
    const engine::Color tint = claimable ? engine::Color::White() : color_bntClaim_off;
    if (img_btnClaim) img_btnClaim->color = tint;
    if (text_btnClaim) text_btnClaim->color = tint;
    if (text_timer_btnClaim) text_timer_btnClaim->color = tint;
}

void PatrolScreen::DropIncomeCopies() {
    // The last claim's copies have long left the rewards popup: a claim is an hour apart.
    for (const auto& copy : incomeCopies)
        if (copy) engine::Destroy(copy.Get());
    incomeCopies.clear();
}

void PatrolScreen::Claim() {
    // Nothing is paid before the first whole hour, even on a direct call.
    if (!patrolComplete_partially) return;
    parts.Ensure();
    if (patrolEarning_golda) patrolEarning_golda->Claim();
    // The list points at elements on the old copies, so both are emptied together before new ones
    // are made.
    DropIncomeCopies();
    incomes.Drop();
    for (const auto& ref : patrolEarnings_upCards) {
        PatrolEarning_upCard* card = ref.Get();
        if (!card) continue;
        // The copy takes its number from the counter, so it has to be made before the restart
        // below zeroes the counts.
        if (card->earnedQuantity > 0 && card->incomeElement) {
            const engine::GameObject& original = card->incomeElement->GetGameObject();
            engine::GameObject& copy = engine::CopyUiObject(original, original.GetTransform().Parent());
            auto& element = copy.AddComponent<Income_receivedElement>();
            element.scale = card->incomeElement->scale;
            if (auto* amount = copy.GetComponentInChildren<engine::Text>(true))
                amount->text = "x" + std::to_string(card->earnedQuantity);
            incomeCopies.emplace_back(&copy);
            incomes.Add(&element);
        }
        card->Claim();
    }
    // A claim of coins alone opens no rewards popup.
    if (!incomes.IsEmpty())
        if (Income* popup = Income::inst.Get()) {
            std::vector<Income_receivedElement*> elements;
            for (int i = 0; i < incomes.Count(); ++i)
                elements.push_back(incomes[i]);
            popup->PrepareAndShow_var1(elements, 0.0f, 25.0f, 2.0f, 200.0f, 0.35f);
        }
    if (MM_Btn_Inventory* tab = MM_Btn_Inventory::inst.Get()) tab->CheckAndStartNotif();
    // Starts the next patrol from now. Time past the last whole hour is not carried over: a claim
    // at 2 h 50 min pays 2 hours and drops the 50 minutes.
    CheckPatrol(true, true, true);
}

bool PatrolScreen::ShowUp() {
    if (flowChecker.currState != FS::OFF) return false;
    parts.Ensure();
    flowChecker.currState = FS::FLOW_TO_ON;
    GetGameObject().SetActive(true);
    if (img_darkenScreen_collider) img_darkenScreen_collider->GetGameObject().SetActive(true);
    if (btn_darkenScreen_collider) btn_darkenScreen_collider->interactable = true;
    // Stays hidden while the popup grows; OnShowHideComplete turns it on once the popup is fully
    // open.
    if (go_topScene) go_topScene->SetActive(false);
    toggledOffNotInTime = false;
    elapsedText[0] = '\0';
    countdownText[0] = '\0';
    // Loads the saved start and counts again, so the popup opens on current numbers.
    CheckPatrol(true, false, true);
    Toggle_completeFull();
    Toggle_completePartially();
    easingShowHide = &Easing::OutBack::inst;
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(TIME_SHOW_UP);
    // Sets the starting pose by hand, so the popup is not seen at its old scale before the tween's
    // first step.
    ShowHideStep(0.0f);
    tween_showHide.Start();
    return true;
}

void PatrolScreen::ShowHideStep(float p) {
    if (rt_wrapper) {
        // Only the scale is eased and may overshoot on opening; the darkening follows plain p, so
        // its alpha stays within range. On closing p runs backward: at 0.5 the quadratic easing
        // gives a quarter of the scale, but half the alpha.
        const float s = wrapperScaleStd * (easingShowHide ? easingShowHide->Evaluate(p) : p);
        rt_wrapper->GetTransform().localScale = {s, s, 1.0f};
    }
    if (img_darkenScreen_collider)
        img_darkenScreen_collider->color = Tween::GetColorWithAlpha(darkenScreenColorStd, darkenScreenColorStd.a * p);
}

void PatrolScreen::OnShowHideComplete() {
    if (flowChecker.currState == FS::FLOW_TO_OFF) {
        Deact();
        return;
    }
    if (flowChecker.currState != FS::FLOW_TO_ON) return;
    flowChecker.currState = FS::ON;
    // A close asked for during the opening is carried out now, before the top scene or the
    // shooting animation starts.
    if (toggledOffNotInTime) {
        HideDown();
        return;
    }
    if (go_topScene) go_topScene->SetActive(true);
    // The delay is set for every opening, because the first cycle's event has put it back to zero.
    tween_peController.SetDelay(startDelayTime);
    tween_peController.Start();
}

// Returns whether the request was taken. When open it starts closing at once, during the opening
// it only leaves a note for OnShowHideComplete, and when closing or off it refuses.
bool PatrolScreen::HideDown() {
    if (flowChecker.currState == FS::ON) {
        toggledOffNotInTime = false;
        flowChecker.currState = FS::FLOW_TO_OFF;
        easingShowHide = &Easing::InQuad::inst;
        tween_showHide.direction = Tween::Direction::BACKWARD;
        tween_showHide.SetTime(TIME_HIDE_DOWN);
        tween_showHide.Start();
        return true;
    }
    if (flowChecker.currState == FS::FLOW_TO_ON) {
        toggledOffNotInTime = true;
        return true;
    }
    return false;
}

// Serves both as the resting state Init leaves behind and as the end of closing. The state goes to
// OFF first, which hands the counting back to the main button.
void PatrolScreen::Deact() {
    flowChecker.currState = FS::OFF;
    tween_peController.Break();
    tween_wainUnderscore.Break();
    tween_showHide.Break();
    GetGameObject().SetActive(false);
    if (img_darkenScreen_collider) img_darkenScreen_collider->GetGameObject().SetActive(false);
    if (btn_darkenScreen_collider) btn_darkenScreen_collider->interactable = false;
}

}  // namespace game
