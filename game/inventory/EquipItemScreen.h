#pragma once
// The item detail screen. So far: which item it shows, the skip-it icon of its
// upgrade-for-video button, and the upgrade rules that new loot and the slots' badges use.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class EquipItem;

class EquipItemScreen : public engine::Behaviour {
public:
    void Awake() override;
    // While shown, its rewarded-video button shows the skip-it icon instead of the video icon.
    void CheckSkipitsIcon(bool hasSkipits);

    // Opens the screen on the item, or switches to it, and marks the item seen; false (and
    // nothing done) when it already shows that item.
    bool ShowUp(EquipItem* item);
    // Whether the item can be upgraded now. Upgrades are not on offer yet, so never.
    static bool CheckCanUpgradeItem(const EquipItem* item);
    // With checkHasAtLeastOne, true at the first owned item that can be upgraded now.
    static bool CheckCanUpgradeItems(bool checkHasAtLeastOne);
    // Gives a new item newLvl - minLevel spec levels, one at a time to each spec in turn that
    // can still grow, and sets its item level to newLvl.
    static void UpgradeNewItem(EquipItem* newItem, int newLvl, int minLevel);

    static inline engine::Ref<EquipItemScreen> inst;
    bool showsSkipitsIcon = false;
    engine::Ref<EquipItem> shownItem;
};

}  // namespace game
