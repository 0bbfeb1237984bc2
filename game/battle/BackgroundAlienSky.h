#pragma once
// An alien location whose clouds and flying saucer turn while it is the prepared one. The
// turning runs on scaled time, so slow motion slows the sky too.
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/battle/Background.h"

namespace game {

class BackgroundAlienSky : public Background {
public:
    void Update() override;
    void Prepare(bool setSkyboxParamsImmediately) override;
    void Disable() override;

    engine::Ref<engine::Transform> cloudsTransform;
    engine::Ref<engine::Transform> ufoTransform;
    bool active = false;

    static constexpr float cloudsDegreesPerSecond = 1.0f;
    static constexpr float ufoDegreesPerSecond = 25.0f;
};

}  // namespace game
