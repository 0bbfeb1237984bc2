#pragma once
// The hint that points at the core-boosted body part. So far only its show and hide.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class CoreTargetHint : public engine::Behaviour {
public:
    void Awake() override { inst = this; }

    void Show() { shown = true; }
    void Hide() { shown = false; }

    static inline engine::Ref<CoreTargetHint> inst;
    bool shown = false;
};

}  // namespace game
