#include "game/ui/CurrencyCounterGUI.h"

#include "engine/scene/GameObject.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/ui/CountersGUI.h"

namespace game {

namespace {
constexpr float kBumpTime = 0.4f;
constexpr float kBumpHeight = 0.5f;  // extra vertical scale at the curve's peak
}  // namespace

void CurrencyCounterGUI::InitCounter() {
    if (txt_quantity) rt_text = txt_quantity->GetComponent<engine::RectTransform>();
    tween_animateTxt = TweenValue(kBumpTime, [this](float v) { BumpStep(v); });
}

void CurrencyCounterGUI::ShowQuantity(int quantity, bool animate) {
    if (txt_quantity) txt_quantity->text = CountersGUI::QuantityToString(quantity);
    if (animate) tween_animateTxt.Start();
}

void CurrencyCounterGUI::BumpStep(float v) {
    if (!rt_text) return;
    // The slots own the curve; the counters only evaluate it.
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    const float c = slots ? slots->curve_slotApplyItem.Evaluate(v) : 0.0f;
    rt_text->GetTransform().localScale = {1.0f, 1.0f + kBumpHeight * c, 1.0f};
}

}  // namespace game
