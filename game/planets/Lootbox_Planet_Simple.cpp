#include "game/planets/Lootbox_Planet_Simple.h"

#include "engine/scene/Transform.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/lootboxes/LootBoxSM_buySimple.h"
#include "game/lootboxes/LootBoxType.h"

namespace game {

void Lootbox_Planet_Simple::Init(Callback onComplete) {
    onFlyboxComplete = std::move(onComplete);
    Deact();
}

void Lootbox_Planet_Simple::Deact() {
    isActive = false;
    shown = false;
    claimTease = false;
    collectFXActive = false;
}

void Lootbox_Planet_Simple::ActivateAndSetPosition(engine::Vector3 position) {
    isActive = true;
    GetTransform().SetPosition(position);
}

void Lootbox_Planet_Simple::ShowUp(float showDelay, bool tease) {
    delay = showDelay;
    shown = true;
    claimTease = tease;
}

void Lootbox_Planet_Simple::SetClaimTease(bool tease) {
    claimTease = tease;
}

void Lootbox_Planet_Simple::HideDown() {
    shown = false;
    claimTease = false;
}

void Lootbox_Planet_Simple::Collect(engine::Vector3 /*posCenter*/) {
    claimTease = false;
    if (LootBoxSM_buySimple* shop = LootBoxSM_buySimple::inst.Get())
        shop->AddLootBoxes(1, true);
    else
        PlayerPrefsController::AddLootBoxesOfTypeQuantity(LootBoxType::SIMPLE, 1, true);
    shown = false;
    if (onFlyboxComplete) onFlyboxComplete();
}

}  // namespace game
