#pragma once
// The tutorials of the first fights. So far the choice of the block tutorial and which
// lesson was started.
#include "engine/scene/Behaviour.h"

namespace game {

class TutorialController : public engine::Behaviour {
public:
    void Awake() override;

    void StartTutorial();
    void StartBlockTutorial();
    // Tutorials on, the block lesson not complete and level 2.
    bool IsTutorialBlockRequired() const;
    // Equips the tutorial shield when no shield is equipped.
    void EnsureBlockIsEquipped();
    // After every change of a slot's selection; ends the equip or loot-box lesson when one
    // runs (none does yet).
    void CheckEquipItemIsSelected();
    // After the merge panel took a card; moves the merge lesson on (none runs yet).
    void OnMergeableItemClicked();
    // The menu lessons' hooks; none of these lessons runs yet, so none starts.
    bool CheckStartItemUpgradeTurorial() { return false; }
    bool CheckStartMergeTurorial() { return false; }
    void OnInventoryShowUp() {}
    bool CheckStartLootBoxTutorial(int /*stage*/) { return false; }
    bool CheckStartLbox11Tutorial() { return false; }
    bool CheckStartIAPTutorial() { return false; }
    bool CheckStartPvpTutorial() { return false; }

    static inline engine::Ref<TutorialController> inst;
    bool tutorialsOn = true;
    bool dodgeTutorialActive = false;
    bool blockTutorialActive = false;
    bool tutorialStarted = false;
    int blockEquipChecks = 0;
};

}  // namespace game
