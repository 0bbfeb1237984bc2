#pragma once
// What the coins and cores fly-effects share: a pool of coinsCount items made from one template
// (the copies on first need, see EarnedEffect), each with a fixed wait; the whole pool flies on every Play, every
// item but the last carrying amount / n and the last the rest; an optional amount text. It only
// animates: the caller has stored the currency and passes the value as it was before.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"
#include "game/ui/EarnedCoinGUI.h"
#include "game/ui/EarnedEffect.h"

namespace game {

class EarnedCurrencyEffect : public EarnedEffect {
public:
    void Awake() override;

    // The template item: slot 0 of the pool, every other slot a copy of it, made on first need.
    engine::Ref<EarnedCoinGUI> coin;
    uint8_t coinsCount = 20;
    std::vector<engine::Ref<EarnedCoinGUI>> coins;
    engine::Ref<engine::Transform> moneyAmountTransform;
    engine::Ref<engine::Text> moneyAmountText;
    engine::AnimationCurve moneyScaleCurve;
    engine::AnimationCurve moneyColorCurve;
    TweenValue tweenMoneyAmount;
    EarnedFlyingItem::Flight flight;

protected:
    void PlayItems(std::function<void()> onComplete, int before, int amount, bool playText);
    void MakeCopies() override;

    virtual bool IsCoin() const = 0;
    virtual int& BeforeFX() = 0;
    virtual int& AddedFX() = 0;
    // The counter shows `quantity` (0: the stored value), with its bump.
    virtual void ShowCounter(int quantity) = 0;
    virtual engine::Vector3 TargetPos() const = 0;
    virtual std::string AmountText(int amount) const = 0;
    virtual void PlayStartSound() = 0;

private:
    void SetUp(EarnedCoinGUI& item, int i);
    void OnItemLanded(EarnedCoinGUI& item);
};

}  // namespace game
