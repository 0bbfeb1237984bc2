/*
 * Turns three outfit ids into sprites on five layered images, looking each outfit up as a cell of
 * the customization menu. The attachment is settled first because it decides whether the colour
 * and face layers are drawn at all. Images that are not bound are skipped, and while the menu does
 * not exist the portrait stays as it was.
 */
#include "game/meta/PvpRobotLooks.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/ModuleEquipper.h"
#include "game/inventory/PlayerCustomizer.h"
#include "game/inventory/customization/CustomizationCell.h"

namespace game {

void PvpRobotLooks::TakeImagesFromChildren() {
    engine::Ref<engine::Image>* const slots[] = {&img_shadowL, &img_shadowR, &img_attach, &img_color, &img_face};
    const auto& children = GetTransform().Children();
    // With fewer than five children the remaining fields keep what they held.
    for (size_t i = 0; i < 5 && i < children.size(); ++i)
        *slots[i] = children[i]->GetGameObject().GetComponent<engine::Image>();
}

bool PvpRobotLooks::WearsAttachment(int attachID) {
    const PlayerCustomizer* customizer = PlayerCustomizer::inst.Get();
    const ModuleEquipper* equipper = customizer ? customizer->_equipper.Get() : nullptr;
    // An id that cannot be checked against the modules counts as worn, so its picture still shows.
    if (!equipper || attachID < 0 || attachID >= static_cast<int>(equipper->_modules.size())) return true;
    return equipper->HasModule(attachID);
}

void PvpRobotLooks::ShowLooks(int attachID, int colorID, int faceID) {
    const CustomizationMenu* menu = CustomizationMenu::inst.Get();
    if (!menu) return;
    // From here on the cell's own outfitID is used instead of attachID: a negative attachID asks
    // for a random outfit and would not tell which one came out.
    const CustomizationCell* attach = menu->GetCell(CustomizationType::ATTACH, attachID);
    const std::string sprite = attach ? attach->sprite : std::string();
    // The menu's cell for wearing nothing shows a "none" sign; a robot that wears nothing
    // shows no attachment at all.
    const bool wearsSome = attach && WearsAttachment(attach->outfitID);
    for (const engine::Ref<engine::Image>* image : {&img_shadowL, &img_shadowR, &img_attach})
        if (engine::Image* i = image->Get()) {
            i->sprite = sprite;
            i->SetEnabled(wearsSome);
        }
    const bool ownBody = !attach || CustomizationMenu::IsDefaultRobotBody(attach->outfitID);
    const std::pair<const engine::Ref<engine::Image>*, std::pair<CustomizationType, int>> layers[] = {
        {&img_color, {CustomizationType::COLOR, colorID}}, {&img_face, {CustomizationType::FACE, faceID}}};
    for (const auto& [image, cell] : layers) {
        engine::Image* i = image->Get();
        if (!i) continue;
        i->SetEnabled(ownBody);
        // A hidden layer keeps its old sprite, and no cell is looked up for it.
        if (!ownBody) continue;
        const CustomizationCell* c = menu->GetCell(cell.first, cell.second);
        i->sprite = c ? c->sprite : std::string();
    }
}

}  // namespace game
