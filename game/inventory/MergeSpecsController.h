#pragma once
// One preview row of the merge panel: a spec of the kept item with the value it will have one
// rarity up, simulated by the same rule the merge applies and the next start rebuilds.
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/equipment/EquipmentSpecRef.h"
#include "game/core/TweenValue.h"

namespace game {

class MergeSpecsController : public engine::Behaviour {
public:
    void Init();
    // Unless theSame, also the name and the icon.
    void SetSpec(EquipmentSpecRef spec, bool theSame);
    // The value field when the spec will grow, none when it stays.
    engine::RectTransform* CalculateSpec();
    void ApplyNextRarityLvl();
    void MultiplyVisualBy(const MergeSpecsController* other);

    static constexpr float upAmountDY = 15.0f;
    static constexpr float upAmountEffectTime = 0.55f;

    engine::Ref<engine::Text> specNameTxt;
    engine::Ref<engine::Text> specValueTxt;
    engine::Ref<engine::Text> upgradedAmountTxt;
    engine::Ref<engine::RectTransform> rt_upgradedAmount;
    engine::Ref<engine::RectTransform> rt_value;
    engine::Ref<engine::RectTransform> rt_specIcon;
    engine::Ref<engine::Image> img_specIcon;
    engine::Color upgradedAmountColor = engine::Color::White();
    engine::Vector2 upgradedAmountPos;
    TweenValue tween_upEffect;
    EquipmentSpecRef maintainedSpec;
    float multiplier = 1.0f;
    bool usesMultiplier = false;
};

}  // namespace game
