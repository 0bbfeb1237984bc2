/*
 * Moves two arrow pictures in mirror image around resting places that InitArrowsShake reads once,
 * driven by a repeating tween.
 */
#include "game/ui/ArrowsShakeFx.h"

#include "game/battle/equipment/EquipSlotsController.h"

namespace game {

void ArrowsShakeFx::InitArrowsShake() {
    if (rt_fx_arrow_left) {
        fx_posX_left = rt_fx_arrow_left->anchoredPosition.x;
        posY = rt_fx_arrow_left->anchoredPosition.y;
    }
    if (rt_fx_arrow_right) fx_posX_right = rt_fx_arrow_right->anchoredPosition.x;
    // The step captures this, so the object must stay at its address once built. Without the slots
    // controller the raw value stands in for the curve.
    tween_arrowsShake = TweenValue(ARROWS_SHAKE_TIME, [this](float v) {
        const EquipSlotsController* slots = EquipSlotsController::inst.Get();
        PlaceArrows(slots ? slots->curve_slotApplyItem.Evaluate(v) : v);
    });
    tween_arrowsShake.looping = Tween::Looping::REPEAT;
    tween_arrowsShake.SetDelay(ARROWS_SHAKE_PAUSE);
}

void ArrowsShakeFx::PlaceArrows(float c) {
    // With resting x of -100 and 100, c = 0.5 puts the pictures at -95 and 95. The left picture's
    // height serves both.
    if (rt_fx_arrow_left) rt_fx_arrow_left->anchoredPosition = {fx_posX_left + ARROWS_SHAKE_DX * c, posY};
    if (rt_fx_arrow_right) rt_fx_arrow_right->anchoredPosition = {fx_posX_right - ARROWS_SHAKE_DX * c, posY};
}

}  // namespace game
