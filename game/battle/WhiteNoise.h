#pragma once
// The damage static over the screen: two strips that flash at a hit and settle to a tint that
// follows the player's health, from colorDmgMax with no health left to (1, 1, 1, 0.5) at full
// health. It stays on after hits until the level completes or the player is knocked out.
#include "engine/animation/Animator.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenValue.h"

namespace game {

class WhiteNoise : public engine::Behaviour {
public:
    void Awake() override;
    // Sizes the strips to the interface canvas.
    void Start() override;

    // strong: a flash to colorDmgMax, then a slow settle; otherwise one short fade. playerHp
    // is the health fraction after the hit; exactly 1 clears the static, 0 after a strong
    // flash clears it too.
    void EnableEffect(bool strong, float playerHp);
    // Strips cleared and hidden, animation off.
    void Disable();

    static inline engine::Ref<WhiteNoise> inst;
    engine::Ref<engine::Transform> topTransform;  // the strips' rects
    engine::Ref<engine::Transform> bottomTransform;
    float topHeightPercent = 0.5f;  // of the canvas height
    float bottomHeightPercent = 0.4f;
    engine::Color colorDmgMax;  // authored: the strongest static
    engine::Color colorClr;     // authored: the cleared static
    engine::Color colorRampDiff;
    float plrHp = 1.0f;
    engine::Ref<engine::SpriteRenderer> spriteTop;
    engine::Ref<engine::SpriteRenderer> spriteBottom;
    engine::Color colorFrom;
    engine::Color colorDiff;
    TweenValue tween;
    engine::Ref<engine::Animator> animator;

    static constexpr float flashTime = 0.15f;
    static constexpr float settleTime = 2.0f;
    static constexpr float softTime = 0.3f;

private:
    engine::Color HealthTint(float hp) const { return colorDmgMax + colorRampDiff * hp; }
    void FadeTo(engine::Color target);
    void SetColor(engine::Color c);
    void OnBetweenCycles();

    bool disableAtEnd = false;
};

}  // namespace game
