#pragma once
// A small floating text with particles: "+1" over an unlocked outfit, "+n" over the item
// screen's level after an upgrade. One instance, moved under whatever it decorates.
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace game {

class _Plus1effect : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    // From the inventory's start-up.
    void Init();
    void Fire_Plus1(engine::Transform* t);
    void Fire_Custom(engine::Transform* t, engine::Color color, bool withSound, float time, float scale,
                     float offsetX, float offsetY, const std::string& customStr);

    // The floating text's alpha at a share of its run; other rising texts reuse the curve.
    static float AlphaAt(float v);

    static inline engine::Ref<_Plus1effect> inst;

    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::RectTransform> txt_rt;
    engine::Color txtColor = engine::Color::White();
    float posX = 0.0f;
    float effectTime = 0.6f;
    float startY = -1.7f;
    float deltaY = 4.0f;
    float scale = 21.0f;
    engine::AnimationCurve curve_alpha;
    engine::AudioClipRef sound;
    TweenValue tweenTxtEffect;

private:
    void Fire(engine::Transform* t, float x, float y, float s, const std::string& text, engine::Color color,
              float time, bool withSound);
};

}  // namespace game
