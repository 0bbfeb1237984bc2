#pragma once
// The full-screen cover that hides the arena while a fight is cleared away. It fades on
// its own object, so its object stays active.
#include <functional>
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace game {

class LoadScreen : public engine::Behaviour {
public:
    void Awake() override;

    // Fades in over duration seconds and calls onOpaque then.
    void Show(std::function<void()> onOpaque, float duration);
    void Hide(std::function<void()> onHidden, float duration);
    engine::Routine Fade(float to, float duration, std::function<void()> onDone);

    static inline engine::Ref<LoadScreen> inst;
    float alpha = 0.0f;
    bool opaque = false;
};

}  // namespace game
