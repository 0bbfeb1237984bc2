/*
 * Fills a currency card before it is fired and scales it as it pops in and out; Prepare keeps the
 * amount in quantityAdded for the step where a derived card hands it over.
 */
#include "game/services/IncomeVIP_amount.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Easing.h"

namespace game {

void IncomeVIP_amount::Prepare(int quantity, int variant_123) {
    int variant = variant_123;
    // With the limits 500 and 3000, an amount of 500 gives picture 1, 501 and 3000 give 2, and
    // 3001 gives 3.
    if (variant <= 0) variant = quantity <= quantiyLimit_var1 ? 1 : quantity > quantiyLimit_var2 ? 3 : 2;
    const engine::Ref<engine::GameObject>* pictures[] = {&go_var1, &go_var2, &go_var3};
    for (int i = 0; i < 3; ++i)
        if (engine::GameObject* go = pictures[i]->Get()) go->SetActive(variant == i + 1);
    if (engine::Text* t = txt_quantity.Get(); t && quantityInText != quantity) {
        t->text = std::to_string(quantity);
        quantityInText = quantity;
    }
    quantityAdded = quantity;
}

void IncomeVIP_amount::OnUpdate_showUp(float p) {
    SetCardScale(Easing::OutBack::inst.Evaluate(p));
}

void IncomeVIP_amount::OnUpdate_hideDown(float p) {
    SetCardScale(Easing::InQuad::inst.Evaluate(p));
}

}  // namespace game
