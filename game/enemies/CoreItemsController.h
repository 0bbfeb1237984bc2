#pragma once
// The cores that broken body parts drop in a fight. So far only the reset of the count.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace game {

class CoreItemsController : public engine::Behaviour {
public:
    void Awake() override;

    // Resets the count of cores collected in the coming fight.
    void Preapre();
    // A broken body part asks for a core drop at its position.
    void TryCollectCore(engine::Vector3 pos, float chanceMultiplier, bool isCoreBoosted);

    static inline engine::Ref<CoreItemsController> inst;
    int coresCollected = 0;
    int prepares = 0;
    int coreDropsAsked = 0;
};

}  // namespace game
