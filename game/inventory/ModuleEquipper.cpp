#include "game/inventory/ModuleEquipper.h"

#include "engine/scene/Transform.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/core/save/PrefsInventory.h"
#include "game/inventory/PlayerCustomizer.h"
#include "game/inventory/customization/ModuleOutfit.h"
#include "game/inventory/customization/OutfitIds.h"

namespace game {

void ModuleEquipper::Init() {
    EquipModule(PrefsInventory::GetSelectedOutfitIdOfType(CustomizationType::ATTACH), true);
    OnCustomizationModeExit();
}

bool ModuleEquipper::EquipModule(int newOutfitID, bool quiet) {
    newOutfitID = OutfitIdInTable(newOutfitID, _modules.size());
    if (newOutfitID == selectedOutfitID) return false;
    selectedOutfitID = newOutfitID;
    if (ModuleOutfit* current = currentModule.Get(); current && current->isActive) current->Hide();
    currentModule = _modules.empty() ? nullptr : _modules[static_cast<size_t>(newOutfitID)].Get();
    if (ModuleOutfit* next = currentModule.Get()) {
        if (!next->isActive) next->Show(quiet);
    } else if (PlayerCustomizer* customizer = PlayerCustomizer::inst.Get()) {
        customizer->SetCustomRobotBody(0);
    }
    return true;
}

void ModuleEquipper::OnCustomizationModeEnter() {
    engine::Transform* container = modulesContainer.Get();
    if (!container || !parentBoneInCustomizer) return;
    container->SetParent(parentBoneInCustomizer.Get());
    container->localPosition = engine::Vector3::Zero();
    container->SetLocalEulerAngles(engine::Vector3::Zero());
    container->localScale = {scaleOnPreview, scaleOnPreview, scaleOnPreview};
}

void ModuleEquipper::OnCustomizationModeExit() {
    const PlayerController* player = PlayerController::inst.Get();
    if (PlayerRobot* robot = player ? player->playerRobot.Get() : nullptr)
        robot->ParentCustomizationModules(modulesContainer.Get());
}

}  // namespace game
