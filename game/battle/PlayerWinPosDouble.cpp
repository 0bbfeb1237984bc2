/*
 * Init must run before Show, because it pairs each armour object with its renderer and builds the
 * tween that Show starts. Show reads the customizer and the player controller afresh on each call,
 * so a changed outfit or armour appears at the next showing. SetBodyID works apart from both and
 * touches only the body renderer.
 */
#include "game/battle/PlayerWinPosDouble.h"

#include <string>

#include "engine/log/Log.h"
#include "game/battle/PlayerArmourComponent.h"
#include "game/battle/PlayerController.h"
#include "game/core/Easing.h"
#include "game/enemies/PlayerEnemyBackModule.h"
#include "game/inventory/PlayerCustomizer.h"

namespace game {

namespace {

void CollectRenderers(const std::vector<engine::Ref<engine::GameObject>>& objs,
                      std::vector<engine::Ref<engine::SkinnedMeshRenderer>>& out) {
    // A null object still adds a null entry, so index i means the same piece in both lists.
    // DressArmour depends on that pairing.
    out.clear();
    for (const engine::Ref<engine::GameObject>& o : objs)
        out.emplace_back(o ? o->GetComponent<engine::SkinnedMeshRenderer>() : nullptr);
}

}  // namespace

void PlayerWinPosDouble::Init() {
    inst = this;
    transform = &GetTransform();
    CollectRenderers(armourTopObjs, armourTopRenderers);
    CollectRenderers(armourBottomObjs, armourBottomRenderers);
    tweenShow = TweenValue(
        showTime,
        [this](float v) {
            if (!transform) return;
            // At v = 0 the double is at posHidden with zero scale. At v = 0.5 it is at z = -1.25
            // and half size, and at v = 1 it stands at the origin at full size.
            transform->SetPosition(posHidden * (1.0f - v));
            transform->localScale = {v, v, v};
        },
        &Easing::OutQuad::inst);
    Disable();
}

void PlayerWinPosDouble::Disable() {
    GetGameObject().SetActive(false);
}

void PlayerWinPosDouble::Show() {
    GetGameObject().SetActive(true);

    // -1 matches no index, so without a customizer or an equipper each accessory is deactivated.
    int outfit = -1;
    if (PlayerCustomizer* customizer = PlayerCustomizer::inst.Get())
        if (customizer->_equipper) outfit = customizer->_equipper->selectedOutfitID;
    backAccessoryCurr = nullptr;
    for (size_t i = 0; i < backAccessories.size(); ++i) {
        PlayerEnemyBackModule* module = backAccessories[i].Get();
        if (!module) continue;
        if (static_cast<int>(i) == outfit) {
            backAccessoryCurr = module;
            module->Activate();
        } else {
            module->Deactivate();
        }
    }

    const PlayerController* player = PlayerController::inst.Get();
    const PlayerArmourComponent* top = player ? player->armorTop.Get() : nullptr;
    const PlayerArmourComponent* bottom = player ? player->armorBottom.Get() : nullptr;
    // A null material pointer means nothing is equipped there, and DressArmour then hides those
    // objects.
    DressArmour(armourTopObjs, armourTopRenderers, top ? &top->material : nullptr);
    DressArmour(armourBottomObjs, armourBottomRenderers, bottom ? &bottom->material : nullptr);

    tweenShow.Start();
}

void PlayerWinPosDouble::DressArmour(const std::vector<engine::Ref<engine::GameObject>>& objs,
                                     const std::vector<engine::Ref<engine::SkinnedMeshRenderer>>& renderers,
                                     const std::shared_ptr<engine::Material>* material) {
    for (size_t i = 0; i < objs.size(); ++i) {
        if (!objs[i]) continue;
        objs[i]->SetActive(material != nullptr);
        if (material && i < renderers.size() && renderers[i]) renderers[i]->SetSharedMaterial(*material);
    }
}

void PlayerWinPosDouble::SetBodyID(int bodyID) {
    if (!bodySMR) return;
    if (bodyID < 0 || bodyID >= static_cast<int>(bodyMeshes.size())) {
        engine::Log::Error("PlayerWinPosDouble has no body mesh " + std::to_string(bodyID));
        return;
    }
    bodySMR->sharedMesh = bodyMeshes[static_cast<size_t>(bodyID)];
    if (bodyID != 0 && bodyID != 1) return;
    std::vector<std::shared_ptr<engine::Material>> slots = bodySMR->GetSharedMaterials();
    // Growing the list fills missing slots with null, so slot 1 can be written even on a renderer
    // with one material. Slot 0 keeps what it had.
    if (slots.size() < 2) slots.resize(2);
    slots[1] = bodyID == 1 ? bodyMaterial : faceMaterial;
    bodySMR->SetSharedMaterials(std::move(slots));
}

}  // namespace game
