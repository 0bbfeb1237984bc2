#include "game/battle/MainCamera.h"

namespace game {

void MainCamera::Init() {
    inst = this;
    inited = true;
}

void MainCamera::Prepare() {
    pose = Pose::PREPARE;
}

void MainCamera::GoFirstPerson() {
    pose = Pose::FIRST_PERSON;
}

void MainCamera::GoUpgradePos(const TransformValues& tv) {
    pose = Pose::UPGRADE;
    upgradePos = tv;
}

void MainCamera::GoWinPos(float time) {
    pose = Pose::WIN;
    moveTime = time;
}

void MainCamera::EnableShaking(float force, bool /*easingNormal*/, float /*shakingTime*/) {
    lastShakeForce = force;
}

}  // namespace game
