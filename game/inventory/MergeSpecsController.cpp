/*
 * Shows what one rarity step does to a single spec: the new value in green with the gain rising
 * and fading beside it, or the present value in white if the spec cannot grow. The order of calls
 * matters: SetSpec binds the row and clears any multiplier, MultiplyVisualBy may then set one, and
 * CalculateSpec writes the texts. Init comes before them, since it records the colour and position
 * that the gain effect works from.
 */
#include "game/inventory/MergeSpecsController.h"

#include "engine/scene/GameObject.h"
#include "game/battle/equipment/EquipmentSpec.h"
#include "game/inventory/_Plus1effect.h"

namespace game {

void MergeSpecsController::Init() {
    if (upgradedAmountTxt) {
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
        // With v = 0.5 the ease gives 0.75, so the text stands 15 * 0.75 = 11.25 above its
        // recorded place.
        if (rt_upgradedAmount)
            rt_upgradedAmount->anchoredPosition = {upgradedAmountPos.x,
                                                   upgradedAmountPos.y + upAmountDY * Easing::OutQuad::inst.Evaluate(v)};
    });
    tween_upEffect.onComplete = [this] {
        if (upgradedAmountTxt) upgradedAmountTxt->GetGameObject().SetActive(false);
    };
}

void MergeSpecsController::SetSpec(EquipmentSpecRef spec, bool theSame) {
    maintainedSpec = spec;
    usesMultiplier = false;
    multiplier = 1.0f;
    if (theSame || !spec) return;
    if (specNameTxt) specNameTxt->text = spec->GetNameWithColon();
    if (img_specIcon) {
        const engine::GameObject* icon = spec->icon.Get();
        const engine::Image* source = icon ? icon->GetComponent<engine::Image>() : nullptr;
        img_specIcon->GetGameObject().SetActive(source != nullptr);
        if (source) img_specIcon->sprite = source->sprite;
    }
}

void MergeSpecsController::MultiplyVisualBy(const MergeSpecsController* other) {
    if (!other || !other->maintainedSpec) return;
    multiplier = other->maintainedSpec->currValue;
    usesMultiplier = true;
}

engine::RectTransform* MergeSpecsController::CalculateSpec() {
    if (!maintainedSpec) return nullptr;
    const float m = usesMultiplier ? multiplier : 1.0f;
    if (!maintainedSpec->canUpgrade) {
        if (specValueTxt) {
            specValueTxt->text = EquipmentSpec::FloatToString(maintainedSpec->currValue * m) + maintainedSpec->valueAppend;
            specValueTxt->color = engine::Color::White();
        }
        tween_upEffect.Break();
        if (upgradedAmountTxt) upgradedAmountTxt->GetGameObject().SetActive(false);
        // The panel animates only the fields this method returns, so one left squashed by an
        // earlier run is put back to full height here.
        if (rt_value) rt_value->GetTransform().localScale = engine::Vector3::One();
        return nullptr;
    }
    float next = 0.0f;
    // Value and gain take the same factor: a next value of 12, a gain of 2 and a factor of 3 show
    // as 36 and a gain of 6. The factor goes into the texts only, not into the spec.
    const float gain = maintainedSpec->CalculateNextRarityLvl(false, next) * m;
    if (upgradedAmountTxt) {
        upgradedAmountTxt->text = (gain > 0.0f ? "+" : "") + EquipmentSpec::FloatToString(gain) + maintainedSpec->valueAppend;
        upgradedAmountTxt->GetGameObject().SetActive(true);
    }
    if (specValueTxt) {
        specValueTxt->text = EquipmentSpec::FloatToString(next * m) + maintainedSpec->valueAppend;
        specValueTxt->color = {0.0f, 1.0f, 0.0f, 1.0f};
    }
    tween_upEffect.Start();
    return rt_value.Get();
}

void MergeSpecsController::ApplyNextRarityLvl() {
    if (!maintainedSpec || !maintainedSpec->canUpgrade) return;
    float next = 0.0f;
    maintainedSpec->CalculateNextRarityLvl(true, next);
}

}  // namespace game
