/*
 * Turns a tab click into a change of the menu's current tab. Clicks have to pass the menu's
 * CanClick, while a direct call to Press skips that check. With a menu present, currTab ends up
 * naming this tab, and the next press reads it to know which one to release.
 */
#include "game/inventory/customization/CustomizeButtonBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/customization/CustomizationCellsPool.h"

namespace game {

void CustomizeButtonBase::Init(CustomizationCellsPool* pool) {
    cellsPool = pool;
    if (!button) button = GetComponent<engine::Button>();
    if (!image) image = GetComponent<engine::Image>();
    if (button)
        button->onClick = [this] {
            if (CustomizationMenu::inst && CustomizationMenu::inst->CanClick()) Press(false);
        };
}

void CustomizeButtonBase::Press(bool mute) {
    if (!mute && _clickSound) _clickSound->Play();
    if (image) image->sprite = _pressedSprite;
    if (cellsPool) cellsPool->Show();
    CustomizationMenu* menu = CustomizationMenu::inst.Get();
    if (!menu) return;
    // Pressing the current tab again skips the release, which would hide the pool just shown.
    if (CustomizeButtonBase* previous = menu->currTab.Get(); previous && previous != this) previous->Release();
    menu->currTab = this;
}

void CustomizeButtonBase::Release() {
    if (image) image->sprite = _unPressedSprite;
    if (cellsPool) cellsPool->Hide();
}

}  // namespace game
