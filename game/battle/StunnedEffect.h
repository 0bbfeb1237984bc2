#pragma once
// Stars over a stunned enemy: they start at once and follow it for a few seconds; the
// particles then run out as authored.
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/battle/StarsEffect.h"

namespace game {

class StunnedEffect : public StarsEffect {
public:
    void Awake() override;

    void Play(engine::Transform* targetTransform, engine::Vector3 targetOffset);

    static inline engine::Ref<StunnedEffect> inst;
    static constexpr float followTime = 5.0f;

private:
    engine::Routine EndFollowing();
};

}  // namespace game
