/*
 * Animates the announcement banner with four tweens that Init builds and Play starts. Init must
 * run while the layout is at rest, because the sizes, colours and positions it reads are the base
 * the tweens work from. The text strip and the boss borders each use one tween twice: the first
 * completion turns it backward and restarts it after a hold, and the second switches the objects
 * off. Play therefore sets the direction forward again before each start.
 */
#include "game/planets/NewEnemyFX.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/MainCamera.h"
#include "game/battle/WhiteScreenLightning.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/VibrationUnit.h"
#include "game/planets/EnemyWeaken_main.h"

namespace game {

namespace {

// The weaken button's show curve, read past 1 for the boss text's pulse.
float ShowCurve(float v) {
    const EnemyWeaken_main* weaken = EnemyWeaken_main::inst.Get();
    return weaken ? weaken->curve_outBack_showHide.Evaluate(v) : Easing::OutBack::inst.Evaluate(v);
}

void SetActive(const engine::Ref<engine::RectTransform>& r, bool on) {
    if (r) r->GetGameObject().SetActive(on);
}

void SetAnchoredX(const engine::Ref<engine::RectTransform>& r, float x) {
    if (r) r->anchoredPosition = {x, 0.0f};
}

void PlaySound(const engine::AudioClipRef& clip, float volume) {
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlaySoundFX(clip, volume, uint8_t{0}, 1.0f);
}

}  // namespace

void NewEnemyFX::SetBordersActive(bool on) {
    SetActive(rt_bossBorder_top, on);
    SetActive(rt_bossBorder_bottom, on);
}

void NewEnemyFX::SetStripActive(bool on) {
    SetActive(rt_txtParent, on);
}

void NewEnemyFX::Init() {
    if (rt_txtParent) txtParentSizeStd = rt_txtParent->sizeDelta;
    if (text_newEnemy) textColrStd = text_newEnemy->color;
    if (rt_bgRay && !img_bgRay) img_bgRay = rt_bgRay->GetGameObject().GetComponent<engine::Image>();
    if (img_bgRay) color_bgRay = img_bgRay->color;
    if (rt_bgRay) rayStartX = rt_bgRay->anchoredPosition.x;
    // Minus twice the start makes the ray end at the mirrored position: from -600 the delta is
    // 1200 and the sweep ends at 600. The border lines below use the same rule, each with its own
    // start.
    rayDeltaX = -2.0f * rayStartX;
    if (text_bossAlert) rt_bossAlert = text_bossAlert->GetGameObject().GetComponent<engine::RectTransform>();
    if (rt_bossBorder_top) bossBorderSize = rt_bossBorder_top->sizeDelta;
    if (rt_bossBorder_top_lines) bossBorderLines_top_startX = rt_bossBorder_top_lines->anchoredPosition.x;
    bossBorderLines_top_deltaX = -2.0f * bossBorderLines_top_startX;
    if (rt_bossBorder_bottom_lines) bossBorderLines_bottom_startX = rt_bossBorder_bottom_lines->anchoredPosition.x;
    bossBorderLines_bottom_deltaX = -2.0f * bossBorderLines_bottom_startX;

    // Only the width is scaled, while the alpha of the text follows the same value. text_curr is
    // whichever text Play has chosen.
    tween_showHideTxt = TweenValue(0.3f, [this](float v) {
        if (rt_txtParent) rt_txtParent->sizeDelta = {txtParentSizeStd.x * v, txtParentSizeStd.y};
        if (text_curr) text_curr->color = Tween::GetColorWithAlphaMultiplied(textColrStd, v);
    }, &Easing::InOutQuad::inst);
    tween_showHideTxt.onComplete = [this] {
        if (tween_showHideTxt.direction == Tween::Direction::BACKWARD) {
            SetStripActive(false);
            return;
        }
        // Opening is done: hold for timeTxtStay, then close in 0.2 seconds. For an ordinary enemy
        // that is 0.3 + 1.19 + 0.2, about the 1.7 seconds of duration_enemy.
        tween_showHideTxt.direction = Tween::Direction::BACKWARD;
        tween_showHideTxt.SetTime(0.2f);
        tween_showHideTxt.Start(timeTxtStay);
    };

    tween_rayTxtFX = TweenValue(rayTxtTime, [this](float v) {
        if (rt_bgRay) rt_bgRay->anchoredPosition = {rayStartX + rayDeltaX * v, 0.0f};
        if (img_bgRay) img_bgRay->color = Tween::GetColorWithAlphaMultiplied(color_bgRay, ShowCurve(v));
        if (rt_bossAlert) {
            // Multiplying by 3 runs through the curve's input from 0 to 3 in one sweep. A curve
            // value of 1 gives a scale of 1.25.
            const float s = 1.0f + 0.25f * ShowCurve(3.0f * v);
            rt_bossAlert->GetTransform().localScale = {s, s, s};
        }
    });
    // The ray is switched on only after the delay, so it doesn't sit at its start position while
    // waiting.
    tween_rayTxtFX.onStartDelayComplete = [this] { SetActive(rt_bgRay, true); };
    tween_rayTxtFX.onComplete = [this] { SetActive(rt_bgRay, false); };

    tween_showHideBossBorders = TweenValue(0.25f, [this](float v) {
        if (rt_bossBorder_top) rt_bossBorder_top->GetTransform().localScale = {1.0f, v, 1.0f};
        if (rt_bossBorder_bottom) rt_bossBorder_bottom->GetTransform().localScale = {1.0f, v, 1.0f};
    }, &Easing::InOutQuad::inst);
    tween_showHideBossBorders.onComplete = [this] {
        if (tween_showHideBossBorders.direction == Tween::Direction::BACKWARD) {
            SetBordersActive(false);
            return;
        }
        // With the 2.3 second default the bars hold for 1.61 and close after 0.25 + 1.61 + 0.25 =
        // 2.11 seconds, together with the text strip's 0.3 + 1.61 + 0.2. Changing one set of times
        // alone would separate them.
        tween_showHideBossBorders.direction = Tween::Direction::BACKWARD;
        tween_showHideBossBorders.Start(duration_boss * 0.7f);
    };

    // Four seconds outlasts the default 2.11 seconds of the bars, so the lines are still sliding
    // when the bars close.
    tween_moveBossBorderLines = TweenValue(4.0f, [this](float v) {
        SetAnchoredX(rt_bossBorder_top_lines, bossBorderLines_top_startX + bossBorderLines_top_deltaX * v);
        SetAnchoredX(rt_bossBorder_bottom_lines, bossBorderLines_bottom_startX + bossBorderLines_bottom_deltaX * v);
    });

    SetBordersActive(false);
    SetStripActive(false);
    SetActive(rt_bgRay, false);
}

void NewEnemyFX::Play(bool isBoss) {
    SetStripActive(true);
    if (isBoss) {
        if (engine::ParticleSystem* pe = pe_triangleBoss.Get()) pe->Play(true);
        PlaySound(sound_bossAlert, 1.0f);
        VibrationUnit::Vibrate(50);
        if (WhiteScreenLightning* flash = WhiteScreenLightning::inst.Get()) flash->PlayEffect(duration_boss * 0.73f);
        if (MainCamera* camera = MainCamera::inst.Get())
            camera->EnableNoise(0.8f, duration_boss * 0.5f, duration_boss * 0.5f, 0.0f, 15.0f);
        if (rt_txtPosWrapper) rt_txtPosWrapper->anchoredPosition = {0.0f, posY_boss};
        timeTxtStay = duration_boss * 0.7f;
        SetBordersActive(true);
        // The previous run ended backward; without this the bars would start by closing.
        tween_showHideBossBorders.direction = Tween::Direction::FORWARD;
        tween_showHideBossBorders.Start();
        tween_moveBossBorderLines.Start();
    } else {
        if (engine::ParticleSystem* pe = pe_triangleEnemy.Get()) pe->Play(true);
        PlaySound(sound_enemyDetected, 0.44f);
        if (rt_txtPosWrapper) rt_txtPosWrapper->anchoredPosition = {0.0f, posY_enemy};
        timeTxtStay = duration_enemy * 0.7f;
        // Removes bars left open by a boss alert that this banner interrupts.
        SetBordersActive(false);
    }
    if (text_newEnemy) text_newEnemy->SetEnabled(!isBoss);
    if (text_bossAlert) text_bossAlert->SetEnabled(isBoss);
    // The fade acts on text_curr, so it must be the text just enabled, and must be set before the
    // strip's tween starts.
    text_curr = isBoss ? text_bossAlert : text_newEnemy;
    tween_rayTxtFX.Start(rayTxtDelay);
    tween_showHideTxt.direction = Tween::Direction::FORWARD;
    // The closing phase left 0.2 seconds on this tween.
    tween_showHideTxt.SetTime(0.3f);
    tween_showHideTxt.Start();
}

}  // namespace game
