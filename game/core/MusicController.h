#pragma once
// A lone music source that follows the music setting when the scene starts. It does not take
// part in the sound player's cross-fades.
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class MusicController : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;

    // Plays the source when enabled, else stops it. Hides Behaviour::SetEnabled on purpose:
    // this component's own enabled flag is never switched through it.
    void SetEnabled(bool enabled);

    static inline engine::Ref<MusicController> inst;
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace game
