/*
 * Keeps the damage, the reload and the mounting pose that concrete weapons share. Init records the
 * authored scale and builds the reload tween, SetDamageReload sets the current damage and reload
 * time, and Fire clears readyToStrike until the tween completes. Init must run before
 * SetDamageReload, because it replaces the whole tween and timeMin with it.
 */
#include "game/enemies/EnemyWeaponAbstract.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/Enemy.h"

namespace game {

void EnemyWeaponAbstract::Init(Enemy* owner) {
    enemy = owner;
    scaleStd = GetTransform().localScale;
    tweenReload = TweenValue(1.0f, nullptr);
    tweenReload.onComplete = [this] { readyToStrike = true; };
}

void EnemyWeaponAbstract::ParentTo(engine::Transform* parent) {
    engine::Transform& t = GetTransform();
    t.SetParent(parent, false);
    t.localPosition = posStd;
    t.SetLocalEulerAngles(rotStd);
    // scaleStd is taken in Init; parenting before that would apply the default scale of 1.
    t.localScale = scaleStd;
}

void EnemyWeaponAbstract::SetDamageReload(float damageMultiplier, float reloadTimePercent) {
    damageCurr = damage * damageMultiplier;
    // The range may also run downward: from 4 to 2, a percent of 0.25 gives 3.5, and anything
    // above 1 stays at 2.
    tweenReload.timeMin =
        reloadTimeFrom + std::clamp(reloadTimePercent, 0.0f, 1.0f) * (reloadTimeTo - reloadTimeFrom);
}

void EnemyWeaponAbstract::Enable(bool handRight) {
    GetGameObject().SetActive(true);
    armedToHandRight = handRight;
    readyToStrike = true;
}

void EnemyWeaponAbstract::Disable() {
    GetGameObject().SetActive(false);
}

void EnemyWeaponAbstract::Fire() {
    readyToStrike = false;
    tweenReload.Start();
}

void EnemyWeaponAbstract::InflictDamageToPlayer() {
    // A damageCurr of 40 with the default minDamagePercent passes 40 and 20. The owner is told of
    // the attack even when there is no player.
    if (PlayerController* player = PlayerController::inst.Get())
        player->DealDamage(damageCurr, damageCurr * minDamagePercent, damageType);
    if (Enemy* owner = enemy.Get()) owner->OnAttackPerformed();
}

}  // namespace game
