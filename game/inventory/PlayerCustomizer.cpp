#include "game/inventory/PlayerCustomizer.h"

#include "engine/scene/GameObject.h"

namespace game {

void PlayerCustomizer::Init() {
    inst = this;
    GetGameObject().SetActive(false);
}

}  // namespace game
