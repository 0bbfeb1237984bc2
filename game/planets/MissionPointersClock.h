#pragma once
// Places the pointers of an ordinary pack round the planet like the hands of a clock: a centre
// turned about its local z axis, and a hand on the centre's y axis whose world position is the
// answer. Each pack draws its own start angle, direction and small offsets.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

class MissionPointersClock : public engine::Behaviour {
public:
    // Finds the centre (first child) and the hand (its first child); the hand's local y is the
    // clock's radius.
    void Init();
    void Prepare(int missionsAmount);
    // World position of mission iterationID of the prepared pack; the origin without a hand.
    engine::Vector3 GetPosition(int iterationID);

    engine::Ref<engine::Transform> trans_center;
    engine::Ref<engine::Transform> trans_hand;
    float posY_std = 0.0f;
    float angleStep = 180.0f;
    float anglesMaxOffset = 40.0f;
    float yMaxOffset_out = 2.7f;
    float yMaxOffset_in = -2.5f;
    float startRotationZ = 0.0f;
    int missionsAmountToPrepare = 0;
};

}  // namespace game
