/*
 * Runs one tween through two passes: the first carries the object from its flower to its cloud,
 * the second only times how long the cloud stays. Init binds the callbacks once, and TryShoot
 * rewinds and restarts them for each throw.
 */
#include "game/monsters/AngryPlant/AngryPlantFlowerProjectile.h"

#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "game/core/Easing.h"
#include "game/enemies/EnemyModule.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"AngryPlantFlowerProjectile", engine::Prefabs::AddAs<AngryPlantFlowerProjectile>};
}  // namespace

void AngryPlantFlowerProjectile::Init(float flowersDurationArg) {
    flowersDuration = flowersDurationArg;
    transform = &GetTransform();
    particleSystem = GetComponent<engine::ParticleSystem>();
    tweenFly = TweenValue(
        0.5f,
        [this](float v) {
            // The second pass runs through this same setter, so firstStage keeps it from carrying
            // the object along the path again.
            if (firstStage && transform) transform->SetPosition(posFrom + posDiff * v);
        },
        &Easing::OutQuad::inst);
    tweenFly.looping = Tween::Looping::REPEAT;
    tweenFly.timesRepeat = 2;
    tweenFly.onRepeat = [this] {
        firstStage = false;
        if (particleSystem) particleSystem->Stop(true);
        // Stretches the second pass to the barrage's time; TryShoot has to put 1 s back before the
        // next throw.
        tweenFly.SetTime(flowersDuration);
    };
    tweenFly.onComplete = [this] {
        if (cloudFX) cloudFX->Stop(true);
        GetGameObject().SetActive(false);
    };
    GetGameObject().SetActive(false);
}

void AngryPlantFlowerProjectile::TryShoot() {
    if (!flowerModule || flowerModule->tossed) return;
    if (!transformFrom || !cloudFX) return;  // an unfinished scene: nothing to throw or to reach
    GetGameObject().SetActive(true);
    posFrom = transformFrom->Position();
    GetTransform().SetPosition(posFrom);
    if (particleSystem) particleSystem->Play(true);
    if (muzzleFX) muzzleFX->Play(true);
    cloudFX->Play(true);
    // Measured once at launch, so a cloud that moves later is not followed; v = 0.5 is halfway.
    posDiff = cloudFX->GetTransform().Position() - posFrom;
    firstStage = true;
    tweenFly.Break();
    tweenFly.SetTime(1.0f);
    tweenFly.Start();
}

}  // namespace game
