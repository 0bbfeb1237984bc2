#pragma once
// Sound effects and music. So far only what the save store and the remote settings call: muting the effect
// sources and the hook that settles an undecided music setting.
#include "engine/scene/Behaviour.h"

namespace game {

class SoundPlayer : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    // Mutes (when not enabled) or unmutes the effect sources; music follows its own setting.
    void WriteSound(bool enabled);
    // Settles a still undecided music setting from the remote default.
    void OnFirebaseFetchComplete();

    static inline SoundPlayer* inst = nullptr;
    bool sourcesMuted = false;
};

}  // namespace game
