/*
 * Turns the damage of a hit into a factor t from 0 to 1 that sets the scale, size and speed of a
 * shard burst, then adds sparks and nuts for some hit codes. Awake has to run first, because it
 * computes the ranges Play interpolates over.
 */
#include "game/battle/EnemyHitAddVFX.h"

#include <algorithm>

#include "engine/math/Color.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/battle/SparksPE.h"
#include "game/core/Tween.h"

namespace game {

void EnemyHitAddVFX::Awake() {
    inst = this;
    transform = &GetTransform();
    peShards = GetGameObject().GetComponent<engine::ParticleSystem>();
    if (peNuts) peNutsTransform = &peNuts->GetTransform();
    scaleDiff = scaleMax - scaleMin;
    estDamageDiff = estDamageMax - estDamageMin;
    startSizeDiff = startSizeTo - startSizeFrom;
}

void EnemyHitAddVFX::Play(engine::Vector3 pos, float damage, const engine::Gradient& damageColorGradient,
                          uint8_t mode) {
    if (mode == 2) damage = estDamageMax;
    damage = std::clamp(damage, estDamageMin, estDamageMax);
    // With limits of 0.1 and 0.5, a damage of 0.3 gives t 0.5 and a scale of 1.05. Equal limits
    // give 0 instead of a division by zero.
    const float t = estDamageDiff > 0.0f ? (damage - estDamageMin) / estDamageDiff : 0.0f;

    // The delay limits the shards alone; sparks and nuts below play on every call with a matching
    // mode.
    if (Tween::AllowLimitedAction(lastTimePlayed, shardsMinDelay) && peShards) {
        engine::Transform& self = GetTransform();
        self.SetPosition(pos);
        self.localScale = scaleMin + scaleDiff * t;
        engine::ParticleSystem::MainModule& main = peShards->main;
        // Picks a random mix of the gradient's two end colours; keys in between have no influence.
        main.startColor =
            engine::Color::Lerp(damageColorGradient.Evaluate(0.0f), damageColorGradient.Evaluate(1.0f),
                                engine::Random::Range(0.0f, 1.0f));
        main.startSize = engine::Random::Range(startSizeFrom.x + t * startSizeDiff.x,
                                               startSizeFrom.y + t * startSizeDiff.y);
        main.startSpeed = 1.0f - t;
        peShards->Play(false);
    }

    // Modes 2 and 4 both give sparks, but only 4 adds nuts, which are moved to the hit point
    // before they play.
    if (mode == 2) {
        if (sparks) sparks->PLayOneBurst(pos, false);
    } else if (mode == 4) {
        if (sparks) sparks->PLayOneBurst(pos, true);
        if (peNutsTransform) peNutsTransform->SetPosition(pos);
        if (peNuts) peNuts->Play(false);
    }
}

}  // namespace game
