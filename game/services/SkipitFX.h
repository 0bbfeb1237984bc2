#pragma once
// The full-screen effect of a spent skip-it ticket. So far it plays no animation: Fire spends
// the ticket and pays at once, so IsActive is never true for long.
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class SkipitFX : public engine::Behaviour {
public:
    void Awake() override;

    // Runs onComplete, then spends one ticket.
    void Fire(std::function<void()> onComplete);
    static bool IsActive() { return inst && inst->playing; }

    static inline engine::Ref<SkipitFX> inst;
    bool playing = false;
};

}  // namespace game
