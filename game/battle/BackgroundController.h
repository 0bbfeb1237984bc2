#pragma once
// The arena's background director: which location the next fight is in, and getting
// it ready (sky, fog, water, gravity, crowd). So far the choice, the preparation flag and the
// location's sky and fog.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/battle/Background.h"

namespace game {

class BackgroundController : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    // The location of the first levels.
    Background* GetDefaultBG();
    // None keeps the default location.
    void SetCurrBackground(Background* background);
    // instant: sky and fog at once rather than faded.
    void PrepareCurrBackground(bool instant);
    void OnLvlComplete();

    static inline engine::Ref<BackgroundController> inst;
    bool inited = false;
    engine::Ref<Background> defaultBackground;
    engine::Ref<Background> currBackground;
    bool prepared = false;
    bool preparedInstantly = false;
};

}  // namespace game
