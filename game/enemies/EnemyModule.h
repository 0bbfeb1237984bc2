#pragma once
// A body part of an enemy that the player aims at. So far only its highlight: how strongly the
// aim or a splash marks it for the next hit.
#include "engine/scene/Behaviour.h"

namespace game {

class EnemyModule : public engine::Behaviour {
public:
    // strength 0..1; a weaker mark never lowers a stronger one already set.
    void Highlight(float strength);
    void Unhighlight();

    bool highlighted = false;
    float highlightStrength = 0.0f;
};

}  // namespace game
