/*
 * Detaches a missile for flight, and hides it for reuse once its effects have had time to finish.
 */
#include "game/monsters/bosses/BossMissile.h"

#include "engine/scene/GameObject.h"

namespace game {

void BossMissile::Shot(float /*flyDuration*/) {
    GetTransform().SetParent(nullptr, true);
}

engine::Routine BossMissile::RemoveAfter(float seconds) {
    // Set before the wait, so spent() is already true while the missile is still active.
    spent_ = true;
    co_await engine::WaitSeconds{seconds};
    GetGameObject().SetActive(false);
}

}  // namespace game
