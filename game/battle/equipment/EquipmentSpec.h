#pragma once
// One upgradeable stat of an equipment item: an authored definition (standard value, step,
// growth, top) and the current value computed from the spec's saved level and the item's
// rarity. Values are never saved; every start recomputes them, so every path that changes a
// value (upgrade, merge) lands on exactly what the next start will compute. Every item copy
// owns its own specs.
#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/battle/equipment/EquipmentSpecCompareType.h"

namespace game {

class EquipmentSpec {
public:
    using CompareType = EquipmentSpecCompareType;
    using ItemID = std::pair<int, int>;  // (base id, sub id)

    // Computes currValue for the owner and rarity; without realItem the spec level is taken
    // as 0 (a preview of an item at some rarity).
    void Init(ItemID parentItemID, int currRarityLvl, bool realItem);
    // Adds levels (saved at once) and returns the increase actually gained.
    float Upgrade(int addLevels);
    // The increase that the next rarity brings; with apply the spec takes it.
    float CalculateNextRarityLvl(bool apply, float& simulatedCurrValue);

    std::string CurrValue_ToString() const;
    // The display form of a spec value or of a change of one.
    static std::string FloatToString(float value);
    // The stat's label: "Crit chance :".
    std::string GetNameWithColon() const;

    float CurrValue() const { return currValue; }
    bool BiggerIsBetter() const { return upStep > 0.0f; }

    // Levels a rarity adds before any upgrade: the sum of min(4 i, 20) for i below it.
    static int InvisibleLevels(int rarityLvl);
    // The step at a spec level, grown by levelProgressPercent.
    float StepAtLevel(int level) const;
    // The value at a spec level and rarity, before the top clamp.
    float ValueAt(int level, int rarityLvl) const;

    static constexpr int invisibleLvls_step = 4;
    static constexpr int invisibleLvls_step_max = 20;

    int itemSpecID = 0;
    CompareType typeName = CompareType::Damage;
    std::string valueAppend;
    engine::Ref<engine::GameObject> icon;
    float valueStd = 0.0f;
    float upStep = 0.05f;
    bool upStepAsPercent = true;
    float levelProgressPercent = 0.0f;
    bool hasTopValue = false;
    float valueTop = 0.0f;
    ItemID itemID_tuple{-1, -1};
    bool canUpgrade = true;
    int currLevel = 0;
    float currValue = 0.0f;
    int itemRarityLvl = 0;

private:
    // At the top when the value has reached valueTop, or less than one step is left.
    bool IsAtTop(float value, float step) const;

    bool unitSpaced = false;  // the blank before valueAppend is put in once per spec object
};

}  // namespace game
