/*
 * Fades two overlay strips between colours to show damage. One looping tween drives both, blending
 * from the colour on show to a target. EnableEffect picks the target, time and easing; a strong
 * hit runs two cycles, and OnBetweenCycles retargets the second. disableAtEnd, settled before the
 * last cycle finishes, decides whether completion hides the strips or leaves the tint on.
 */
#include "game/battle/WhiteNoise.h"

#include "engine/scene/GameObject.h"
#include "game/core/Easing.h"
#include "game/ui/GUI_Parent.h"

namespace game {

void WhiteNoise::Awake() {
    inst = this;
    animator = GetGameObject().GetComponent<engine::Animator>();
    if (topTransform) spriteTop = topTransform->GetGameObject().GetComponent<engine::SpriteRenderer>();
    if (bottomTransform)
        spriteBottom = bottomTransform->GetGameObject().GetComponent<engine::SpriteRenderer>();
    // An alpha of 0.9 in colorDmgMax gives a ramp of -0.4, so HealthTint at half health has alpha
    // 0.7.
    colorRampDiff = engine::Color{1.0f, 1.0f, 1.0f, 0.5f} - colorDmgMax;
    tween = TweenValue(
        1.0f, [this](float v) { SetColor(colorFrom + colorDiff * v); }, &Easing::Linear::inst);
    tween.looping = Tween::Looping::REPEAT;
    tween.onRepeat = [this] { OnBetweenCycles(); };
    tween.onComplete = [this] {
        if (disableAtEnd) Disable();
    };
    // Comes after the component lookups, which it needs to hide anything.
    Disable();
}

void WhiteNoise::Start() {
    if (!GUI_Parent::inst) return;
    const engine::Vector2 canvas = GUI_Parent::canvasSize();
    if (topTransform) topTransform->localScale = {2.0f * canvas.x, canvas.y * topHeightPercent, 0.0f};
    if (bottomTransform)
        bottomTransform->localScale = {2.0f * canvas.x, canvas.y * bottomHeightPercent, 0.0f};
}

void WhiteNoise::EnableEffect(bool strong, float playerHp) {
    if (animator) animator->SetEnabled(true);
    if (spriteTop) spriteTop->SetEnabled(true);
    if (spriteBottom) spriteBottom->SetEnabled(true);
    // Kept for OnBetweenCycles, which picks the settle colour once the flash is over.
    plrHp = playerHp;
    if (strong) {
        tween.timesRepeat = 2;
        tween.SetTime(flashTime);
        tween.easing = &Easing::OutQuad::inst;
        disableAtEnd = false;  // decided between the cycles
        FadeTo(colorDmgMax);
    } else {
        tween.timesRepeat = 1;
        tween.SetTime(softTime);
        tween.easing = &Easing::InOutQuad::inst;
        disableAtEnd = playerHp == 1.0f;
        FadeTo(disableAtEnd ? colorClr : HealthTint(playerHp));
    }
    tween.Start();
}

void WhiteNoise::OnBetweenCycles() {
    tween.SetTime(settleTime);
    tween.easing = &Easing::InCubic::inst;
    // HealthTint(0) would be the strongest tint, so zero health takes the cleared colour instead.
    disableAtEnd = plrHp == 0.0f;
    FadeTo(disableAtEnd ? colorClr : HealthTint(plrHp));
}

void WhiteNoise::FadeTo(engine::Color target) {
    // Starting from the colour on show keeps a hit during a running fade from making the strips
    // jump.
    colorFrom = spriteTop ? spriteTop->color : colorClr;
    colorDiff = target - colorFrom;
}

void WhiteNoise::SetColor(engine::Color c) {
    if (spriteTop) spriteTop->color = c;
    if (spriteBottom) spriteBottom->color = c;
}

void WhiteNoise::Disable() {
    SetColor(colorClr);
    if (spriteTop) spriteTop->SetEnabled(false);
    if (spriteBottom) spriteBottom->SetEnabled(false);
    if (animator) animator->SetEnabled(false);
}

}  // namespace game
