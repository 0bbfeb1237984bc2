#pragma once
// The explosion effect (ring, bang, smokes). So far only where it last went off.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class KaboomFx : public engine::Behaviour {
public:
    void Awake() override { inst = this; }

    // scale 0 keeps the authored scale; mute leaves the bang out.
    void Fire(engine::Vector3 pos, float /*scale*/, bool /*mute*/) {
        lastPos = pos;
        ++fires;
    }

    static inline engine::Ref<KaboomFx> inst;
    engine::Vector3 lastPos;
    int fires = 0;
};

}  // namespace game
