/*
 * Shows a charge by sliding a mask away from its authored place. Start records the layout that
 * SetPercent works from, then hides the gauge.
 */
#include "game/battle/ChargeFill.h"

#include "engine/scene/GameObject.h"

namespace game {

void ChargeFill::Awake() {
    inst = this;
}

void ChargeFill::Start() {
    if (engine::RectTransform* mask = rt_mask.Get()) {
        maskPosStd = mask->anchoredPosition;
        // Empty lies one sizeDelta.y below the authored place: with y 10 and a height of 100 it is
        // -90, and half charge gives -40.
        maskEmptyY = maskPosStd.y - mask->sizeDelta.y;
    }
    if (engine::RectTransform* fill = rt_fill.Get()) {
        fillGlobalPosStd = fill->GetTransform().Position();
        img_fill = fill->GetComponent<engine::Image>();
    }
    HideDown();
}

void ChargeFill::ShowUp() {
    GetGameObject().SetActive(true);
}

void ChargeFill::HideDown() {
    GetGameObject().SetActive(false);
}

void ChargeFill::SetPercent(float p) {
    if (engine::RectTransform* mask = rt_mask.Get())
        mask->anchoredPosition = {maskPosStd.x, maskEmptyY + (maskPosStd.y - maskEmptyY) * p};
    // World positions are restored after the mask has moved, so a fill or background parented to
    // it stays still.
    if (engine::RectTransform* fill = rt_fill.Get()) fill->GetTransform().SetPosition(fillGlobalPosStd);
    if (engine::RectTransform* bg = rt_bg.Get()) bg->GetTransform().SetPosition(fillGlobalPosStd);
    if (engine::Image* image = img_fill.Get()) image->color = fillGradient.Evaluate(p);
}

}  // namespace game
