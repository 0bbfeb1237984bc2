#pragma once
// An explosion: ring, bang and two smokes at a point, at a chosen size or the authored one,
// with the bang sound unless muted.
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

class KaboomFx : public engine::Behaviour {
public:
    void Awake() override;

    // scale 0 keeps the authored size.
    void Fire(engine::Vector3 pos, float scale, bool mute);

    static inline engine::Ref<KaboomFx> inst;
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::ParticleSystem> pe_ring;
    engine::Ref<engine::ParticleSystem> pe_bangBang;
    engine::Ref<engine::ParticleSystem> pe_smokeBottom;
    engine::Ref<engine::ParticleSystem> pe_smokeTop;
    engine::Vector3 scaleStd;
};

}  // namespace game
