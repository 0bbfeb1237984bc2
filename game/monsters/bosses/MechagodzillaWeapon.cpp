/*
 * Fires a single reusable bullet and moves it with a tween. Shot puts the bullet at the shot point
 * and starts tweenShot; the tween's start callback stores posFrom, FlightStep moves the bullet,
 * and the completion callback deals the damage and explodes it. The callbacks share _currentBullet
 * and posFrom, so both must be in place before the flight begins.
 */
#include "game/monsters/bosses/MechagodzillaWeapon.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/battle/MainCamera.h"
#include "game/core/Easing.h"
#include "game/monsters/bosses/Bullet.h"
#include "game/monsters/bosses/EnemyBossAbstract.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"MechagodzillaWeapon", engine::Prefabs::AddAs<MechagodzillaWeapon>};

// Where enemy shots aim when the camera has no projectile target.
constexpr engine::Vector3 kPlayerTarget{0.0f, 2.75f, 0.0f};

engine::Vector3 ProjectileTarget() {
    const MainCamera* camera = MainCamera::inst.Get();
    if (camera && camera->projectileTarget) return camera->projectileTarget->Position();
    return kPlayerTarget;
}
}  // namespace

const EnemyBossWeaponAbstract::Effects* MechagodzillaWeapon::EffectsOf(EnemyBossAttackType attackType) const {
    // Fire breath has an effect set of its own in this class; other kinds are looked up by the
    // base.
    if (attackType == EnemyBossAttackType::FireBreath) return &_fireBreatheWeapoEffects;
    return EnemyBossWeaponAbstract::EffectsOf(attackType);
}

void MechagodzillaWeapon::FlightStep(float v) {
    Bullet* bullet = _currentBullet.Get();
    if (!bullet) return;
    v = std::clamp(v, 0.0f, 1.0f);
    const engine::Vector3 target = ProjectileTarget();
    engine::Transform& t = bullet->GetTransform();
    // Worked out from the fixed start and the target's present position, so a moving target bends
    // the path and v = 1 lands exactly on it. From (0, 10, 20) to (0, 2.75, 0), v = 0.25 gives (0,
    // 8.1875, 15).
    t.SetPosition(posFrom + (target - posFrom) * v);
    const engine::Vector3 ahead = target - t.Position();
    // Closer than 0.0001 units there is no usable direction, so the bullet keeps its last
    // rotation.
    if (ahead.SqrMagnitude() > 1e-8f) t.SetRotation(engine::Quaternion::LookRotation(ahead));
}

void MechagodzillaWeapon::SetUpFlight() {
    // Both Start and Shot come here. Without the flag, a later shot would replace the tween and
    // its callbacks.
    if (!inited) {
        inited = true;
        transform = &GetTransform();
        tweenShot = TweenValue(_missileMoveDuration, [this](float v) { FlightStep(v); }, &Easing::InQuart::inst);
        tweenShot.onStart = [this] {
            if (_currentBullet) posFrom = _currentBullet->GetTransform().Position();
        };
        tweenShot.onComplete = [this] {
            // The damage does not depend on the bullet still being there.
            if (EnemyBossAbstract* boss = enemyBossAbstract())
                boss->InflictDamageToThePlayer(EnemyBossAttackType::ChargedUnavoidable, true);
            if (_currentBullet) _currentBullet->Explosion();
        };
    }
}

void MechagodzillaWeapon::Shot() {
    engine::Transform* point = _continuingAttackShotPoint.Get();
    if (!point) return;
    SetUpFlight();
    if (!_currentBullet) {
        engine::GameObject* made =
            engine::Prefabs::Instantiate(_bulletPrefab, point->Position(), engine::Quaternion::Identity(), point);
        Bullet* bullet = made ? made->GetComponent<Bullet>() : nullptr;
        if (!bullet) {
            engine::Log::Warning("the mecha weapon's bullet template " + _bulletPrefab + " makes no bullet");
            // An object without a Bullet component is of no use here and would otherwise stay in
            // the scene under the shot point.
            if (made) engine::Destroy(made);
            return;
        }
        _currentBullet = bullet;
    }
    Bullet& bullet = *_currentBullet;
    bullet.GetTransform().SetParent(point, true);
    bullet.OnStartPosition();
    // The bullet gets the same duration as the tween that moves it.
    bullet.Shot(_missileMoveDuration);
    tweenShot.Start();
}

// Switches off effects only. tweenShot is not touched, so a bullet already in flight goes on to
// its arrival.
void MechagodzillaWeapon::BreakAttack() {
    // The fire breath's glow is left to its own stop event.
    for (EnemyBossAttackType kind : {EnemyBossAttackType::Combo, EnemyBossAttackType::Continuing,
                                     EnemyBossAttackType::Counter, EnemyBossAttackType::ChargedUnavoidable})
        PlayEffects(kind, false);
}

}  // namespace game
