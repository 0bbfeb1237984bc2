#pragma once
// One cosmetic attachment: it grows in when chosen and shrinks away when replaced. It may
// need a body mesh of its own, which the customizer sets when it is shown.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace engine {
class AudioSource;
}

namespace game {

class ModuleOutfit : public engine::Behaviour {
public:
    void Init();
    void Show(bool quiet);
    void Hide();
    void Disable();
    void OnShown();

    float _enabledDuration = 0.4f;
    float _disabledDuration = 0.25f;
    engine::Ref<engine::ParticleSystem> _sparksEffect;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    TweenValue tweenScale;
    float scaleFrom = 0.0f;
    float scaleDiff = 1.0f;
    bool isActive = false;
    int robotBodyID = 0;

private:
    void SetScale(float t);
};

}  // namespace game
