#pragma once
// Dizzy stars over a knocked-out enemy; they appear a moment after the blow lands.
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/battle/StarsEffect.h"

namespace game {

class KnockedOutEffect : public StarsEffect {
public:
    void Awake() override;

    void Play(engine::Transform* targetTransform, engine::Vector3 targetOffset);

    static inline engine::Ref<KnockedOutEffect> inst;
    static constexpr float startDelay = 0.45f;

private:
    engine::Routine PlayAfterDelay(engine::Ref<engine::Transform> target, engine::Vector3 offset);
};

}  // namespace game
