#pragma once
// Flies won upgrade cards (melee weapon, gun, shield, armour) onto the inventory tab, or a reward
// catcher slot, which glows on each landing. Each kind has a fixed pool of five icons (the
// template and four copies), so at most five of a kind show; a new call retakes the icons from
// the start of each pool even while they still fly. It only animates: the caller has stored
// the cards.
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/MyList.h"
#include "game/ui/EarnedEffect.h"
#include "game/ui/EarnedFlyingItem.h"

namespace game {

class EarnedBlueprint;
class RewardCatcherModule;

class EarnedBlueprintsEffect : public EarnedEffect {
public:
    void Awake() override;

    void Play(int amountMelee, int amountGun, int amountShield, int amountArmor, bool standartTrgt,
              std::function<void()> onComplete);

    static constexpr int kPoolSize = 5;
    static inline engine::Ref<EarnedBlueprintsEffect> inst;

    engine::Ref<EarnedBlueprint> blueprintMelee;
    engine::Ref<EarnedBlueprint> blueprintFire;
    engine::Ref<EarnedBlueprint> blueprintShield;
    engine::Ref<EarnedBlueprint> blueprintArmor;
    std::vector<engine::Ref<EarnedBlueprint>> blueprintsMelee;
    std::vector<engine::Ref<EarnedBlueprint>> blueprintsFire;
    std::vector<engine::Ref<EarnedBlueprint>> blueprintsShield;
    std::vector<engine::Ref<EarnedBlueprint>> blueprintsArmor;
    engine::Ref<engine::Transform> parent;  // where the burst comes from
    MyList<EarnedBlueprint*> blueprints{20};
    engine::Ref<RewardCatcherModule> rewardCatcher;
    bool standartTrgt = true;
    EarnedFlyingItem::Flight flight{0.4f, 190.0f, 0.55f, 0.7f, 0.7f, 0.32f};

protected:
    void MakeCopies() override;

private:
    void MakePool(EarnedBlueprint* templateCard, std::vector<engine::Ref<EarnedBlueprint>>& pool);
    void MakeCopies(std::vector<engine::Ref<EarnedBlueprint>>& pool);
    void SetUp(EarnedBlueprint& card);
    engine::Vector3 TargetPos() const;
    void OnCardLanded(EarnedBlueprint& card);
};

}  // namespace game
