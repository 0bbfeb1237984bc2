#pragma once
// Holds the location of the coming fight and switches between locations. The preparation
// state, the planet map and the league's matchmaking choose one and prepare it, always as a
// pair of calls; the camera reads the current one's sky and fog for its moves. Used only
// through inst: its own object is switched off at start-up, the locations are separate objects.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/battle/Background.h"

namespace game {

class BackgroundController : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    // The location of the first two levels: element 0 of backgrounds.
    Background* GetDefaultBG();
    // An equal location keeps the current one active and current; another is disabled first.
    void SetCurrBackground(Background* newCurrBg);
    // setSkyboxParamsImmediately false leaves sky and fog to the camera's move into the fight.
    void PrepareCurrBackground(bool setSkyboxParamsImmediately);
    void OnLvlComplete();

    static inline engine::Ref<BackgroundController> inst;
    engine::Ref<Background> currBackground;
    std::vector<engine::Ref<Background>> backgrounds;
    engine::Ref<engine::GameObject> backgroundWater;  // the water plane all locations share
};

}  // namespace game
