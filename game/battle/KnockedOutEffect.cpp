/*
 * Delays the stars with a routine, so that Play returns at once and the effect begins 0.45 seconds
 * later.
 */
#include "game/battle/KnockedOutEffect.h"

#include "engine/scene/GameObject.h"

namespace game {

void KnockedOutEffect::Awake() {
    inst = this;
    StarsEffect::Awake();
}

void KnockedOutEffect::Play(engine::Transform* target, engine::Vector3 offset) {
    if (!GetGameObject().ActiveInHierarchy()) return;
    // Drops a start that is still waiting, so quick calls end in one start, for the latest target.
    StopAllRoutines();
    StartRoutine(PlayAfterDelay(target, offset));
}

engine::Routine KnockedOutEffect::PlayAfterDelay(engine::Ref<engine::Transform> target,
                                                 engine::Vector3 offset) {
    co_await engine::WaitSeconds{startDelay};
    StartStars(target.Get(), offset);
    active = true;
}

}  // namespace game
