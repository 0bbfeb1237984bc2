/*
 * Pairs the stat kinds with a switch that spells each one out as static text, so a new member
 * needs both a value and a case.
 */
#pragma once
// What an equipment spec measures (EquipmentSpec::CompareType). The member names are also
// the stats' labels on the item screens.
namespace game {

// The numbers are written out, so moving a line does not renumber the others.
enum class EquipmentSpecCompareType {
    Damage = 0,
    Crit_damage = 1,
    Crit_chance = 2,
    Reload = 3,
    Rounds = 4,
    RPM = 5,
    Charged = 6,
    Charge_time = 7,
    Defense = 8,
    Energy = 9,
    Regeneration = 10,
    Cool_down = 11,
    Armour = 12,
    Add_health = 13,
    Add_attack = 14
};

// Returns string literals, which nobody frees. Underscores stay in the text, so a label with
// blanks needs them replaced afterwards. MyList finds this overload through the enum's namespace
// and prints names instead of numbers.
inline const char* ToString(EquipmentSpecCompareType type) {
    switch (type) {
        case EquipmentSpecCompareType::Damage:
            return "Damage";
        case EquipmentSpecCompareType::Crit_damage:
            return "Crit_damage";
        case EquipmentSpecCompareType::Crit_chance:
            return "Crit_chance";
        case EquipmentSpecCompareType::Reload:
            return "Reload";
        case EquipmentSpecCompareType::Rounds:
            return "Rounds";
        case EquipmentSpecCompareType::RPM:
            return "RPM";
        case EquipmentSpecCompareType::Charged:
            return "Charged";
        case EquipmentSpecCompareType::Charge_time:
            return "Charge_time";
        case EquipmentSpecCompareType::Defense:
            return "Defense";
        case EquipmentSpecCompareType::Energy:
            return "Energy";
        case EquipmentSpecCompareType::Regeneration:
            return "Regeneration";
        case EquipmentSpecCompareType::Cool_down:
            return "Cool_down";
        case EquipmentSpecCompareType::Armour:
            return "Armour";
        case EquipmentSpecCompareType::Add_health:
            return "Add_health";
        case EquipmentSpecCompareType::Add_attack:
            return "Add_attack";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "";
}

}  // namespace game
