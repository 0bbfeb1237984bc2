#include "game/ui/LoadScreen.h"

#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

namespace game {

void LoadScreen::Awake() {
    inst = this;
}

void LoadScreen::Show(std::function<void()> onOpaque, float duration) {
    StopAllRoutines();
    StartRoutine(Fade(1.0f, duration, std::move(onOpaque)));
}

void LoadScreen::Hide(std::function<void()> onHidden, float duration) {
    StopAllRoutines();
    StartRoutine(Fade(0.0f, duration, std::move(onHidden)));
}

engine::Routine LoadScreen::Fade(float to, float duration, std::function<void()> onDone) {
    const float from = alpha;
    opaque = false;
    float t = 0.0f;
    while (t < duration) {
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
        alpha = from + (to - from) * (t < duration ? t / duration : 1.0f);
    }
    alpha = to;
    opaque = to >= 1.0f;
    if (onDone) onDone();
}

}  // namespace game
