#pragma once
// The city: its props change when the special monster fights here, so the arena makes room
// for it.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/battle/Background.h"

namespace game {

class BackgroundCity : public Background {
public:
    void Prepare(bool setSkyboxParamsImmediately) override;

    engine::Ref<engine::GameObject> propsNormal;
    engine::Ref<engine::GameObject> propsRidodev;
};

}  // namespace game
