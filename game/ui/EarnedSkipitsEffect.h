#pragma once
// Skip-it tickets flying into their counter, at most 50 at a time (a larger amount is split
// over the 50); the counter counts up as each lands. It only animates: the caller has already
// stored the tickets.
#include <functional>

#include "game/ui/EarnedPointsEffect.h"
#include "game/ui/EarnedSkipit.h"

namespace game {

class EarnedSkipitsEffect : public EarnedPointsEffect {
public:
    void Awake() override;

    void Play(int skipitsBefore, int addSkipits_forFXint, std::function<void()> onComplete);

    static constexpr int POOL_SIZE = 50;
    static inline engine::Ref<EarnedSkipitsEffect> inst;
    engine::Ref<EarnedSkipit> skipit;  // the template
    engine::Ref<engine::Transform>& skipitParent = itemsParent;
    int skipitsBeforeFX = 0;
    int skipitsAdded = 0;

protected:
    EarnedFlyingItem& AddItemTo(engine::GameObject& copy) override;
    int& BeforeFX() override { return skipitsBeforeFX; }
    int& AddedFX() override { return skipitsAdded; }
    void SetShare(int item, int share) override;
    void ShowCounter(int quantity) override;
    engine::Vector3 TargetPos() const override;
    void PlayStartSound() override;
};

}  // namespace game
