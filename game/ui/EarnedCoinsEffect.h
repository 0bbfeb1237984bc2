#pragma once
// Coins flying into the coins counter, which counts up from the value before as each lands;
// after the last one the counter shows the stored coins and the caller's callback runs. It
// only animates: the caller has already stored the coins.
#include <functional>

#include "game/ui/EarnedCurrencyEffect.h"

namespace game {

class EarnedCoinsEffect : public EarnedCurrencyEffect {
public:
    void Awake() override;

    // playText shows the amount as "25 $". onComplete may be empty.
    void Play(std::function<void()> onComplete, int goldaBefore, int addGold_forFX, bool playText);

    static inline engine::Ref<EarnedCoinsEffect> inst;
    int goldaBeforeFX = 0;
    int goldaAdded = 0;

protected:
    bool IsCoin() const override { return true; }
    int& BeforeFX() override { return goldaBeforeFX; }
    int& AddedFX() override { return goldaAdded; }
    void ShowCounter(int quantity) override;
    engine::Vector3 TargetPos() const override;
    std::string AmountText(int amount) const override;
    void PlayStartSound() override;
};

}  // namespace game
