/*
 * Turns three box counts into the card's picture, header and label, and into the list of boxes to
 * fly off. Prepare sets all of this before the card is fired, and ShowUpComplete then hands the
 * list, lbTypesQuantsArray, to the flight controller. The list holds one pair for each kind with a
 * positive count.
 */
#include "game/services/IncomeVIP_lboxes.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Easing.h"
#include "game/ui/FlyingLootboxes3DController.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

void IncomeVIP_lboxes::Prepare(int quantity_simple, int quantity_advanced, int quantity_ultra) {
    const int total = quantity_simple + quantity_advanced + quantity_ultra;
    // Each comparison adds 0 or 1: counts of 2, 0 and 1 give two kinds, and so the mixed picture.
    const int kinds = (quantity_simple > 0) + (quantity_advanced > 0) + (quantity_ultra > 0);
    Show(go_quantTxtBg, total > 1);
    if (engine::Text* t = txt_quantity.Get()) {
        t->GetGameObject().SetActive(total > 1);
        // A total of 1 leaves the hidden label's old text and totalInText alone, so the two still
        // match.
        if (total > 1 && total != totalInText) {
            t->text = "+" + std::to_string(total);
            totalInText = total;
        }
    }
    Show(go_header_one, total == 1);
    Show(go_header_many, total > 1);
    Show(go_var_mixed, kinds > 1);
    lbTypesQuantsArray.reserve(3);  // one pair per kind at most, so a new batch never grows it
    if (static_cast<int>(lbTypesQuantsArray.size()) != kinds) lbTypesQuantsArray.resize(static_cast<size_t>(kinds));
    size_t at = 0;
    const std::pair<LootBoxType, int> all[] = {
        {LootBoxType::SIMPLE, quantity_simple}, {LootBoxType::ADVANCED, quantity_advanced}, {LootBoxType::ULTRA, quantity_ultra}};
    // The same test as in kinds, so at ends equal to the array's size and never writes past it.
    for (const auto& kind : all)
        if (kind.second > 0) lbTypesQuantsArray[at++] = kind;
    const auto pictures = [kinds](int n, bool present, const engine::Ref<engine::GameObject>& one,
                                  const engine::Ref<engine::GameObject>& three, const engine::Ref<engine::GameObject>& many) {
        // A kind's own picture needs a batch of nothing else: 3 ultra boxes show the picture for
        // three, 2 or 4 the one for many.
        const bool only = present && kinds == 1;
        Show(one, only && n == 1);
        Show(three, only && n == 3);
        Show(many, only && n != 1 && n != 3);
    };
    pictures(quantity_advanced, quantity_advanced > 0, go_var_blue_1, go_var_blue_3, go_var_blue_many);
    pictures(quantity_ultra, quantity_ultra > 0, go_var_red_1, go_var_red_3, go_var_red_many);
}

void IncomeVIP_lboxes::OnUpdate_showUp(float p) {
    SetCardScale(Easing::OutBack::inst.Evaluate(p));
}

void IncomeVIP_lboxes::OnUpdate_hideDown(float p) {
    SetCardScale(Easing::InQuad::inst.Evaluate(p));
}

void IncomeVIP_lboxes::ShowUpComplete() {
    FlyingLootboxes3DController* boxes = FlyingLootboxes3DController::inst.Get();
    const engine::RectTransform* r = rt.Get();
    // The flight starts from the card's place on the canvas; without the controller or the card's
    // transform nothing is launched.
    if (boxes && r) boxes->EngageLootboxesDirect(nullptr, engine::GetCanvasPoint(*r), true, lbTypesQuantsArray);
}

}  // namespace game
