#include "game/monsters/bosses/BossMissile.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {

void BossMissile::Shot(float /*flyDuration*/) {
    GetTransform().SetParent(nullptr, true);
}

engine::Routine BossMissile::DestroyAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    engine::Destroy(&GetGameObject());
}

}  // namespace game
