#pragma once
// The full-screen flash of a skip-it ticket paying for a rewarded video: the image fades in,
// the particles burst, the image fades out, and only then is the reward paid and the ticket
// spent, both in one save batch. It plays on unscaled time, so a slowed or frozen fight does
// not hold the reward back. A second ticket asked for while one plays is refused.
#include <functional>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

class SkipitFX : public engine::Behaviour {
public:
    void Awake() override;

    // False when an effect already plays; onComplete then never runs.
    bool Fire(std::function<void()> onComplete);
    static bool IsActive() { return inst && inst->playing; }

    static inline engine::Ref<SkipitFX> inst;
    engine::Ref<engine::Image> img_bg;
    engine::Color color_stdBg;
    TweenValue tween_modulateBgAlpha;
    float time_in = 0.15f;
    float time_out = 1.1f;
    engine::Ref<engine::ParticleSystem> particles;
    std::function<void()> onComplete;

private:
    void OnTweenComplete();

    bool playing = false;
};

}  // namespace game
