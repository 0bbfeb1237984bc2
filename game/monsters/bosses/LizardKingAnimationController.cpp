/*
 * Connects named clip events to the boss and its sound manager, adding to what the base controller
 * binds. Sound events go straight to the sound manager, while spawn and shot events go through the
 * boss together with an attack kind.
 */
#include "game/monsters/bosses/LizardKingAnimationController.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/resources/Prefabs.h"
#include "game/monsters/bosses/EnemyBossAbstract.h"
#include "game/monsters/bosses/EnemySoundManagerAbstract.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"LizardKingAnimationController",
                                  engine::Prefabs::AddAs<LizardKingAnimationController>};
}  // namespace

int LizardKingAnimationController::ShortAttackTrigger = engine::Animator::StringToHash("ShortAttack");

void LizardKingAnimationController::StartCharge() {
    BossAnimationController::StartCharge();
    if (EnemySoundManagerAbstract* sound = _enemySound.Get()) sound->StartPlayChargingSound();
}

void LizardKingAnimationController::ShortAttack() {
    SetTrigger(ShortAttackTrigger);
}

void LizardKingAnimationController::Bind() {
    BossAnimationController::Bind();
    using Sound = EnemySoundManagerAbstract;
    using K = EnemyBossAttackType;
    // Makes an event handler out of a sound manager method. The manager is looked up when the
    // event fires, so an event without one is silent.
    auto sound = [](void (Sound::*call)()) {
        return [call](BossAnimationController& c) {
            if (Sound* s = c._enemySound.Get()) (s->*call)();
        };
    };
    OnCall("ComboSound", sound(&Sound::StartPlayComboSound));
    OnCall("ContinuingSound", sound(&Sound::StartPlayContinuingSound));
    // This event shares the unavoidable attack's sound; the short attack's own sound is started by
    // ShortSound below.
    OnCall("ShortAttackSound", sound(&Sound::UnavoidableSound));
    OnCall("UnavoidableSound", sound(&Sound::UnavoidableSound));
    OnCall("ShortSound", sound(&Sound::StartPlayShortSound));
    struct Named {
        const char* prefix;
        K kind;
    };
    static constexpr Named kinds[] = {{"Charge", K::ChargedUnavoidable}, {"Combo", K::Combo},
                                      {"Continuing", K::Continuing}, {"Counter", K::Counter}, {"Short", K::Short}};
    // Each prefix gives two events: "Charge" binds ChargeSpawnMissile and ChargeShotFromGun, both
    // passing ChargedUnavoidable. The names must match the clips' events exactly.
    for (const Named& n : kinds) {
        // The handlers capture this copy by value, because they run long after the loop has ended.
        const K kind = n.kind;
        OnCall((std::string(n.prefix) + "SpawnMissile").c_str(), [kind](BossAnimationController& c) {
            if (EnemyBossAbstract* b = c._enemyBossAbstract.Get()) b->SpawnMissile(kind);
        });
        OnCall((std::string(n.prefix) + "ShotFromGun").c_str(), [kind](BossAnimationController& c) {
            if (EnemyBossAbstract* b = c._enemyBossAbstract.Get()) b->ShotFromWeapon(kind);
        });
    }
}

}  // namespace game
