/*
 * Swaps the real robot for the preview and passes outfit picks on to the colour, face and
 * attachment changers. Enable hides the robot and takes the attachments; Hide only starts a turn
 * back to angle 0, and the end of that turn calls Disable, which gives both back. Equip lets the
 * matching changer decide whether anything changed, and saves only then. Init comes before the
 * rest, as it sets inst and builds the turn.
 */
#include "game/inventory/PlayerCustomizer.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/PlayerWinPosDouble.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsInventory.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/customization/ColorChanger.h"
#include "game/inventory/customization/CustomizationCell.h"
#include "game/inventory/customization/FaceChanger.h"
#include "game/inventory/customization/PlayerCustomizerAnimator.h"

namespace game {

void PlayerCustomizer::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void PlayerCustomizer::Init() {
    // Set before the equipper starts, because equipping an id without a module reaches
    // SetCustomRobotBody through inst.
    inst = this;
    engine::GameObject& go = GetGameObject();
    go.SetActive(true);
    if (ModuleEquipper* equipper = _equipper.Get()) equipper->Init();
    if (FaceChanger* face = _faceChanger.Get()) face->Init();
    if (ColorChanger* color = _colorChanger.Get()) color->Init();
    if (PlayerCustomizerAnimator* animator = _robotAnimator.Get()) animator->Init();
    // The value runs from 1 to 0 and scales rotFrom, so a start at -90 passes -45 halfway and ends
    // at 0. rotFrom is read at each step, which lets Hide set it just before the start.
    tweenHide = TweenValue(
        1.0f, 0.0f, hideTime,
        [this](float v) { GetTransform().SetLocalEulerAngles({0.0f, rotFrom * v, 0.0f}); },
        &Easing::InOutQuad::inst);
    tweenHide.onComplete = [this] { Disable(); };
    // Switched off directly, since Disable would also play the poof and the sound.
    go.SetActive(false);
}

void PlayerCustomizer::Enable() {
    active = true;
    const PlayerController* player = PlayerController::inst.Get();
    if (PlayerRobot* robot = player ? player->playerRobot.Get() : nullptr) robot->SetHiddenOnCustomization(true);
    GetGameObject().SetActive(true);
    if (ModuleEquipper* equipper = _equipper.Get()) equipper->OnCustomizationModeEnter();
    if (particlesVortex) particlesVortex->Play(true);
    if (particlesPoof) particlesPoof->Play(true);
    if (SoundPlayer::inst) SoundPlayer::inst->PlayUpgrade();
}

void PlayerCustomizer::Hide(bool mute) {
    // Kept in a field because Disable reads it later, when the turn has ended.
    muteOnHide = mute;
    if (PlayerCustomizerAnimator* animator = _robotAnimator.Get()) animator->PlayGoPrepare();
    if (particlesVortex) particlesVortex->Play(true);
    // fmod keeps the sign and leaves less than a full turn; the two shifts then bring the angle
    // within -180 to 180, so the preview turns back the short way. For example 270 becomes -90,
    // and 450 becomes 90.
    float y = std::fmod(GetTransform().LocalEulerAngles().y, 360.0f);
    if (y > 180.0f) y -= 360.0f;
    if (y < -180.0f) y += 360.0f;
    rotFrom = y;
    tweenHide.Start();
}

void PlayerCustomizer::Disable() {
    active = false;
    GetGameObject().SetActive(false);
    const PlayerController* player = PlayerController::inst.Get();
    if (PlayerRobot* robot = player ? player->playerRobot.Get() : nullptr) robot->SetHiddenOnCustomization(false);
    if (ModuleEquipper* equipper = _equipper.Get()) equipper->OnCustomizationModeExit();
    if (particlesPoof) particlesPoof->Play(true);
    if (!muteOnHide && SoundPlayer::inst) SoundPlayer::inst->PlayUpgrade();
}

void PlayerCustomizer::Equip(CustomizationCell& cell, bool fromOutsideTheMenu) {
    const CustomizationType type = cell.customizationType;
    // Read before the changer overwrites its selection; the old cell is looked up by this id at
    // the end.
    const int previous = GetSelectedOutfitIdOfType(type);
    bool changed = false;
    switch (type) {
        case CustomizationType::COLOR:
            changed = _colorChanger && _colorChanger->SetColor(cell.outfitID, fromOutsideTheMenu);
            break;
        case CustomizationType::FACE:
            changed = _faceChanger && _faceChanger->SetFace(cell.outfitID, fromOutsideTheMenu);
            break;
        case CustomizationType::ATTACH:
            changed = _equipper && _equipper->EquipModule(cell.outfitID, fromOutsideTheMenu);
            break;
    }
    if (!changed) return;
    PrefsInventory::SetSelectedOutfitIdOfType(type, cell.outfitID);
    // An equip from outside the menu is applied and saved, but skips the admiring animation and
    // the refresh of the old cell.
    if (fromOutsideTheMenu) return;
    if (PlayerCustomizerAnimator* animator = _robotAnimator.Get()) animator->Admire();
    if (CustomizationMenu* menu = CustomizationMenu::inst.Get())
        if (CustomizationCell* old = menu->GetCell(type, previous)) old->Prepare();
}

// A missing changer reads as 0, while an equipper that has not equipped yet gives -1.
int PlayerCustomizer::GetSelectedOutfitIdOfType(CustomizationType customizationType) const {
    switch (customizationType) {
        case CustomizationType::ATTACH: return _equipper ? _equipper->selectedOutfitID : 0;
        case CustomizationType::FACE: return _faceChanger ? _faceChanger->selectedOutfitID : 0;
        case CustomizationType::COLOR: return _colorChanger ? _colorChanger->selectedOutfitID : 0;
    }
    return 0;
}

// The preview, the robot and the win-pose double get the same id so their bodies match; one that
// is absent is skipped, and robotBodyID still keeps the id.
void PlayerCustomizer::SetCustomRobotBody(int bodyID) {
    robotBodyID = bodyID;
    if (PlayerCustomizerAnimator* animator = _robotAnimator.Get()) animator->SetCustomRobotBody(bodyID);
    const PlayerController* player = PlayerController::inst.Get();
    if (PlayerRobot* robot = player ? player->playerRobot.Get() : nullptr) robot->SetBodyID(bodyID);
    if (PlayerWinPosDouble* twin = PlayerWinPosDouble::inst.Get()) twin->SetBodyID(bodyID);
}

}  // namespace game
