#include "game/core/Info.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void Info::Awake() {
    text = GetGameObject().GetComponent<engine::Text>();
}

void Info::Start() {
    StartRoutine(Refresh());
}

engine::Routine Info::Refresh() {
    for (;;) {
        // Shortest text that reads back as the same float. A developer overlay: a string
        // twice a second is an accepted cost.
        if (text) text->text = fmt::format(" fps {}", 1.0f / engine::Time::SmoothDeltaTime());
        co_await engine::WaitSeconds{refreshTime};
    }
}

}  // namespace game
