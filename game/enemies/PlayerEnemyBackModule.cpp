/*
 * Switches the attachment's whole game object on or off; an entry flagged emptyModule ignores both
 * calls.
 */
#include "game/enemies/PlayerEnemyBackModule.h"

#include "engine/scene/GameObject.h"

namespace game {

void PlayerEnemyBackModule::Activate() {
    if (!emptyModule) GetGameObject().SetActive(true);
}

void PlayerEnemyBackModule::Deactivate() {
    if (!emptyModule) GetGameObject().SetActive(false);
}

}  // namespace game
