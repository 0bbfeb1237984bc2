#pragma once
// The banner that greets a new pack of missions on the planet map. So far only which form it
// last played, the boss one or the plain one; its looks come with the map's banners.
#include "engine/scene/Behaviour.h"

namespace game {

class NewEnemyFX : public engine::Behaviour {
public:
    void Play(bool isBoss) {
        played = true;
        bossForm = isBoss;
    }

    bool played = false;
    bool bossForm = false;
};

}  // namespace game
