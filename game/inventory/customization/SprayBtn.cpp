/*
 * Opens the outfit menu on a click and switches the unseen-outfit badge. Init publishes the button
 * through inst, which OnDestroy takes back.
 */
#include "game/inventory/customization/SprayBtn.h"

#include "engine/ui/Button.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/ui/TutorialController.h"

namespace game {

void SprayBtn::OnDestroy() {
    // Another button may have taken inst over by now; its entry is left alone.
    if (inst == this) inst = nullptr;
}

void SprayBtn::Init() {
    inst = this;
    if (!button) button = GetComponent<engine::Button>();
    if (button) button->onClick = [this] { OnClick(); };
}

void SprayBtn::OnClick() {
    // A missing tutorial or equip screen doesn't block the click; one that is present has to
    // permit it, the equip screen by being OFF.
    if (TutorialController::inst && !TutorialController::inst->SprayBtn_CanClick()) return;
    if (EquipItemScreen::inst && EquipItemScreen::inst->flowChecker.currState != FlowChecker::FlowState::OFF) return;
    if (CustomizationMenu::inst) CustomizationMenu::inst->ShowUp();
}

void SprayBtn::CheckNotification() {
    const bool unseen = CustomizationMenu::inst && CustomizationMenu::inst->HasAtLeastOneUnseenSkin();
    if (go_notification) go_notification->SetActive(unseen);
}

void SprayBtn::DeactNotification() {
    if (go_notification) go_notification->SetActive(false);
}

}  // namespace game
