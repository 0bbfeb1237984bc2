#include "game/ui/ButtonPlay.h"

#include "engine/scene/GameObject.h"
#include "game/battle/GSt_prepare.h"
#include "game/ui/NewMainMenu.h"

namespace game {

void ButtonPlay::Init() {
    inst = this;
    inited = true;
    if (button) button->onClick = [this] { OnClick(); };
    Hide();
}

void ButtonPlay::Show() {
    shown = true;
    if (button) button->GetGameObject().SetActive(true);
}

void ButtonPlay::Hide() {
    shown = false;
    if (button) button->GetGameObject().SetActive(false);
}

void ButtonPlay::OnClick() {
    if (!shown) return;
    Hide();
    if (NewMainMenu::inst) NewMainMenu::inst->Hide();
    GSt_prepare::inst->OnPlayButtonPressed();
}

}  // namespace game
