/*
 * Runs a badge through three tweens and a timed roll of its number. Init builds the tweens and has
 * to come first. ShowUp and HideDown then share tween_showHide, each putting in its own step
 * function and direction, and the completion callback tells the two ends apart by that direction.
 * isActive is set by ShowUp and stays true through the slide-out, until that ends or Deact clears
 * it. A changed total starts a countdown that Update works off until the true number stands.
 */
#include "game/battle/equipment/TotalDMG.h"

#include <cstdint>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/lootboxes/GridLootCollector.h"

namespace game {

namespace {
// A number with as many digits as `shown`.
int RandomWithDigitsOf(int shown) {
    // From 1000000000 up the loop below would push hi past the int limit, so large totals draw
    // from one fixed range.
    if (shown >= 100000000) return engine::Random::Range(100000000, 2147483647);
    // For 347 the bounds move from 0..10 to 10..100 to 100..1000. Zero and negative totals stay at
    // 0..10.
    int lo = 0;
    int hi = 10;
    while (shown >= hi) {
        lo = hi;
        hi *= 10;
    }
    return engine::Random::Range(lo, hi);
}
}  // namespace

void TotalDMG::Init() {
    if (!img) img = GetComponent<engine::Image>();
    if (img) colorStd = img->color;
    // The wrapper must be at its hidden place here: an x of -300 gives deltaX 300, so a full slide
    // ends at x 0.
    fromX = rt_innerWrapper ? rt_innerWrapper->anchoredPosition.x : 0.0f;
    deltaX = -fromX;

    tween_showHide = TweenValue(0.25f, [this](float v) { ShowStep(v); });
    tween_showHide.onComplete = [this] {
        if (tween_showHide.direction == Tween::Direction::BACKWARD) {
            isActive = false;
            GetGameObject().SetActive(false);
        } else {
            tween_swordFX.Start();
        }
    };
    tween_swordFX = TweenValue(1.2f, [this](float v) {
        const float s = 1.0f + 0.15f * curve_easedIn_easedOut.Evaluate(v);
        if (rt_sword) rt_sword->GetTransform().localScale = {s, s, s};
    });
    tween_swordFX.looping = Tween::Looping::REPEAT;
    tween_swordFX.SetDelay(0.9f);
    tween_txtQuantFX = TweenValue(0.33f, [this](float v) {
        const EquipSlotsController* slots = EquipSlotsController::inst.Get();
        const float c = slots ? slots->curve_slotApplyItem.Evaluate(v) : 0.0f;
        if (rt_txtQuant) rt_txtQuant->GetTransform().localScale = {1.0f + 0.35f * c, 1.0f, 1.0f};
    });
    GetGameObject().SetActive(false);
}

// Starts from colorStd each time, not from the image's present colour, so repeated steps do not
// compound the fade.
void TotalDMG::SetBadgeAlpha(float v) {
    if (img) img->color = Tween::GetColorWithAlphaMultiplied(colorStd, v);
}

void TotalDMG::ShowStep(float v) {
    SetBadgeAlpha(v);
    // The loot reveal's overshooting curve; a plain out-back where the reveal is absent.
    const GridLootCollector* grid = GridLootCollector::inst.Get();
    const float eased = grid ? grid->curve_outBack.Evaluate(v) : Easing::OutBack::inst.Evaluate(v);
    if (rt_innerWrapper) rt_innerWrapper->anchoredPosition = {fromX + deltaX * eased, 0.0f};
}

// Made to be played backward: v 1 is the shown place and v 0 the hidden one. With fromX -300, v
// 0.5 gives -300 + 300 * 0.25 = -225.
void TotalDMG::HideStep(float v) {
    SetBadgeAlpha(v);
    if (rt_innerWrapper)
        rt_innerWrapper->anchoredPosition = {fromX + deltaX * Easing::InQuad::inst.Evaluate(v), 0.0f};
}

// Ignored during a slide-out too, as isActive is still true then.
void TotalDMG::ShowUp(int totalVisualDamage, float delay) {
    if (isActive) return;
    isActive = true;
    GetGameObject().SetActive(true);
    totalVisualDMG = totalVisualDamage;
    UpdateTxt(false, false);
    updateTxtCyclesLeft = -1;
    if (rt_txtQuant) rt_txtQuant->GetTransform().localScale = engine::Vector3::One();
    if (rt_sword) rt_sword->GetTransform().localScale = engine::Vector3::One();
    // Sets the starting pose at once, since the tween may first wait out its delay.
    ShowStep(0.0f);
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(0.25f);
    tween_showHide.onUpdate = [this](float v) { ShowStep(v); };
    tween_showHide.Start(delay);
}

void TotalDMG::HideDown() {
    if (!isActive) return;
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.SetTime(0.15f);
    tween_showHide.onUpdate = [this](float v) { HideStep(v); };
    tween_showHide.Start();
}

void TotalDMG::Deact() {
    if (!isActive) return;
    isActive = false;
    tween_swordFX.Break();
    tween_txtQuantFX.Break();
    GetGameObject().SetActive(false);
}

void TotalDMG::SetTotalVisualDamage(float totalVisualDamage) {
    if (!isActive) return;
    const int n = engine::Mathf::RoundToInt(totalVisualDamage);
    if (n == totalVisualDMG) return;
    // Must be compared before totalVisualDMG is overwritten below.
    const bool better = n > totalVisualDMG;
    if (txt_quant) txt_quant->color = better ? color_better : color_worse;
    blipPitch = better ? blipPitch_better : blipPitch_worse;
    totalVisualDMG = n;
    UpdateTxt(true, true);
    tween_txtQuantFX.Start();
    // One random number is already up; Update shows eight more for counts 8 to 1 and the real
    // total at 0.
    updateTxtCyclesLeft = UPDATE_TXT_CYCLED;
    updateTxtCycleTimeCapacitor = 0.0f;
}

void TotalDMG::Update() {
    if (!isActive || updateTxtCyclesLeft <= 0) return;
    updateTxtCycleTimeCapacitor += engine::Time::DeltaTime();
    if (updateTxtCycleTimeCapacitor < UPDATE_TXT_CYCLE_TIME) return;
    --updateTxtCyclesLeft;
    // Time beyond the cycle is dropped, so slow frames lengthen the roll instead of skipping
    // numbers.
    updateTxtCycleTimeCapacitor = 0.0f;
    UpdateTxt(updateTxtCyclesLeft > 0, true);
}

void TotalDMG::UpdateTxt(bool randTxt, bool withSFX) {
    if (txt_quant) {
        const int shown = randTxt ? RandomWithDigitsOf(totalVisualDMG) : totalVisualDMG;
        // The rise or fall colour lasts only while random numbers show.
        if (!randTxt) txt_quant->color = engine::Color::White();
        txt_quant->text = std::to_string(shown) + " " + unitLabel;
    }
    if (withSFX && SoundPlayer::inst) SoundPlayer::inst->PlaySoundFX(blip, blipVolume, uint8_t{1}, blipPitch);
}

}  // namespace game
