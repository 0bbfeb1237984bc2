#pragma once
// The burst over an item card or an outfit cell when it is unlocked: a lock that wobbles and
// fades, with particles and the many-coins sound. One instance, moved under its target.
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TweenValue.h"

namespace game {

class _UnlockEffect : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    // From the inventory's start-up.
    void Init();
    void Fire(engine::Transform* t);

    static inline engine::Ref<_UnlockEffect> inst;

    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::Image> lock_img;
    engine::Ref<engine::RectTransform> lock_rt;
    engine::Color lockColor = engine::Color::White();
    float lockMaxDeclin = 12.0f;
    float lockEffectTime = 0.6f;
    engine::AnimationCurve curve_alpha;
    float scale = 20.0f;
    float lockScaleStd = 1.0f;
    TweenValue lockEffect;
};

}  // namespace game
