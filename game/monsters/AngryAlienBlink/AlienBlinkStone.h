#pragma once
// One of the stones that circle the blink alien on its two rings. It rises to its rest point a
// while after the fight is prepared, hovers and spins; in a volley it is thrown halfway toward
// the player's target point, hurts there and flies back to its place on the turning ring. Its
// body part falling (or the knock-out) loses it: it stops where it is, no longer hovers, spins,
// flies or hurts, and the alien counts it lost once.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenValue.h"
#include "game/monsters/MonsterSpin.h"

namespace game {

class AlienBlinkStone : public engine::Behaviour {
public:
    void Update() override;

    void Init();
    void Prepare();
    void Float();
    void CheckBeginRotate();
    void Shoot(float delay);
    void OnShootPrepare();
    void OnShoot();
    void OnTossed();
    void Disable();

    engine::Ref<engine::Transform> transform;
    bool active = false;
    engine::Vector3 posStd;
    engine::Vector3 posFrom, posDiff;
    // 0 hover or rise (local), 1 throw (world), 2 return (world).
    uint8_t tweenMoveMode = 0;
    TweenValue tweenMove;
    TweenValue tweenRotSpeed;
    bool rotating = false;
    engine::Vector3 rotSpeed, rotSpeedMax;
    float rotSpeedMultiplier = 1.0f;
    MonsterSpin spin;

private:
    void MoveStep(float v);
    void OnMoveDelayEnd();
    void OnMoveEnd();
    void Run(uint8_t mode, float time, const Easing* easing, float delay);
};

}  // namespace game
