#pragma once
// One outfit in a pool: how it is unlocked (coins, cores, a number of watched adverts, or the
// VIP subscription), its look in the pool, and the tap that equips it. Its buttons, outline
// and new-outfit mark are made from the menu's templates when it is initialised.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/save/CustomizationType.h"
#include "game/inventory/customization/ItemUnlockType.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Btn_BuyForAds;

class CustomizationCell : public engine::Behaviour {
public:
    void Init(CustomizationType type);
    // Refreshes the look: outline, caption colour, select button, mark and unlock button.
    void Prepare();
    bool IsUnlocked() const;
    bool IsEquipped() const;
    // Stored, not saved; the new-outfit mark is saved when writeData.
    void SetAsUnlocked(bool withFX, bool writeData);
    void SetAsLocked(bool writeData);
    void EquipModule(bool quiet);
    void CheckSkipitsIcon(bool hasSkipits);

    void OnUnlockForCoins();
    void OnUnlockForCores();
    void OnUnlockForAds();
    void OnUnlockForSubscription();

    // "_module_", "_face_" or "_color_" after the placement's prefix.
    static const char* PlacementKindWord(CustomizationType type);

    int outfitID = 0;
    CustomizationType customizationType = CustomizationType::ATTACH;
    ItemUnlockType unlockType = ItemUnlockType::COINS;
    int price = 0;
    std::string itemName;
    int paidAmount = 0;
    std::string sprite;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Button> btn_select;
    engine::Ref<engine::RectTransform> rt_bgOutline;
    engine::Ref<engine::Image> img_bgOutline;
    engine::Ref<engine::GameObject> go_unlockBtn;
    engine::Ref<engine::Text> text_unlockPrice;
    engine::Ref<Btn_BuyForAds> btn_buyForAds;
    engine::Ref<engine::GameObject> go_notification;
    engine::Ref<engine::AudioSource> _clickSound;

    static constexpr int unlockedAmount = 2147483647;
    static constexpr float toastY = -520.0f;
    static constexpr float progressToastTime = 1.2f;

private:
    engine::GameObject* MakeFromTemplate(const engine::GameObject* part, bool first);
    void MakeUnlockButton();
    void PayWithCurrency(bool cores);
    void OnAdWatched();
    void ShowAdsProgress();
};

}  // namespace game
