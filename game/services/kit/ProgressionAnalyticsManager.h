#pragma once
// Starts the game-analytics service with the public game key (and a secret only when the
// build was given one; it is never logged).
#include "engine/scene/Behaviour.h"

namespace game {

class ProgressionAnalyticsManager : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace game
