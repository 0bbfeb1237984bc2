/*
 * Turns a colour id into a texture on the shared body material; the saved id at start-up and a
 * live pick take the same path.
 */
#include "game/inventory/customization/ColorChanger.h"

#include "game/core/save/PrefsInventory.h"
#include "game/inventory/customization/OutfitIds.h"

namespace game {

void ColorChanger::Init() {
    SetColor(PrefsInventory::GetSelectedOutfitIdOfType(CustomizationType::COLOR), true);
}

bool ColorChanger::SetColor(int newOutfitID, bool quiet) {
    // Corrected before the comparison: with 5 textures, id 9 becomes 0, and the call returns false
    // if 0 is already selected.
    newOutfitID = OutfitIdInTable(newOutfitID, robotTextures.size());
    if (newOutfitID == selectedOutfitID) return false;
    selectedOutfitID = newOutfitID;
    const auto id = static_cast<size_t>(newOutfitID);
    if (!quiet && id < _colorPoofEffects.size() && _colorPoofEffects[id]) _colorPoofEffects[id]->Play(true);
    if (robotMaterial && id < robotTextures.size()) {
        robotMaterial->SetTexture("_MainTex", robotTextures[id]);
        robotMaterial->SetTexture("_EmissionMap", robotTextures[id]);
    }
    return true;
}

}  // namespace game
