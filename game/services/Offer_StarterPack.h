#pragma once
// The starter pack: a one-time store offer on sale for 72 hours from the first moment the game
// looks at it, as a tile of the shop's special offers and as a promotion popup. One purchase
// grants no ads for good, 250 cores, three ULTRA boxes and a sword of rarity 4. A second
// purchase is refused before the store is asked, and one the store delivers anyway is left
// pending with it: nobody pays for nothing.
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "game/core/TweenValue.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class EquipItem;
class IAP_offer;
class Income_receivedElement;
class StarterPack_Promo;

class Offer_StarterPack : public engine::Behaviour {
public:
    void Update() override;
    void OnDestroy() override;

    void Init();
    // True while the pack is on sale; the first call starts the window.
    bool CheckStateAndTime(engine::DateTime& time_end);
    void TryToShowUp();
    void Deact();
    void TryToHideDown();
    void OnButtonClick();
    bool SetStarterPackReceived();
    // "2d 03h 04m 05s".
    static std::string TimerText(engine::TimeSpan remaining);

    static inline engine::Ref<Offer_StarterPack> inst;
    static inline engine::Ref<EquipItem> staticSword;
    static constexpr int addCores = 250;
    static constexpr int addUltraLootBoxes = 3;
    static constexpr int swordRarityLvl = 4;
    static constexpr int sword_UID = 5;

    std::string delayID = "10";
    int hoursAvailable = 72;
    engine::DateTime time_end;
    bool offerActive = false;
    float timeCapacitor = 0.0f;
    engine::Ref<engine::Text> text_timer;
    engine::Ref<engine::RectTransform> rt_sandWatch;
    engine::AnimationCurve curve_sandwatchRotation;
    TweenValue tween_sandWatch;
    engine::Ref<EquipItem> sword;  // the scene's reference, moved to staticSword at Init
    std::vector<engine::Ref<Income_receivedElement>> incomes;
    engine::Ref<IAP_offer> iapOffer;
    // The promotion popup is built when it is first offered; until then StarterPack_Promo::inst
    // is empty, as a popup never shown has nothing to hide.
    engine::DeferredPart promoPopup{"the starter pack promotion"};  // set up by Init, now or when built
    engine::Ref<StarterPack_Promo> starterPackPromo;

private:
    bool Grant();
    void RefreshText();
};

}  // namespace game
