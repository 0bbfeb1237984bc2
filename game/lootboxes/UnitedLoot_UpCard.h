#pragma once
// One pile of upgrade cards of one kind from an opening, for the reveal.
#include <string>

namespace game {

class Loot;

class UnitedLoot_UpCard {
public:
    explicit UnitedLoot_UpCard(const Loot& loot);
    void Set(const Loot& loot);

    std::string upCardImg;
    std::string upCardName;
    int upCardType = 0;
    int quantity = 0;
};

}  // namespace game
