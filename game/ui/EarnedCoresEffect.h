#pragma once
// Cores flying into the cores counter, which counts up from the value before as each lands;
// after the last one the counter shows the stored cores and the caller's callback runs. It
// only animates: the caller has already stored the cores.
#include <functional>

#include "game/ui/EarnedCurrencyEffect.h"

namespace game {

class EarnedCoresEffect : public EarnedCurrencyEffect {
public:
    void Awake() override;

    // playText shows the amount as "x25". onComplete may be empty.
    void Play(std::function<void()> onComplete, int coresBefore, int addCores_forFX, bool playText);

    static inline engine::Ref<EarnedCoresEffect> inst;
    int coresBeforeFX = 0;
    int coresAdded = 0;

protected:
    bool IsCoin() const override { return false; }
    int& BeforeFX() override { return coresBeforeFX; }
    int& AddedFX() override { return coresAdded; }
    void ShowCounter(int quantity) override;
    engine::Vector3 TargetPos() const override;
    std::string AmountText(int amount) const override;
    void PlayStartSound() override;
};

}  // namespace game
