/*
 * Turns a face id into a texture on the shared face material, for the saved id and a live pick
 * alike.
 */
#include "game/inventory/customization/FaceChanger.h"

#include "game/core/save/PrefsInventory.h"
#include "game/inventory/customization/OutfitIds.h"

namespace game {

void FaceChanger::Init() {
    SetFace(PrefsInventory::GetSelectedOutfitIdOfType(CustomizationType::FACE), true);
}

bool FaceChanger::SetFace(int newOutfitID, bool quiet) {
    newOutfitID = OutfitIdInTable(newOutfitID, faceTextures.size());
    if (newOutfitID == selectedOutfitID) return false;
    selectedOutfitID = newOutfitID;
    if (!quiet && _changeEffect) _changeEffect->Play(true);
    // An empty table also yields id 0, so this check is what keeps the index in range.
    if (faceMaterial && !faceTextures.empty())
        faceMaterial->SetTexture("_MainTex", faceTextures[static_cast<size_t>(newOutfitID)]);
    return true;
}

}  // namespace game
