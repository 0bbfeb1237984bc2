#pragma once
// One spec row of the item screen: the spec's name, icon and value, the arrow and colour that
// compare it with the worn item's spec, and the rising amount an upgrade adds. The loot
// guarantee's preview uses the same rows. The row only shows a spec; the spec itself lives in
// its item, so the screen rebinds every row whenever it shows an item.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/equipment/EquipmentSpecRef.h"
#include "game/core/TweenValue.h"

namespace game {

class SpecUpgradeController : public engine::Behaviour {
public:
    void Init();
    // Binds the spec and what it is compared with (both may be none) and shows them.
    void Prepare(EquipmentSpecRef spec, EquipmentSpecRef specToCompare, EquipmentSpecRef specToCompare_multiplier);
    void CompareTo(EquipmentSpecRef specToCompare, EquipmentSpecRef specToCompare_multiplier);
    // The row shows its value times the other row's current value (damage times rounds).
    void MultiplyVisualBy(const SpecUpgradeController* multiplierSpec);
    // Grows the spec; the value field when it grew, none when the spec is at its top.
    engine::RectTransform* ApplyUpgradeToSpec(int addLevels);
    void UpdateValueTxt();
    void UpdateColors();
    void MultiplySpecArrowScaleY(float multiplier);

    // The value as shown (times the multiplier when used).
    float ShownValue() const;

    static void ResetStatics();
    // Where every row's arrow stands, from one arrow's place and size; the first row to start
    // up sets it unless content already has (the item card, built late, still sets it for all).
    static void PlaceArrows(engine::Vector2 pos, engine::Vector2 size);

    static inline engine::Color color_betterSpec{0.0f, 1.0f, 0.0f, 1.0f};
    static inline engine::Color color_worseSpec{1.0f, 87.0f / 255.0f, 71.0f / 255.0f, 1.0f};
    static inline float ArrowPosX = -1.0f;
    static inline float ArrowPosY_Up = 13.5f;
    static inline float ArrowPosY_Down = 13.5f;
    static constexpr float upAmountDY = 15.0f;
    static constexpr float upAmountEffectTime = 0.55f;

    engine::Ref<engine::Text> specNameTxt;
    engine::Ref<engine::Text> specValueTxt;
    engine::Ref<engine::Text> upgradedAmountTxt;
    engine::Ref<engine::RectTransform> rt_upgradedAmount;
    engine::Ref<engine::RectTransform> rt_value;
    engine::Ref<engine::RectTransform> rt_specArrow;
    engine::Ref<engine::Image> img_specArrow;
    engine::Ref<engine::RectTransform> rt_specIcon;
    engine::Ref<engine::Image> img_specIcon;

    EquipmentSpecRef maintainedSpec;
    EquipmentSpecRef specToCompare;
    EquipmentSpecRef specToCompare_multiplier;
    float multiplier = 1.0f;
    bool usesMultiplier = false;
    engine::Vector3 arrowCurrScale = engine::Vector3::One();
    engine::Color upgradedAmountColor = engine::Color::White();
    engine::Vector2 upgradedAmountPos;
    TweenValue tween_upEffect;
};

}  // namespace game
