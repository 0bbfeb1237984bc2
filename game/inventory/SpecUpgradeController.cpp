/*
 * Draws one bound spec and its comparison, and upgrades that spec on request. Prepare binds the
 * spec and drops the earlier multiplier, so MultiplyVisualBy has to follow it. The value text and
 * the comparison both read ShownValue, which keeps the multiplier in one place. The arrow
 * positions are static: the first Init that finds them unset takes them from its own arrow for the
 * rows after it.
 */
#include "game/inventory/SpecUpgradeController.h"

#include "engine/scene/GameObject.h"
#include "game/battle/equipment/EquipmentSpec.h"
#include "game/inventory/_Plus1effect.h"

namespace game {

void SpecUpgradeController::ResetStatics() {
    // A negative x marks the positions as unset, so the next Init with an arrow places them again.
    ArrowPosX = -1.0f;
    ArrowPosY_Up = 13.5f;
    ArrowPosY_Down = 13.5f;
}

void SpecUpgradeController::PlaceArrows(engine::Vector2 pos, engine::Vector2 size) {
    ArrowPosX = pos.x;
    ArrowPosY_Up = pos.y;
    // The two places lie one arrow height apart: y 10 with height 8 gives 10 for up and 18 for
    // down.
    ArrowPosY_Down = pos.y + size.y;
}

void SpecUpgradeController::Init() {
    if (upgradedAmountTxt) {
        // The colour and position at rest are stored once, and each effect step is computed from
        // them, so repeated upgrades do not make the text drift.
        upgradedAmountColor = upgradedAmountTxt->color;
        upgradedAmountTxt->GetGameObject().SetActive(false);
    }
    if (rt_upgradedAmount) upgradedAmountPos = rt_upgradedAmount->anchoredPosition;
    tween_upEffect = TweenValue(upAmountEffectTime, [this](float v) {
        if (upgradedAmountTxt) {
            engine::Color c = upgradedAmountColor;
            c.a = _Plus1effect::AlphaAt(v);
            upgradedAmountTxt->color = c;
        }
        if (rt_upgradedAmount)
            rt_upgradedAmount->anchoredPosition = {upgradedAmountPos.x,
                                                   upgradedAmountPos.y + upAmountDY * Easing::OutQuad::inst.Evaluate(v)};
    });
    tween_upEffect.onComplete = [this] {
        if (upgradedAmountTxt) upgradedAmountTxt->GetGameObject().SetActive(false);
    };
    if (rt_specArrow) {
        if (ArrowPosX < 0.0f) PlaceArrows(rt_specArrow->anchoredPosition, rt_specArrow->sizeDelta);
        arrowCurrScale = rt_specArrow->GetTransform().localScale;
        rt_specArrow->GetGameObject().SetActive(false);
    }
}

void SpecUpgradeController::Prepare(EquipmentSpecRef spec, EquipmentSpecRef compare, EquipmentSpecRef compareMultiplier) {
    maintainedSpec = spec;
    specToCompare = compare;
    specToCompare_multiplier = compareMultiplier;
    usesMultiplier = false;
    multiplier = 1.0f;
    // With no spec the drawn texts and icon stay as they are, and later refreshes and upgrades do
    // nothing.
    if (!spec) return;
    if (specNameTxt) specNameTxt->text = spec->GetNameWithColon();
    UpdateValueTxt();
    UpdateColors();
    if (img_specIcon) {
        const engine::GameObject* icon = spec->icon.Get();
        const engine::Image* source = icon ? icon->GetComponent<engine::Image>() : nullptr;
        img_specIcon->GetGameObject().SetActive(source != nullptr);
        if (source) img_specIcon->sprite = source->sprite;
    }
    // Stops a rise still running from the spec shown before; the text is then hidden here.
    tween_upEffect.Break();
    if (upgradedAmountTxt) upgradedAmountTxt->GetGameObject().SetActive(false);
    if (rt_value) rt_value->GetTransform().localScale = engine::Vector3::One();
}

void SpecUpgradeController::CompareTo(EquipmentSpecRef compare, EquipmentSpecRef compareMultiplier) {
    specToCompare = compare;
    specToCompare_multiplier = compareMultiplier;
    UpdateColors();
}

void SpecUpgradeController::MultiplyVisualBy(const SpecUpgradeController* multiplierSpec) {
    if (!multiplierSpec || !multiplierSpec->maintainedSpec) return;
    // This is a copy, so call again after the other row's spec grows. Colours are not redone here;
    // a CompareTo after this call compares the multiplied value.
    multiplier = multiplierSpec->maintainedSpec->currValue;
    usesMultiplier = true;
    UpdateValueTxt();
}

float SpecUpgradeController::ShownValue() const {
    if (!maintainedSpec) return 0.0f;
    return maintainedSpec->currValue * (usesMultiplier ? multiplier : 1.0f);
}

void SpecUpgradeController::UpdateValueTxt() {
    if (!specValueTxt || !maintainedSpec) return;
    specValueTxt->text = EquipmentSpec::FloatToString(ShownValue()) + maintainedSpec->valueAppend;
}

void SpecUpgradeController::UpdateColors() {
    if (!maintainedSpec) return;
    engine::GameObject* arrow = rt_specArrow ? &rt_specArrow->GetGameObject() : nullptr;
    if (!specToCompare || specToCompare->currValue == maintainedSpec->currValue) {
        if (specValueTxt) specValueTxt->color = engine::Color::White();
        if (arrow) arrow->SetActive(false);
        return;
    }
    const float compared =
        specToCompare->currValue * (specToCompare_multiplier ? specToCompare_multiplier->currValue : 1.0f);
    // The sign of upStep tells which direction is good. For a spec that improves by falling, with
    // upStep -0.1, showing 1.5 against 2.0 makes both sides false, so it counts as better.
    const bool better = (ShownValue() > compared) == (maintainedSpec->upStep > 0.0f);
    const engine::Color color = better ? color_betterSpec : color_worseSpec;
    if (specValueTxt) specValueTxt->color = color;
    if (img_specArrow) img_specArrow->color = color;
    if (rt_specArrow) {
        arrow->SetActive(true);
        rt_specArrow->anchoredPosition = {ArrowPosX, better ? ArrowPosY_Up : ArrowPosY_Down};
        // The y scale is set to 1 or -1 outright, which flips the arrow for a worse spec and keeps
        // its x and z.
        arrowCurrScale = {arrowCurrScale.x, better ? 1.0f : -1.0f, arrowCurrScale.z};
        rt_specArrow->GetTransform().localScale = arrowCurrScale;
    }
}

void SpecUpgradeController::MultiplySpecArrowScaleY(float m) {
    if (!rt_specArrow) return;
    // Scales from the stored value, not the current one, so calls do not add up: on a down arrow
    // 1.2 gives -1.2, and a later 1 gives -1 again.
    rt_specArrow->GetTransform().localScale = {arrowCurrScale.x, arrowCurrScale.y * m, arrowCurrScale.z};
}

engine::RectTransform* SpecUpgradeController::ApplyUpgradeToSpec(int addLevels) {
    if (!maintainedSpec || !maintainedSpec->canUpgrade) return nullptr;
    // The gain is multiplied like the value, so the rising text matches the change on the row: a
    // gain of 2 with multiplier 3 reads as 6.
    const float gained = maintainedSpec->Upgrade(addLevels) * (usesMultiplier ? multiplier : 1.0f);
    if (upgradedAmountTxt) {
        upgradedAmountTxt->text =
            (gained > 0.0f ? "+" : "") + EquipmentSpec::FloatToString(gained) + maintainedSpec->valueAppend;
        upgradedAmountTxt->GetGameObject().SetActive(true);
        tween_upEffect.Start();
    }
    UpdateValueTxt();
    UpdateColors();
    return rt_value.Get();
}

}  // namespace game
