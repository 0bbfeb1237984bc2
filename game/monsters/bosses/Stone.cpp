/*
 * Scales the stone's model in on spawn, turns it during flight and swaps it for debris on landing.
 * Awake builds the two tweens, OnSpawn starts the growth and Shot starts the spin.
 */
#include "game/monsters/bosses/Stone.h"

#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/core/Easing.h"
#include "game/monsters/bosses/AngryLizardKing.h"

namespace game {

void Stone::Awake() {
    tweenScale = TweenValue(
        _scalinTime,
        [this](float v) {
            if (_model) _model->localScale = engine::Vector3::One() * v;
        },
        &Easing::Linear::inst);
    tweenRotate = TweenValue(
        1.0f, [this](float v) { GetTransform().SetEulerAngles(rotFrom + rotDiff * v); }, &Easing::Linear::inst);
}

void Stone::Start() {
    OnSpawn();
}

void Stone::OnSpawn() {
    BossMissile::OnSpawn();
    if (_model) {
        // Explosion hides the model, so a stone spawned again must show it. The zero scale keeps
        // it from appearing at full size before the growth begins.
        _model->GetGameObject().SetActive(true);
        _model->localScale = engine::Vector3::Zero();
    }
    tweenScale.Start();
}

void Stone::Shot(float flyDuration) {
    BossMissile::Shot(flyDuration);
    // Spins at least as long as it flies, and never less than a second.
    tweenRotate.timeMin = flyDuration;
    tweenRotate.timeMax = 1.0f;
    rotFrom = GetTransform().EulerAngles();
    // Up to half a turn either way on each axis: from 30 degrees with a difference of -90 the spin
    // ends at -60.
    rotDiff = {engine::Random::Range(-180.0f, 180.0f), engine::Random::Range(-180.0f, 180.0f),
               engine::Random::Range(-180.0f, 180.0f)};
    tweenRotate.Start();
    if (_trailEffect) _trailEffect->Stop();
}

void Stone::Explosion() {
    if (AngryLizardKing* king = AngryLizardKing::inst.Get()) king->PlayStoneDebris(GetTransform().Position());
    if (_model) _model->GetGameObject().SetActive(false);
    // The spin can outlast a short flight, so it is cut off here.
    tweenRotate.Break();
    StartRoutine(RemoveAfter(0.2f));
}

}  // namespace game
