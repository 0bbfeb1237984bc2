/*
 * Keeps the card counts and one reusable loot record per kind, both indexed by the same card id.
 * Init sizes them and loads the saved counts; until then upCardsLength is 0, so ValidKind refuses
 * every id. Purchases and credits end in the AddUpCards that takes a card id, while GenerateLoot
 * raises the counts itself and returns pointers to records this controller still owns.
 */
#include "game/inventory/UpgradeCardsController.h"

#include "engine/log/Log.h"
#include "engine/math/SaturatingInt.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/core/save/PrefsInventory.h"
#include "game/lootboxes/Loot.h"

namespace game {

// Defined here because the header only declares Loot, and destroying the unique_ptr records needs
// the full type.
UpgradeCardsController::UpgradeCardsController() = default;
UpgradeCardsController::~UpgradeCardsController() = default;

void UpgradeCardsController::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void UpgradeCardsController::ResetStatics() {
    inst = nullptr;
}

int UpgradeCardsController::CardKind(EquipType equipType) {
    // ARMOUR_BOTTOM shares kind 3; the other types use their enum value as the kind.
    return equipType == EquipType::ARMOUR_BOTTOM ? 3 : static_cast<int>(equipType);
}

void UpgradeCardsController::Init() {
    inst = this;
    // Without authored pictures the four kinds still exist: the counts are saved data.
    upCardsLength = imgs_cards.empty() ? 4 : static_cast<int>(imgs_cards.size());
    cardsAmounts.assign(static_cast<size_t>(upCardsLength), 0);
    cardsAsLoot.clear();
    for (int k = 0; k < upCardsLength; ++k) {
        auto record = std::make_unique<Loot>(LootType::UPCARD, k);
        if (static_cast<size_t>(k) < imgs_cards.size()) {
            if (engine::Image* img = imgs_cards[static_cast<size_t>(k)].Get()) {
                record->itemImg = img->sprite;
                img->GetGameObject().SetActive(false);  // only an image source
            }
        }
        // There are four names, so a kind beyond them, from a fifth picture, keeps the name its
        // record was made with.
        if (k < 4) record->itemName = kCardNames[k];
        cardsAsLoot.push_back(std::move(record));
        cardsAmounts[static_cast<size_t>(k)] = PrefsInventory::GetUpgradeCardsOfEquipType(k);
    }
    loot = MyList<Loot*>(5);
}

bool UpgradeCardsController::ValidKind(int cardID) const {
    return cardID >= 0 && cardID < upCardsLength;
}

engine::Image* UpgradeCardsController::GetUpCardImg(EquipType equipType) const {
    const int k = CardKind(equipType);
    if (k < 0 || static_cast<size_t>(k) >= imgs_cards.size()) return nullptr;
    return imgs_cards[static_cast<size_t>(k)].Get();
}

int UpgradeCardsController::GetUpCardsAmount(EquipType equipType) const {
    const int k = CardKind(equipType);
    // An unknown kind counts as 0 cards, so CheckIfEnoughUpCards fails for it at any price above
    // 0.
    return ValidKind(k) ? cardsAmounts[static_cast<size_t>(k)] : 0;
}

bool UpgradeCardsController::CheckIfEnoughUpCards(EquipType equipType, int priceToCheck) const {
    return GetUpCardsAmount(equipType) >= priceToCheck;
}

bool UpgradeCardsController::AddUpCards(EquipType equipType, int cardsToAdd) {
    return AddUpCards(CardKind(equipType), cardsToAdd);
}

bool UpgradeCardsController::AddUpCards(int cardID, int cardsToAdd) {
    if (!ValidKind(cardID)) {
        engine::Log::Error("no upgrade card kind " + std::to_string(cardID));
        return false;
    }
    int& count = cardsAmounts[static_cast<size_t>(cardID)];
    if (cardsToAdd == 0) return true;
    // Widened before the sign change, because negating the lowest int would overflow. With 3 cards
    // held, -5 is refused and -3 leaves 0.
    if (cardsToAdd < 0 && -static_cast<long long>(cardsToAdd) > count) {
        engine::Log::Error("cannot spend " + std::to_string(-static_cast<long long>(cardsToAdd)) +
                           " upgrade cards of kind " + std::to_string(cardID) + ": only " +
                           std::to_string(count) + " held");
        return false;
    }
    // A credit that would pass the int limit stops at the limit instead of wrapping to a negative
    // count.
    count = engine::SaturatingAdd(count, cardsToAdd);
    PrefsInventory::SetUpgradeCardsOfEquipType(cardID, count);
    return true;
}

MyList<Loot*>& UpgradeCardsController::GenerateLoot(int amount) {
    // The records are reused, so old quantities are cleared. The 1 already stands for the card
    // that first lists a record; only repeats add to it.
    for (const std::unique_ptr<Loot>& record : cardsAsLoot)
        record->quantity = 1;
    loot.Drop();
    if (upCardsLength <= 0 || amount <= 0) return loot;
    int k = engine::Random::Range(0, upCardsLength);
    // A new kind is drawn only after a card has listed a new record. With amount 5 and draws 2, 0,
    // 2, kinds 2 and 0 are listed, and the last three cards go to kind 2, giving quantities 4 and
    // 1.
    for (int c = 0; c < amount; ++c) {
        int& count = cardsAmounts[static_cast<size_t>(k)];
        ++count;
        PrefsInventory::SetUpgradeCardsOfEquipType(k, count);
        Loot* record = cardsAsLoot[static_cast<size_t>(k)].get();
        bool listed = false;
        for (int i = 0; i <= loot.LastID(); ++i)
            if (loot[i] == record) listed = true;
        if (listed) {
            // From the first repeat on, every remaining card goes to that kind.
            ++record->quantity;
        } else {
            loot.Add(record);
            k = engine::Random::Range(0, upCardsLength);
        }
    }
    return loot;
}

}  // namespace game
