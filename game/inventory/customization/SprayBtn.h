#pragma once
// The inventory's button that opens the outfit menu; its badge tells of unseen outfits.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
}

namespace game {

class SprayBtn : public engine::Behaviour {
public:
    void OnDestroy() override;

    void Init();
    void CheckNotification();
    void DeactNotification();
    void OnClick();

    static inline engine::Ref<SprayBtn> inst;
    engine::Ref<engine::GameObject> go_notification;
    engine::Ref<engine::Button> button;
};

}  // namespace game
