#pragma once
// An eye of the eyeball monster: a soft part (hit codes 1 and 3) that does not blink or spark
// and whose copy is thrown flat when it is knocked off. It keeps the condition outline of a
// standard part. Its owner fires the eye's laser through laserBeam; the eye never touches it.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"
#include "game/enemies/EnemyModule.h"

namespace game {

class EyeLaserBeam;

class EyeballEye : public EnemyModule {
public:
    void Init(float enemyHealthTotal, std::function<void()> onTossed, EnemyModule* parentModule) override;
    uint8_t HitHighlighted(float damage) override;
    void BlinkColor(bool /*moduleTossed*/) override {}
    void TossAway(bool silent) override;

    engine::AudioClipRef dmgClip;
    engine::Ref<EyeLaserBeam> laserBeam;
};

}  // namespace game
