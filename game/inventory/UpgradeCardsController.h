#pragma once
// The one owner of the upgrade-card counts, one per card kind (0 melee weapons, 1 guns,
// 2 shields, 3 armour). The item screen checks and spends them, the win screen and the patrol
// credit them, and the loot boxes turn a number of cards into card loot. Every change is
// written through to the save store at once, so the count in memory always equals the saved one.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/battle/equipment/EquipType.h"
#include "game/core/MyList.h"

namespace game {

class Loot;

class UpgradeCardsController : public engine::Behaviour {
public:
    UpgradeCardsController();
    ~UpgradeCardsController() override;

    void OnDestroy() override;

    // Once, from the game manager's start-up: reads the counts and makes the loot records.
    void Init();

    // Both armour types pay with armour cards.
    static int CardKind(EquipType equipType);

    engine::Image* GetUpCardImg(EquipType equipType) const;
    bool CheckIfEnoughUpCards(EquipType equipType, int priceToCheck) const;
    int GetUpCardsAmount(EquipType equipType) const;
    // A negative amount spends cards. A spend larger than the count is refused (logged) and
    // changes nothing, so a count never goes below 0; false when refused.
    bool AddUpCards(EquipType equipType, int cardsToAdd);
    bool AddUpCards(int cardID, int cardsToAdd);
    // Credits `amount` cards at once and returns them as card loot. The list and its records
    // are reused by the next call, so a caller copies what it needs at once.
    MyList<Loot*>& GenerateLoot(int amount);

    static void ResetStatics();

    static inline engine::Ref<UpgradeCardsController> inst;
    static inline const char* const kCardNames[4] = {"梅尔武器", "远程武器", "盾牌", "盔甲"};

    std::vector<engine::Ref<engine::Image>> imgs_cards;  // one picture per kind, in kind order
    int upCardsLength = 0;
    std::vector<int> cardsAmounts;
    std::vector<std::unique_ptr<Loot>> cardsAsLoot;
    MyList<Loot*> loot{5};

private:
    bool ValidKind(int cardID) const;
};

}  // namespace game
