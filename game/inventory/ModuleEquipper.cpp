/*
 * Shows the selected attachment and moves the container that holds all of them between the
 * customizer's bone and the robot. Init hooks each part so its module is initialised when built,
 * then equips the saved id. EquipModule hides the old module and gets the next through Module,
 * which builds it on demand. Entering and leaving customization only moves the container, so the
 * selection stays as it was.
 */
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
    for (size_t id = 0; id < moduleParts.size(); ++id)
        if (engine::DeferredPart* part = moduleParts[id].get())
            part->WhenBuilt([this, id] {
                if (ModuleOutfit* outfit = _modules[id].Get()) outfit->Init();
            });
    // The hooks above come first, because this equip can build the saved part, whose module then
    // needs its Init.
    EquipModule(PrefsInventory::GetSelectedOutfitIdOfType(CustomizationType::ATTACH), true);
    OnCustomizationModeExit();
}

bool ModuleEquipper::EquipModule(int newOutfitID, bool quiet) {
    newOutfitID = OutfitIdInTable(newOutfitID, _modules.size());
    if (newOutfitID == selectedOutfitID) return false;
    selectedOutfitID = newOutfitID;
    if (ModuleOutfit* current = currentModule.Get(); current && current->isActive) current->Hide();
    currentModule = Module(newOutfitID);
    if (ModuleOutfit* next = currentModule.Get()) {
        if (!next->isActive) next->Show(quiet);
    } else if (PlayerCustomizer* customizer = PlayerCustomizer::inst.Get()) {
        // An id without a module puts the body back to 0 on the preview, the robot and the
        // win-pose double.
        customizer->SetCustomRobotBody(0);
    }
    return true;
}

ModuleOutfit* ModuleEquipper::Module(int outfitID) {
    if (outfitID < 0 || static_cast<size_t>(outfitID) >= _modules.size()) return nullptr;
    const auto id = static_cast<size_t>(outfitID);
    // Ensure has to come before the read below, since the entry is empty until its part is built.
    if (id < moduleParts.size() && moduleParts[id]) moduleParts[id]->Ensure();
    return _modules[id].Get();
}

bool ModuleEquipper::HasModule(int outfitID) const {
    return outfitID >= 0 && static_cast<size_t>(outfitID) < moduleParts.size() &&
           moduleParts[static_cast<size_t>(outfitID)];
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
