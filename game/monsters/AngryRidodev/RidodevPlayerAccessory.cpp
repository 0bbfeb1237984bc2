/*
 * Builds one scale tween per piece on creation, restarts them all on each activation along with
 * the burst, the sound and the texture change, and breaks them on destruction.
 */
#include "game/monsters/AngryRidodev/RidodevPlayerAccessory.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"

namespace game {

void RidodevPlayerAccessory::Awake() {
    tweens.clear();
    tweens.reserve(transforms.size());
    // The callback captures piece by value and looks it up at each step, so a piece that has gone
    // is skipped and the others still grow.
    for (const engine::Ref<engine::Transform>& piece : transforms)
        tweens.emplace_back(
            POP_TIME,
            [piece](float v) {
                if (engine::Transform* t = piece.Get()) t->localScale = engine::Vector3::One() * v;
            },
            &Easing::OutCubic::inst);
}

void RidodevPlayerAccessory::OnEnable() {
    GetGameObject().SetActive(true);
    if (pe) pe->Play();
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayUpgrade();
    if (playerMaterial) {
        playerMaterial->SetTexture("_MainTex", playerTexture);
        playerMaterial->SetTexture("_EmissionMap", playerTexture);
    }
    for (TweenValue& tween : tweens) tween.Start();
}

void RidodevPlayerAccessory::OnDestroy() {
    for (TweenValue& tween : tweens) tween.Break();
}

}  // namespace game
