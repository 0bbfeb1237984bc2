#pragma once
// The cores that broken body parts drop in a fight. So far only the reset of the count.
#include "engine/scene/Behaviour.h"

namespace game {

class CoreItemsController : public engine::Behaviour {
public:
    void Awake() override;

    // Resets the count of cores collected in the coming fight.
    void Preapre();

    static inline engine::Ref<CoreItemsController> inst;
    int coresCollected = 0;
    int prepares = 0;
};

}  // namespace game
