/*
 * Runs the offer through four flow states: OFF, FLOW_TO_ON, ON and FLOW_TO_OFF. Init builds the
 * tweens and hooks the button, so it has to run before the offer is shown. TryToShowUp picks the
 * offer face or the weakened face, and the end of the show/hide tween moves the flow to its
 * resting state. A hide asked for during the show is remembered in two flags and carried out when
 * the show ends. A purchase goes from the press through the rewarded ad to the projectile's
 * flight, whose end calls OnImpact to swap the faces.
 */
#include "game/planets/EnemyWeaken_missionScreen.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/MainCamera.h"
#include "game/battle/MyButton.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/core/save/PrefsProgress.h"
#include "game/planets/EnemyWeaken_main.h"
#include "game/planets/PlanetMissionScreen.h"
#include "game/planets/PlanetsMenu.h"
#include "game/services/AdsController.h"
#include "game/ui/OopsMsg.h"

namespace game {

namespace {
using FS = FlowChecker::FlowState;

// Without the slots controller the curve falls back to a straight line, so the icon's turn still
// runs from 0 to its full angle.
float SlotApplyCurve(float v) {
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    return slots ? slots->curve_slotApplyItem.Evaluate(v) : v;
}

void SetZ(const engine::Ref<engine::RectTransform>& rect, float degrees) {
    if (engine::RectTransform* r = rect.Get()) r->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

void SetScale(const engine::Ref<engine::RectTransform>& rect, float s) {
    if (engine::RectTransform* r = rect.Get()) r->GetTransform().localScale = {s, s, 1.0f};
}
}  // namespace

void EnemyWeaken_missionScreen::Awake() {
    inst = this;
    skipitsListener = PrefsCurrencies::OnSkipitsChanged.Connect(
        [this](const auto&) { CheckSkipitsIcon(PrefsCurrencies::skipits > 0); });
}

void EnemyWeaken_missionScreen::Init() {
    inst = this;
    skipitsListener = PrefsCurrencies::OnSkipitsChanged.Connect(
        [this](const auto&) { CheckSkipitsIcon(PrefsCurrencies::skipits > 0); });
    flowChecker = FlowChecker();
    // Read before any flight has moved the projectile; each flight scales this resting position,
    // so a later reading could catch it part way.
    if (rt_projectileFX) projectileStartPos = rt_projectileFX->anchoredPosition;

    // One value drives both scale and turn. At v = 0.5 the sight stands at 180 degrees while
    // OutBack has already carried the scale past 1; at v = 1 the turn is a full 360, so the sight
    // ends upright. Played backward, the face swells slightly before it shrinks to nothing.
    tween_showHide_enemyNotWeaken = TweenValue(0.35f, [this](float v) {
        const float s = Easing::OutBack::inst.Evaluate(v);
        SetScale(rt_scaleWrapper, s);
        SetScale(rt_sight, s);
        SetScale(rt_sightShadow, s);
        const float z = Easing::InOutQuad::inst.Evaluate(v) * 360.0f;
        SetZ(rt_sight, z);
        SetZ(rt_sightShadow, z);
    });
    tween_showHide_enemyNotWeaken.onComplete = [this] { OnShowHideComplete(); };

    tween_adsImgFX = TweenValue(0.5f, [this](float v) { SetZ(rt_adsIconParent, 8.0f * SlotApplyCurve(v)); });
    tween_adsImgFX.looping = Tween::Looping::REPEAT;
    tween_adsImgFX.SetDelay(1.7f);
    tween_adsImgFX.onRepeatBeforeDelay = true;

    // Runs backward, v from 1 to 0, so the projectile starts at its stored position, is half way
    // at 0.5 and lands on its anchor's origin, where OnImpact takes over.
    tween_attackStart = TweenValue(0.45f, [this](float v) {
        if (rt_projectileFX) rt_projectileFX->anchoredPosition = projectileStartPos * v;
    }, &Easing::InOutQuad::inst);
    tween_attackStart.direction = Tween::Direction::BACKWARD;
    tween_attackStart.onComplete = [this] { OnImpact(); };

    tween_enemyWeakenOkFX = TweenValue(3.0f, [this](float v) {
        // A triangle over the cycle: v = 0.25 gives a rise of 0.25 and an alpha of 0.5, v = 0.5
        // gives full alpha, and v = 1 is back at 0.
        const float rise = v < 0.5f ? v : 1.0f - v;
        const float a = Easing::InOutQuad::inst.Evaluate(std::clamp(2.0f * rise, 0.0f, 1.0f));
        if (img_weakenOkFlare) img_weakenOkFlare->color = {1.0f, 1.0f, 1.0f, a};
    });
    tween_enemyWeakenOkFX.looping = Tween::Looping::REPEAT;
    // The flare is fully transparent when the cycle restarts, so its jump to a new random angle is
    // not seen.
    tween_enemyWeakenOkFX.onRepeat = [this] { SetZ(rt_weakenOkFlare, engine::Random::Range(0.0f, 360.0f)); };

    tween_shieldPartFX = TweenValue(1.0f, [this](float v) {
        SetZ(rt_shieldPart, shieldPart_startRotation + shieldPart_deltaRotation * v);
    }, &Easing::InOutQuad::inst);
    tween_shieldPartFX.looping = Tween::Looping::PING_PONG;
    // With the default fields the part swings between -13 and -7 degrees, and each repeat draws a
    // new duration from 1.2 to 1.7 s so that the sway does not look mechanical.
    tween_shieldPartFX.onRepeat = [this] {
        tween_shieldPartFX.SetTime(engine::Random::Range(shieldPart_timeMin, shieldPart_timeMax));
    };

    tween_flaresFX = TweenValue(0.77f, [this](float v) { FlaresStep(v); });

    if (!button) button = GetGameObject().GetComponentInChildren<MyButton>(true);
    if (MyButton* b = button.Get()) b->onDown = [this] { OnButtonPressed(); };
    GetGameObject().SetActive(false);
}

// Position is eased but alpha reads the raw v from its own curve. With the default fields x runs
// from -180 to 520 and passes 170 at v = 0.5. Both flares share the same place and colour.
void EnemyWeaken_missionScreen::FlaresStep(float v) {
    const float x = flaresStartX + flaresDiffX * Easing::InOutQuad::inst.Evaluate(v);
    const engine::Color c{1.0f, 1.0f, 1.0f, curve_flaresAlpha.Evaluate(v)};
    if (rt_flare1) rt_flare1->anchoredPosition = {x, flaresY};
    if (rt_flare2) rt_flare2->anchoredPosition = {x, flaresY};
    if (img_flare1) img_flare1->color = c;
    if (img_flare2) img_flare2->color = c;
}

bool EnemyWeaken_missionScreen::ButtonEnabled() const {
    const MyButton* b = button.Get();
    return b && b->Enabled();
}

void EnemyWeaken_missionScreen::SetButtonEnabled(bool on) {
    if (MyButton* b = button.Get()) b->SetEnabled(on);
}

// OnImpact leaves the explosion object switched on, so every new showing has to clear it along
// with the projectile.
void EnemyWeaken_missionScreen::HideProjectileAndExplosion() {
    if (pe_explosionFX) pe_explosionFX->GetGameObject().SetActive(false);
    if (rt_projectileFX) rt_projectileFX->GetGameObject().SetActive(false);
}

void EnemyWeaken_missionScreen::TryToShowUp(bool enemyIsAlreadyWeaken) {
    // The level must be above the threshold, not equal to it: with a threshold of 3, level 3 gets
    // no offer and level 4 does.
    if (PrefsProgress::level <= MyFirebaseRemoteConfig::show_weaken_RV_placement_after_X_fights) {
        Deact();
        return;
    }
    SetZ(rt_adsIconParent, 0.0f);
    FlaresStep(0.0f);
    // The weakened face has no entry animation, so the flow goes straight to ON. The test comes
    // before the one for remaining uses, so a weakened mission shows its face even when no weaken
    // can be used.
    if (enemyIsAlreadyWeaken) {
        GetGameObject().SetActive(true);
        flowChecker.currState = FS::ON;
        HideProjectileAndExplosion();
        toggledOffNotInTime = toggledOffNotInTime_onWeaken = false;
        if (go_enemyNotWeaken) go_enemyNotWeaken->SetActive(false);
        if (go_enemyWeakenOk) go_enemyWeakenOk->SetActive(true);
        tween_enemyWeakenOkFX.Start();
    } else if (const EnemyWeaken_main* main = EnemyWeaken_main::inst.Get(); !main || !main->CanUseWeaken()) {
        Deact();
        return;
    } else {
        GetGameObject().SetActive(true);
        flowChecker.currState = FS::FLOW_TO_ON;
        HideProjectileAndExplosion();
        toggledOffNotInTime = toggledOffNotInTime_onWeaken = false;
        if (go_enemyNotWeaken) go_enemyNotWeaken->SetActive(true);
        if (go_enemyWeakenOk) go_enemyWeakenOk->SetActive(false);
        SetButtonEnabled(true);
        tween_adsImgFX.Start();
        tween_shieldPartFX.Start();
        tween_showHide_enemyNotWeaken.direction = Tween::Direction::FORWARD;
        tween_showHide_enemyNotWeaken.SetTime(0.35f);
        // Applies the zero scale at once; otherwise the face would stand at its last size during
        // the 0.22 s start delay.
        tween_showHide_enemyNotWeaken.onUpdate(0.0f);
        tween_showHide_enemyNotWeaken.Start(0.22f);
        tween_flaresFX.Start(0.4f);
    }
    // Has to come last: CheckSkipitsIcon leaves the icons alone while the flow is OFF or the
    // button is disabled.
    CheckSkipitsIcon(PrefsCurrencies::skipits > 0);
}

// A shrink started by a weaken leaves the flow at ON, so neither branch hides the object and it
// stays active for the projectile and the impact.
void EnemyWeaken_missionScreen::OnShowHideComplete() {
    if (flowChecker.currState == FS::FLOW_TO_OFF) {
        Deact();
    } else if (flowChecker.currState == FS::FLOW_TO_ON) {
        // ON must be set before the postponed hide runs, or TryToHideDown would see FLOW_TO_ON and
        // postpone it again.
        flowChecker.currState = FS::ON;
        if (toggledOffNotInTime) TryToHideDown(toggledOffNotInTime_onWeaken);
    }
}

void EnemyWeaken_missionScreen::TryToHideDown(bool onWeaken) {
    if (flowChecker.currState == FS::OFF || flowChecker.currState == FS::FLOW_TO_OFF) return;
    // The show and the hide share one tween, so a hide during the show waits for its end. The
    // reason for the hide is kept too, since it decides whether the flow goes to OFF.
    if (flowChecker.currState == FS::FLOW_TO_ON) {
        toggledOffNotInTime = true;
        toggledOffNotInTime_onWeaken = onWeaken;
        return;
    }
    toggledOffNotInTime = toggledOffNotInTime_onWeaken = false;
    if (!onWeaken) flowChecker.currState = FS::FLOW_TO_OFF;
    if (go_enemyWeakenOk && go_enemyWeakenOk->ActiveSelf()) {
        // The weakened face has no shrink of its own: it goes with the card.
        return;
    }
    tween_showHide_enemyNotWeaken.direction = Tween::Direction::BACKWARD;
    tween_showHide_enemyNotWeaken.SetTime(0.15f);
    tween_showHide_enemyNotWeaken.Start(0.0f);
}

// The early return makes repeated calls harmless. The looping tweens are broken here because they
// would otherwise have no end of their own.
void EnemyWeaken_missionScreen::Deact() {
    if (flowChecker.currState == FS::OFF) return;
    tween_showHide_enemyNotWeaken.Break();
    tween_enemyWeakenOkFX.Break();
    tween_adsImgFX.Break();
    tween_shieldPartFX.Break();
    tween_attackStart.Break();
    tween_flaresFX.Break();
    GetGameObject().SetActive(false);
    flowChecker.currState = FS::OFF;
}

void EnemyWeaken_missionScreen::CheckSkipitsIcon(bool hasSkipits) {
    // The choice is recorded even when the icons cannot change now; TryToShowUp works it out
    // afresh from the ticket count.
    showsSkipitsIcon = hasSkipits;
    if (flowChecker.currState == FS::OFF || !ButtonEnabled()) return;
    if (go_adsIcon) go_adsIcon->SetActive(!hasSkipits);
    if (go_skipitsIcon) go_skipitsIcon->SetActive(hasSkipits);
}

void EnemyWeaken_missionScreen::OnButtonPressed() {
    // A press during the flight would buy a second weaken of the same mission.
    if (flowChecker.currState == FS::OFF || !ButtonEnabled() || tween_attackStart.IsActive()) return;
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
    AdsController* ads = AdsController::inst.Get();
    if (!ads || !ads->IsRVready()) {
        if (OopsMsg* toast = OopsMsg::inst.Get()) toast->ShowUp(toast->ADS_OOPS, 0.0f, -400.0f);
        return;
    }
    // The ad ends later, so the callback holds a reference and looks the offer up again instead of
    // relying on this.
    engine::Ref<EnemyWeaken_missionScreen> self = this;
    ads->ShowRewardedAd([self] {
        EnemyWeaken_missionScreen* offer = self.Get();
        AdsController* front = AdsController::inst.Get();
        if (!offer || !front || !front->CheckRvReallyWatched(RV_PLACEMENT)) return;
        if (PlanetMissionScreen* card = PlanetMissionScreen::inst.Get()) card->OnEnemyWeaken();
        if (EnemyWeaken_main* main = EnemyWeaken_main::inst.Get()) main->OnWeakenUsed();
        // Keeps the flow at ON. From ON the face shrinks in 0.15 s, well before the 0.45 s flight
        // lands; if the show is still running, the shrink waits for its end.
        offer->TryToHideDown(true);
        if (offer->rt_projectileFX) offer->rt_projectileFX->GetGameObject().SetActive(true);
        offer->tween_attackStart.Start(0.0f);
        // Stops further presses and icon changes until TryToShowUp enables the button for a new
        // offer.
        offer->SetButtonEnabled(false);
    });
}

void EnemyWeaken_missionScreen::OnImpact() {
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayJoyfulNuke();
    if (go_enemyNotWeaken) go_enemyNotWeaken->SetActive(false);
    if (go_enemyWeakenOk) go_enemyWeakenOk->SetActive(true);
    // Both loops belong to the offer face, which has just been switched off, and would keep
    // repeating unseen.
    tween_adsImgFX.Break();
    tween_shieldPartFX.Break();
    tween_enemyWeakenOkFX.Start();
    if (rt_projectileFX) rt_projectileFX->GetGameObject().SetActive(false);
    if (engine::ParticleSystem* fx = pe_explosionFX.Get()) {
        fx->GetGameObject().SetActive(true);
        fx->Play(true);
    }
    if (PlanetsMenu* menu = PlanetsMenu::inst.Get()) menu->AlmostWhiteScreen_Play();
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(1.2f, true, 0.65f);
    // The card was told of the weaken when the reward was confirmed; its shake and new colour wait
    // until here so that they match the impact.
    if (PlanetMissionScreen* card = PlanetMissionScreen::inst.Get()) {
        card->OnEnemyWeaken_ShakeFX();
        card->OnEnemyWeaken_SetColor();
    }
}

}  // namespace game
