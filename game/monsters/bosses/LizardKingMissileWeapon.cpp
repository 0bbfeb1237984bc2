/*
 * Moves a missile through three references: _currentStone while it is held, flying while the tween
 * carries it, and spentMissile after arrival, from where it can be used again. A spawn has to come
 * before each shot.
 */
#include "game/monsters/bosses/LizardKingMissileWeapon.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/monsters/bosses/BossMissile.h"

namespace game {

void LizardKingMissileWeapon::SpawnMissile() {
    engine::Transform* point = _attackShotPoint.Get();
    if (!point) return;
    // A stone still held skips both this reuse and the making of a new one below.
    if (!_currentStone && spentMissile && spentMissile->spent()) {
        BossMissile* again = spentMissile.Get();
        spentMissile = nullptr;
        again->GetTransform().SetPosition(point->Position());
        again->GetTransform().SetRotation(engine::Quaternion::Identity());
        again->GetGameObject().SetActive(true);
        again->OnSpawn();
        _currentStone = again;
    }
    if (!_currentStone) {
        engine::GameObject* made =
            engine::Prefabs::Instantiate(_missilePrefab, point->Position(), engine::Quaternion::Identity(), point);
        BossMissile* missile = made ? made->GetComponent<BossMissile>() : nullptr;
        if (!missile) {
            engine::Log::Warning("a boss weapon's missile template " + _missilePrefab + " makes no missile");
            if (made) engine::Destroy(made);
            return;
        }
        _currentStone = missile;
    }
    _currentStone->GetTransform().SetParent(point, true);
}

void LizardKingMissileWeapon::SetUpFlight() {
    // Start and Shot both come here, so the tween is built once, whichever runs first. It keeps
    // the duration read at that moment.
    if (!inited) {
        inited = true;
        tweenShot = TweenValue(
            _missileMoveDuration,
            [this](float v) {
                if (!flying) return;
                v = std::clamp(v, 0.0f, 1.0f);
                // A straight line from the launch point: from height 1.8 to 3.8, v = 0.5 gives
                // 2.8.
                flying->GetTransform().SetPosition(posFrom + (Target() - posFrom) * v);
            },
            FlightEasing());
        tweenShot.onStart = [this] {
            // Taken as the flight starts rather than at the spawn, because the shot point may have
            // moved the held missile since.
            if (flying) posFrom = flying->GetTransform().Position();
        };
        tweenShot.onComplete = [this] {
            if (BossMissile* missile = flying.Get()) {
                OnArrived(*missile);
                spentMissile = missile;
            }
            flying = nullptr;
        };
    }
}

void LizardKingMissileWeapon::Shot() {
    SetUpFlight();
    BossMissile* missile = _currentStone.Get();
    if (!missile) return;  // no spawn event came before the shot
    // Emptied so that the next spawn readies another missile instead of taking hold of the one in
    // flight.
    _currentStone = nullptr;
    flying = missile;
    missile->Shot(_missileMoveDuration);
    tweenShot.Start();
}

}  // namespace game
