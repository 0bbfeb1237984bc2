/*
 * Moves one shared set of particle systems to the requested point and replays it, so a new
 * explosion takes over the object of the last one.
 */
#include "game/battle/KaboomFx.h"

#include "game/core/SoundPlayer.h"

namespace game {

void KaboomFx::Awake() {
    inst = this;
    transform = &GetTransform();
    // Kept because Fire overwrites the scale on each call.
    scaleStd = GetTransform().localScale;
}

void KaboomFx::Fire(engine::Vector3 pos, float scale, bool mute) {
    engine::Transform& self = GetTransform();
    self.SetPosition(pos);
    self.localScale = scale == 0.0f ? scaleStd : engine::Vector3{scale, scale, scale};
    for (const engine::Ref<engine::ParticleSystem>* ps :
         {&pe_ring, &pe_bangBang, &pe_smokeBottom, &pe_smokeTop})
        if (*ps) (*ps)->Play(false);
    if (mute) return;
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayBang();
}

}  // namespace game
