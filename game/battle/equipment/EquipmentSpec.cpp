#include "game/battle/equipment/EquipmentSpec.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/core/save/PrefsInventory.h"

namespace game {

namespace {

// Rounds half away from zero to a whole count of the given unit, on the exact value: a
// float times 10 or 100 is exact in double, so a printed half really is a half.
long long ScaledAwayFromZero(float value, double scale) {
    return static_cast<long long>(std::round(static_cast<double>(value) * scale));
}

std::string FixedText(long long scaled, int decimals, bool negative) {
    const long long unit = decimals == 1 ? 10 : 100;
    const long long magnitude = scaled < 0 ? -scaled : scaled;
    std::string fraction = std::to_string(magnitude % unit);
    while (static_cast<int>(fraction.size()) < decimals)
        fraction.insert(fraction.begin(), '0');
    return (negative ? "-" : "") + std::to_string(magnitude / unit) + "." + fraction;
}

}  // namespace

int EquipmentSpec::InvisibleLevels(int rarityLvl) {
    if (rarityLvl <= 1) return 0;
    // Up to rarity 6 every rarity i adds 4 i; from there on each adds the cap of 20.
    if (rarityLvl <= 6) return 2 * rarityLvl * (rarityLvl - 1);
    const int64_t h = 60 + int64_t{invisibleLvls_step_max} * (rarityLvl - 6);
    return h > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(h);
}

float EquipmentSpec::StepAtLevel(int level) const {
    const float b = upStepAsPercent ? valueStd * upStep : upStep;
    return b + b * (levelProgressPercent * static_cast<float>(level));
}

float EquipmentSpec::ValueAt(int level, int rarityLvl) const {
    const float s = StepAtLevel(level);
    return valueStd + s * static_cast<float>(InvisibleLevels(rarityLvl) + level);
}

bool EquipmentSpec::IsAtTop(float value, float step) const {
    const bool reached = valueTop >= valueStd ? value >= valueTop : value <= valueTop;
    return reached || std::fabs(std::fabs(valueTop) - std::fabs(value)) < std::fabs(step);
}

void EquipmentSpec::Init(ItemID parentItemID, int currRarityLvl, bool realItem) {
    itemID_tuple = parentItemID;
    currLevel = realItem ? PrefsInventory::GetItemSpecLevel(itemSpecID, itemID_tuple) : 0;
    itemRarityLvl = currRarityLvl;
    currValue = ValueAt(currLevel, itemRarityLvl);
    if (hasTopValue && IsAtTop(currValue, StepAtLevel(currLevel))) {
        currValue = valueTop;
        canUpgrade = false;
    }
    if (!unitSpaced) {
        unitSpaced = true;
        if (!valueAppend.empty()) valueAppend.insert(valueAppend.begin(), ' ');
    }
}

float EquipmentSpec::Upgrade(int addLevels) {
    const int prevLevel = currLevel;
    const float prevStep = StepAtLevel(prevLevel);
    currLevel += addLevels;
    PrefsInventory::SetItemSpecLevel(itemSpecID, itemID_tuple, currLevel);
    const float s = StepAtLevel(currLevel);
    // The value is the one the next start computes for the new level, so a growing step
    // (levelProgressPercent) re-prices every level already taken, the invisible ones too; the
    // second term is 0 for a constant step, and the gain is then s x addLevels.
    const float unclamped = ValueAt(currLevel, itemRarityLvl);
    const float gained = s * static_cast<float>(addLevels) +
                         (s - prevStep) * static_cast<float>(InvisibleLevels(itemRarityLvl) + prevLevel);
    currValue = unclamped;
    if (hasTopValue && IsAtTop(unclamped, s)) {
        currValue = valueTop;
        canUpgrade = false;
        return gained - (unclamped - valueTop);
    }
    return gained;
}

float EquipmentSpec::CalculateNextRarityLvl(bool apply, float& simulatedCurrValue) {
    const int k = InvisibleLevels(itemRarityLvl + 1) - InvisibleLevels(itemRarityLvl);
    const float s = StepAtLevel(currLevel);
    float change = s * static_cast<float>(k);
    simulatedCurrValue = currValue + change;
    const bool clamped = hasTopValue && IsAtTop(simulatedCurrValue, s);
    if (clamped) {
        simulatedCurrValue = valueTop;
        change = valueTop - currValue;
    }
    if (apply) {
        currValue = simulatedCurrValue;
        canUpgrade = !clamped;
        itemRarityLvl += 1;
    }
    return change;
}

std::string EquipmentSpec::CurrValue_ToString() const {
    return FloatToString(currValue) + valueAppend;
}

std::string EquipmentSpec::FloatToString(float value) {
    if (value >= 10.0f) {
        const float shifted = value + 0.5f;
        if (shifted >= 2147483648.0f) return std::to_string(std::numeric_limits<int>::max());
        return std::to_string(static_cast<int>(shifted));
    }
    if (std::isnan(value)) return "NaN";
    if (value <= -1.0e15f) return std::to_string(std::numeric_limits<int>::min());
    const bool negative = value < 0.0f;
    const std::string oneDecimal = FixedText(ScaledAwayFromZero(value, 10.0), 1, negative);
    if (oneDecimal.back() != '0') return oneDecimal;
    const std::string twoDecimals = FixedText(ScaledAwayFromZero(value, 100.0), 2, negative);
    if (twoDecimals.back() != '0') return twoDecimals;
    return std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(value))));
}

std::string EquipmentSpec::GetNameWithColon() const {
    std::string name = ToString(typeName);
    for (char& c : name)
        if (c == '_') c = ' ';
    return name + " :";
}

}  // namespace game
