#include "game/battle/StunnedEffect.h"

#include "engine/scene/GameObject.h"

namespace game {

void StunnedEffect::Awake() {
    inst = this;
    StarsEffect::Awake();
}

void StunnedEffect::Play(engine::Transform* target, engine::Vector3 offset) {
    StartStars(target, offset);
    active = true;
    if (!GetGameObject().ActiveInHierarchy()) return;
    // A new stun follows for its own full time.
    StopAllRoutines();
    StartRoutine(EndFollowing());
}

engine::Routine StunnedEffect::EndFollowing() {
    co_await engine::WaitSeconds{followTime};
    active = false;
}

}  // namespace game
