#pragma once
// What every reward fly-effect shares: its template is set up when the effect wakes, and the
// pool's copies of it are made the first time the effect needs them (its first Play, or a
// reader of the pool), since most start-ups never earn a reward. Each effect says how its
// copies are made; this class decides when.
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"

namespace game {

class EarnedEffect : public engine::Behaviour {
public:
    // The copies; every entry point that reaches the pool asks first.
    engine::DeferredPart pool{"a reward effect's pool"};

protected:
    // From Awake, once the template is set up.
    void DeferCopies() {
        pool.SetBuilder([this] { MakeCopies(); });
    }
    // Copies the template into the rest of the pool and sets the copies up as the template is.
    virtual void MakeCopies() = 0;
};

}  // namespace game
