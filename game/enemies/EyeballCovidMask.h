#pragma once
// The eyeball monster's face mask: a soft part (hit codes 1 and 3) that neither sparks, blinks
// nor shows a condition outline; the aim only marks it. Knocked off, its physics copy slides
// away flat instead of flying up. The mask needs a physics copy.
#include "engine/audio/AudioClip.h"
#include "game/enemies/EnemyModule.h"

namespace game {

class EyeballCovidMask : public EnemyModule {
public:
    void Highlight(float damagePercent) override;
    void UnHighlight() override;
    uint8_t HitHighlighted(float damage) override;
    void BlinkColor(bool /*moduleTossed*/) override {}
    void UpdateOutlineColor(float /*percent*/) override {}
    void TossAway(bool silent) override;

    engine::AudioClipRef dmgClip;
};

}  // namespace game
