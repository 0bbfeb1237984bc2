/*
 * Runs a small state machine around a fill bar: OFF, FLOW_TO_ON, ON, FLOW_TO_OFF, and back to OFF.
 * ShowUp works out where the bar starts and how far it has to travel, then starts tween_show. That
 * tween's end runs OnShown, which starts the fill, and the fill's end runs OnFilledUp, which may
 * send the carousel to the planet. OnPlanetUnlocked reuses the same bar fields and the same tween
 * to drain the bar towards the next price. Init must come first, since it creates the tweens and
 * registers the set-up of the two deferred parts.
 */
#include "game/planets/NextWorldHintPP.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasPoint.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TweenController.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/planets/PlanetComplete.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"

namespace game {

namespace {

using FS = FlowChecker::FlowState;

// Without the controller the value passes through unchanged, so effects built on it become a
// straight ramp from 0 to 1.
float SlotCurve(float v) {
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    return slots ? slots->curve_slotApplyItem.Evaluate(v) : v;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// The result goes into sizeDelta.x, which is why it is negative: ratio 0 gives -230, 0.5 gives
// -117 and 1 gives -4. The clamp keeps the bar inside its frame when the player holds more medals
// than the price.
float NextWorldHintPP::FillWidth(float ratio) {
    return FILL_WIDTH_EMPTY + FILL_WIDTH_FULL_DELTA * std::clamp(ratio, 0.0f, 1.0f);
}

// The height comes from fill_sizeDeltaStd, which SetUpPanel records, so the bar changes in width
// alone.
void NextWorldHintPP::SetFillWidth(float width) {
    if (rt_fill) rt_fill->sizeDelta = {width, fill_sizeDeltaStd.y};
}

void NextWorldHintPP::SetScale(engine::RectTransform* r, engine::Vector3 s) {
    if (r) r->GetTransform().localScale = s;
}

// The number of digits picks the suffix, and the first digit after the cut becomes the decimal:
// 999 stays 999, 12345 becomes 12.3k and 2147483647 becomes 2.1B:).
std::string NextWorldHintPP::GetFormattedText(int ppAmount) {
    // Swapped before the digits are counted, since a minus sign would count as one of them.
    if (ppAmount < 0) ppAmount = PrefsCurrencies::planetPoints;
    const std::string s = std::to_string(ppAmount);
    const size_t n = s.size();
    if (n <= 3) return s;
    // Digits are cut, never rounded: 1999 is 1.9k.
    if (n <= 6) return s.substr(0, n - 3) + "." + s[n - 3] + "k";
    if (n <= 9) return s.substr(0, n - 6) + "." + s[n - 6] + "M";
    return s.substr(0, n - 9) + "." + s[n - 9] + "B:)";
}

// The panel and banner may not be built yet, so the tween callbacks test their references at each
// step and read the measured fields when they run, not when they are created.
void NextWorldHintPP::Init() {
    inst = this;
    // At v = 0 the panel stands at posY_hidden and at v = 1 at the position measured in
    // SetUpPanel. OutBack carries it slightly past that point before it settles.
    tween_show = TweenValue(0.33f, [this](float v) {
        if (rt) rt->anchoredPosition = {0.0f, posY_hidden + posY_delta * v};
    }, &Easing::OutBack::inst);
    tween_show.onComplete = [this] { OnShown(); };

    tween_showHeader = TweenValue(0.3f, [this](float v) { SetScale(rt_headerNextWorld.Get(), {v, v, v}); },
                                  &Easing::OutBack::inst);

    tween_hide = TweenValue(0.25f, [this](float v) { SetScale(rt.Get(), {v, v, v}); });
    tween_hide.direction = Tween::Direction::BACKWARD;
    // The state turns OFF here and not in HideDown, so during the shrink GetMedalPos and
    // UpdateText still use the panel's medal.
    tween_hide.onComplete = [this] {
        tween_fillUp.Break();
        tween_medalFX.Break();
        SetPanelActive(false);
        flowChecker.currState = FS::OFF;
    };

    // Start and delta are read at each step, so one tween serves both the filling in ShowUp and
    // the draining in OnPlanetUnlocked, where the delta is negative.
    tween_fillUp = TweenValue(0.454f, [this](float v) { SetFillWidth(fillWidth_start + fillWidth_delta * v); },
                              &Easing::InOutQuad::inst);
    tween_fillUp.SetDelay(fillUpDelay);
    tween_fillUp.onComplete = [this] { OnFilledUp(); };

    // Stretches the medal in height alone, up to 1.35 where the curve reaches 1.
    tween_medalFX = TweenValue(0.4f, [this](float v) { SetScale(rt_medal.Get(), {1.0f, 1.0f + 0.35f * SlotCurve(v), 1.0f}); });

    tween_planetUnlockPrize_showHide = TweenValue(0.4f, [this](float v) { SetScale(rt_planetUnlockPrize.Get(), {v, v, v}); });
    // The same tween grows and shrinks the prize, so the direction is checked: after a forward run
    // the prize has to stay visible.
    tween_planetUnlockPrize_showHide.onComplete = [this] {
        if (tween_planetUnlockPrize_showHide.direction == Tween::Direction::BACKWARD && rt_planetUnlockPrize)
            rt_planetUnlockPrize->GetGameObject().SetActive(false);
    };

    ppAmount_unsync = PrefsCurrencies::planetPoints;
    flowChecker.currState = FS::OFF;
    bannerPart.WhenBuilt([this] {
        if (PlanetComplete* banner = planetComplete.Get()) banner->Init();
    });
    panelPart.WhenBuilt([this] { SetUpPanel(); });
}

// Must measure the resting position before tween_show moves the panel. A panel laid out at y = 40
// gives a delta of 40 - (-300) = 340.
void NextWorldHintPP::SetUpPanel() {
    if (rt) posY_delta = rt->anchoredPosition.y - posY_hidden;
    if (rt_fill) fill_sizeDeltaStd = rt_fill->sizeDelta;
    if (auto* button = rt ? rt->GetGameObject().GetComponent<engine::Button>() : nullptr)
        button->onClick = [this] {
            if (flowChecker.currState == FS::ON) OnClick();
        };
    // Building leaves the panel off, so ShowUp has to switch it on after Ensure, not before.
    SetPanelActive(false);
}

void NextWorldHintPP::SetPanelActive(bool on) {
    if (rt) rt->GetGameObject().SetActive(on);
}

// Returns -1 when no planet is left; both callers use the price only in their branch for an
// existing planet.
int NextWorldHintPP::ApplyPlanet(PlanetScene* planet) {
    planetToUnlock = planet;
    const int price = planet ? planet->costPlanetPointsToUnlock : -1;
    SetActive(go_headerNextWorld, planet != nullptr);
    SetActive(go_ppAmount, planet != nullptr);
    if (txt_has_only) txt_has_only->SetEnabled(planet == nullptr);
    if (txt_price) txt_price->text = std::to_string(price);
    return price;
}

// A call while the panel is on or coming in changes neither planet nor count. A call during the
// hide goes through: it breaks the hide and starts the panel again from below.
void NextWorldHintPP::ShowUp(PlanetScene* planet, bool togglePlanet, int ppBefore) {
    const PlanetsSceneController* map = PlanetsSceneController::inst.Get();
    if (map && map->IsCurrPlanetComplete()) {
        HideDown(false);
        bannerPart.Ensure();
        if (PlanetComplete* banner = planetComplete.Get()) banner->ShowUp();
        return;
    }
    if (PlanetComplete* banner = planetComplete.Get()) banner->HideDown();
    if (flowChecker.currState == FS::ON || flowChecker.currState == FS::FLOW_TO_ON) return;

    panelPart.Ensure();
    flowChecker.currState = FS::FLOW_TO_ON;
    SetPanelActive(true);
    SetActive(go_notification, false);
    if (engine::ParticleSystem* pe = pe_full.Get()) pe->Stop(true);
    // A finished or broken hide leaves the panel scaled down, and tween_show moves it without
    // touching its scale.
    SetScale(rt.Get(), engine::Vector3::One());
    SetScale(rt_headerNextWorld.Get(), engine::Vector3::Zero());
    tween_show.Break();
    tween_hide.Break();
    tween_fillUp.Break();
    tween_medalFX.Break();
    tween_showHeader.Break();

    togglePlanetAfterFillUpFX = togglePlanet;
    const int price = ApplyPlanet(planet);
    const int real = PrefsCurrencies::planetPoints;
    if (ppBefore < 0) ppBefore = real;
    ppAmount_unsync = ppBefore;
    // The bar animates only if the count before differs from the real one; otherwise it stands at
    // its final width from the start.
    useFillUp = ppBefore != real;
    UpdateText(ppBefore, false);

    if (planet) {
        const float p = static_cast<float>(price);
        // With 40 medals before, 55 now and a price of 50, the start is FillWidth(0.8) = -49.2,
        // the end is clamped to -4 and the delta is 45.2. A price of zero or less counts as full,
        // which also avoids the division.
        fillWidth_start = FillWidth(price > 0 ? static_cast<float>(ppBefore) / p : 1.0f);
        if (useFillUp) {
            fillWidth_delta = FillWidth(price > 0 ? static_cast<float>(real) / p : 1.0f) - fillWidth_start;
        } else {
            fillWidth_delta = 0.0f;
            // With nothing to fill, the badge can show at once; otherwise it waits for OnFilledUp.
            SetActive(go_notification, ppBefore >= price);
        }
        if (rt_planetUnlockPrize) {
            // Being active at zero scale is the sign by which OnShown knows that it has to grow
            // the prize.
            rt_planetUnlockPrize->GetGameObject().SetActive(true);
            SetScale(rt_planetUnlockPrize.Get(), engine::Vector3::Zero());
        }
    } else {
        fillWidth_start = FillWidth(1.0f);
        fillWidth_delta = 0.0f;
        if (rt_planetUnlockPrize) rt_planetUnlockPrize->GetGameObject().SetActive(false);
    }
    SetFillWidth(fillWidth_start);
    SetScale(rt_medal.Get(), engine::Vector3::One());
    // UpdateText has just stored the earlier count here. The field returns to the real one for the
    // price checks, while the text keeps the earlier number until UpdateText is called again.
    ppAmount_unsync = real;
    tween_show.Start();
}

void NextWorldHintPP::OnShown() {
    if (useFillUp) {
        // Set on each show, because OnPlanetUnlocked switches the same tween to INIT to skip the
        // delay.
        tween_fillUp.startState = Tween::State::DELAY;
        tween_fillUp.SetDelay(fillUpDelay);
        tween_fillUp.Start();
    } else if (const PlanetScene* planet = planetToUnlock.Get();
               planet && ppAmount_unsync >= planet->costPlanetPointsToUnlock) {
        if (engine::ParticleSystem* pe = pe_full.Get()) pe->Play(true);
    }
    tween_showHeader.Start();
    if (rt_planetUnlockPrize && rt_planetUnlockPrize->GetGameObject().ActiveSelf()) {
        tween_planetUnlockPrize_showHide.direction = Tween::Direction::FORWARD;
        tween_planetUnlockPrize_showHide.easing = &Easing::OutBack::inst;
        tween_planetUnlockPrize_showHide.SetTime(0.4f);
        tween_planetUnlockPrize_showHide.Start();
    }
    flowChecker.currState = FS::ON;
}

// Also runs when the drain from OnPlanetUnlocked ends; it then returns early unless the count has
// reached the new price by that time.
void NextWorldHintPP::OnFilledUp() {
    ppAmount_unsync = PrefsCurrencies::planetPoints;
    const PlanetScene* planet = planetToUnlock.Get();
    if (!planet || ppAmount_unsync < planet->costPlanetPointsToUnlock) return;
    SetActive(go_notification, true);
    // The routine runs on TweenController, so it looks this object up again through inst after its
    // wait.
    if (togglePlanetAfterFillUpFX)
        if (TweenController* host = TweenController::inst.Get()) host->StartRoutine(WaitAndToggleToLockedPlanetCRT());
    if (PlanetsMenu* menu = PlanetsMenu::inst.Get()) menu->OnScreenTapOrSwipe();
    if (engine::ParticleSystem* pe = pe_full.Get()) pe->Play(true);
}

void NextWorldHintPP::HideDown(bool hideAll) {
    if (hideAll)
        if (PlanetComplete* banner = planetComplete.Get()) banner->HideDown();
    if (flowChecker.currState != FS::ON && flowChecker.currState != FS::FLOW_TO_ON) return;
    flowChecker.currState = FS::FLOW_TO_OFF;
    // Otherwise the slide could still finish and OnShown would set the state to ON in the middle
    // of the hide.
    tween_show.Break();
    tween_hide.Start();
}

void NextWorldHintPP::OnPlanetUnlocked(PlanetScene* planet) {
    const PlanetsSceneController* map = PlanetsSceneController::inst.Get();
    if (map && map->IsCurrPlanetComplete()) {
        HideDown(false);
        bannerPart.Ensure();
        if (PlanetComplete* banner = planetComplete.Get()) banner->ShowUp();
        return;
    }
    if (PlanetComplete* banner = planetComplete.Get()) banner->HideDown();
    // The unlock may come while the panel is away: it stands then as it would have.
    panelPart.Ensure();
    SetActive(go_notification, false);
    // Stopped before the fields it reads are given new values.
    tween_fillUp.Break();
    const int price = ApplyPlanet(planet);
    UpdateText(ppAmount_unsync, false);
    fillWidth_start = FillWidth(1.0f);
    if (planet) {
        // With 30 medals and a next price of 120 the bar goes from -4 to FillWidth(0.25) = -173.5,
        // a delta of -169.5.
        if (ppAmount_unsync < price) {
            // The bar drains from full to the next planet's share, without a pause.
            fillWidth_delta = FillWidth(static_cast<float>(ppAmount_unsync) / static_cast<float>(price)) -
                              FillWidth(1.0f);
            tween_fillUp.startState = Tween::State::INIT;
            tween_fillUp.Start();
        } else {
            fillWidth_delta = 0.0f;
            if (engine::ParticleSystem* pe = pe_full.Get()) pe->Play(true);
            SetActive(go_notification, true);
        }
    } else {
        fillWidth_delta = 0.0f;
        // No planet is left, so the prize shrinks away in 0.22 s and the tween's completion
        // switches it off.
        tween_planetUnlockPrize_showHide.direction = Tween::Direction::BACKWARD;
        tween_planetUnlockPrize_showHide.easing = &Easing::InQuad::inst;
        tween_planetUnlockPrize_showHide.SetTime(0.22f);
        tween_planetUnlockPrize_showHide.Start();
    }
    // Puts the bar at full at once, whatever width a broken fill has left.
    SetFillWidth(FillWidth(1.0f));
}

// Writes both count texts, since ApplyPlanet decides which of them is seen.
void NextWorldHintPP::UpdateText(int amountToShow, bool withFX) {
    ppAmount_unsync = amountToShow;
    const std::string text = GetFormattedText(amountToShow);
    if (txt_has) txt_has->text = text;
    if (txt_has_only) txt_has_only->text = text;
    if (!withFX) return;
    if (flowChecker.currState != FS::OFF)
        tween_medalFX.Start();
    else if (PlanetComplete* banner = planetComplete.Get())
        banner->tween_medalFX.Start();
}

// Builds the banner if needed, as its medal has no position before that. A missing medal falls
// back to the panel itself, then to zero.
engine::Vector3 NextWorldHintPP::GetMedalPos() const {
    const engine::RectTransform* medal = rt_medal.Get();
    if (flowChecker.currState == FS::OFF) {
        bannerPart.Ensure();
        if (const PlanetComplete* banner = planetComplete.Get(); banner && banner->rt_medal) medal = banner->rt_medal.Get();
    }
    if (medal) return engine::GetCanvasPoint(*medal);
    return rt ? engine::GetCanvasPoint(*rt) : engine::Vector3::Zero();
}

// A count equal to the price is enough. A planet already on screen is refused, as there is nowhere
// to turn to.
bool NextWorldHintPP::CanShowNextLockedPlanet() const {
    const PlanetScene* planet = planetToUnlock.Get();
    const PlanetsSceneController* map = PlanetsSceneController::inst.Get();
    return planet && (!map || map->currPlanet.Get() != planet) && ppAmount_unsync >= planet->costPlanetPointsToUnlock;
}

engine::Routine NextWorldHintPP::WaitAndToggleToLockedPlanetCRT() {
    co_await engine::WaitSeconds{wait_toggleToLockedPlanet};
    NextWorldHintPP* self = inst.Get();
    // Checked after the wait, because the player may have turned to the planet in the meantime, or
    // the planet to unlock may have changed.
    if (!self || !self->CanShowNextLockedPlanet()) co_return;
    if (PlanetsSceneController* map = PlanetsSceneController::inst.Get()) map->TogglePlanet(self->planetToUnlock.Get());
    if (PlanetsMenu* menu = PlanetsMenu::inst.Get()) menu->OnScreenTapOrSwipe();
}

// The medals are not checked, so a tap also leads to a planet the player cannot unlock yet.
void NextWorldHintPP::OnClick() {
    const PlanetsMenu* menu = PlanetsMenu::inst.Get();
    PlanetsSceneController* map = PlanetsSceneController::inst.Get();
    PlanetScene* planet = planetToUnlock.Get();
    if (!menu || !menu->CanClick() || !planet || !map || map->currPlanet.Get() == planet) return;
    map->TogglePlanet(planet);
    if (PlanetsMenu* m = PlanetsMenu::inst.Get()) m->OnScreenTapOrSwipe();
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
}

}  // namespace game
