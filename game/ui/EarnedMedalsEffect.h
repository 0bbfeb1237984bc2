#pragma once
// Medals flying onto the medal icon of the planet-points bar, one per medal; the bar counts
// up as each lands. It only animates: the caller has already stored the medals.
#include <functional>

#include "engine/audio/AudioClip.h"
#include "game/ui/EarnedMedal.h"
#include "game/ui/EarnedPointsEffect.h"

namespace game {

class EarnedMedalsEffect : public EarnedPointsEffect {
public:
    void Awake() override;

    // More medals than the pool fly as the pool, sharing the amount.
    void Play(int medalsBefore, int addMedals_forFXint, std::function<void()> onComplete);

    static constexpr int POOL_SIZE = 100;
    static inline engine::Ref<EarnedMedalsEffect> inst;
    engine::Ref<EarnedMedal> medal;  // the template
    engine::Ref<engine::Transform>& medalsParent = itemsParent;
    engine::AudioClipRef sfx;
    int medalsBeforeFX = 0;
    int medalsAdded = 0;

protected:
    EarnedFlyingItem& AddItemTo(engine::GameObject& copy) override;
    int& BeforeFX() override { return medalsBeforeFX; }
    int& AddedFX() override { return medalsAdded; }
    void ShowCounter(int quantity) override;
    engine::Vector3 TargetPos() const override;
    void PlayStartSound() override;
};

}  // namespace game
