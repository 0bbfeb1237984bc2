#pragma once
// What the medals and skip-its fly-effects share: a fixed pool made from one template (the
// copies on first need, see EarnedEffect); Play flies one item per unit up to the pool's size, each waiting
// 0.15 + 0.5 x i / count seconds, and a larger amount is split over the whole pool (amount /
// pool each, the last the rest), so the whole amount is still counted. The item with the
// longest wait lands last and carries the caller's callback, which runs before its count.
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/ui/EarnedEffect.h"
#include "game/ui/EarnedFlyingItem.h"

namespace game {

class EarnedPointsEffect : public EarnedEffect {
public:
    engine::Ref<engine::Transform> itemsParent;  // where the burst comes from
    EarnedFlyingItem::Flight flight{0.4f, 190.0f, 0.55f, 0.7f, 0.7f, 0.32f};

protected:
    // Sets up the template as the pool's first item; the copies, up to poolSize, wait for
    // the first need.
    void MakePool(EarnedFlyingItem* templateItem, int poolSize);
    void MakeCopies() override;
    void PlayItems(int before, int amount, std::function<void()> onComplete);

    virtual EarnedFlyingItem& AddItemTo(engine::GameObject& copy) = 0;
    virtual int& BeforeFX() = 0;
    virtual int& AddedFX() = 0;
    virtual void SetShare(int item, int share) { (void)item, (void)share; }
    virtual void ShowCounter(int quantity) = 0;
    virtual engine::Vector3 TargetPos() const = 0;
    virtual void PlayStartSound() = 0;

    std::vector<engine::Ref<EarnedFlyingItem>> items;
    std::vector<int> shares;  // per pool item, set by Play

private:
    void SetUp(EarnedFlyingItem& item, int i);
    void OnItemLanded(int i);

    int poolSize = 0;
};

}  // namespace game
