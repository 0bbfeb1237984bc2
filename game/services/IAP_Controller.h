#pragma once
// The shop: both its screen and the game's listener of the in-app store. Every purchasable
// item is an IAP_offer tile that the shop wires in Init with its click and its grant; the store
// reports each purchase as it delivers it, and the shop grants what the store reports.
//
// A store purchase is granted once: its grant and the record that its transaction was granted
// are saved in one transaction, and a transaction already recorded is answered complete without
// a second grant, so a purchase the store delivers again after a kill pays nothing twice. A
// purchase the shop cannot grant (an id no offer has, a non-consumable already owned, a payment
// still deferred) is left pending with the store, never completed for nothing.
//
// The screen (IAP_Controller.cpp) opens from the shop tab, or in priority mode (its own back
// button, the tab bar hidden, over the end-of-fight screens) from the screens that lack cores;
// its sections stagger in and out. The store side is IAP_Controller_Store.cpp.
//
// What the store and the rest of the game read at start-up (the offers with their products and
// grants, the sections, the combo's cooldown, the VIP and starter pack tiles) is built with the
// scene; the screen's faces (the tiles' buttons and texts, the section headers, the decorations'
// pictures and the title, the back and restore buttons) wait for the shop's first show.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "engine/services/StoreService.h"
#include "game/core/FlowChecker.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class IAP_AdClaimBtn;
class IAP_deco;
class IAP_offer;
class IAP_subdivision;
class MyButton;
class OfferCooldownTimer;
class Offer_StarterPack;
class VipPack;

class IAP_Controller : public engine::Behaviour, public engine::StoreListener {
public:
    // Grants a store purchase; true when the purchase is to be reported.
    using OnPurchaseComplete = std::function<bool()>;
    using Action = std::function<void()>;

    // Once, from the game manager's start-up.
    void Init();

    // ---- Store side ----
    void BuyProductID(const std::string& productId);
    // Adverts off for good; false when they already were.
    bool SetNoAds();
    void OnInitialized(engine::StoreController& controller, engine::StoreExtensions& extensions) override;
    void OnInitializeFailed(engine::InitializationFailureReason error, const std::string& message) override;
    engine::PurchaseProcessingResult ProcessPurchase(const engine::StoreProduct& purchased) override;
    void OnPurchaseFailed(const engine::StoreProduct& product, engine::PurchaseFailureReason reason) override;
    // The combo offer of the rewarded video (also the claim button's, through the shop).
    void ClaimAdsCombo();

    // ---- Screen side ----
    // False when the shop is already open or opening.
    bool ShowUp(bool priorityMode, Action onShowUpCompleteAction, Action onHideDownStartAction,
                Action onHideDownCompleteAction);
    // False when already closed or closing, unless forced.
    bool HideDown(bool force);
    void SwitchPos_main();
    void OnStarterPackOfferToggleState(bool enabled);
    void UpdateRVcomboTxt();
    void CheckSkipitsIcon(bool hasSkipits);
    // The combo offer is not cooling down.
    bool CanBuySomething();
    // Runs the action that many frames later, on the shop.
    void AfterFramesOnShop(int frames, Action action);
    // At most one purchase promotion after a return to the main menu: the starter pack's or
    // the VIP subscription's, by level and by which was shown last.
    void TryToShowPromo();
    // A whole amount as the shop writes it ("1,500").
    static std::string AmountText(int amount);

    void OnDestroy() override;
    static void ResetStatics();

    static constexpr float POS_Y_OFF = -10000.0f;
    // The store's catalogue: one product per money offer, each given its title and price.
    static std::vector<engine::ProductDefinition> Catalogue(const MyList<IAP_offer*>& offers);

    // ---- Store-side fields ----
    static inline engine::Ref<IAP_Controller> inst;
    engine::Subscription skipitsListener;       // connected where inst is set
    engine::Subscription remoteValuesListener;  // connected where inst is set
    engine::Ref<IAP_offer> offer_noAds;
    std::vector<engine::Ref<IAP_offer>> offers_cores;
    std::vector<engine::Ref<IAP_offer>> offers_golda;
    std::vector<engine::Ref<IAP_offer>> offers_skipits;
    engine::Ref<IAP_offer> offer_tutorialCombo;
    int tutorialCombo_offer_golda = 500;
    int tutorialCombo_offer_cores = 75;
    engine::Ref<IAP_offer> offer_rv_combo;
    MyList<IAP_offer*> offersForMoney{6};
    // Known once the store has initialised; the store outlives the scene, so these are
    // forgotten when the shop goes.
    static inline engine::StoreController* m_StoreController = nullptr;
    static inline engine::StoreExtensions* m_StoreExtensionProvider = nullptr;
    static inline engine::StoreExtensions* m_GooglePlayExtensions = nullptr;
    static inline std::map<std::string, std::string> introductory_info_dict;  // never filled
    const engine::StoreProduct* product_subscription = nullptr;
    std::string intro_json_subscription;
    bool canLogPurchase = false;
    engine::Ref<VipPack> vipPack;
    engine::Ref<OfferCooldownTimer> comboCoolDownTimer;
    engine::Ref<IAP_AdClaimBtn> adClaimBtn;
    engine::Ref<Offer_StarterPack> starterPack;
    // The store products the catalogue adds beside the offers (the VIP subscriptions, sold by
    // their own popup), so that the store knows every product the game may sell.
    std::vector<engine::ProductDefinition> extraProducts;

    // ---- Screen-side fields ----
    FlowChecker flowChecker;
    engine::Ref<engine::RectTransform> rt_bgWrapper;
    engine::Ref<engine::Canvas> canvas;  // the shop's own; lifted over the end-of-fight screens in priority mode
    int sortingOrder_normal = -1;        // under the tab bar and the counters
    int sortingOrder_priority = 11;      // over the end-of-fight screens
    engine::Ref<engine::Image> bgImg;
    engine::Color color_imgBg;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::ScrollRect> scroll;
    std::vector<engine::Ref<IAP_subdivision>> subdivisions;
    engine::Ref<IAP_deco> decoHeader;
    engine::Ref<IAP_deco> decoFooter;
    engine::Ref<engine::RectTransform> rt_btnBck;
    engine::Ref<MyButton> btn_bck;
    engine::Ref<engine::RectTransform> rt_btnRestore;
    engine::Ref<MyButton> btn_restore;
    bool hasRestoreBtn = false;
    engine::Ref<engine::RectTransform> rt_specOffersSubdivision;
    engine::Ref<engine::RectTransform> rt_otherSubdivisions;
    float specOffersSubdivision_height_starterPack_on = 0.0f;
    float otherSubdivisions_posY_starterPack_on = 0.0f;
    float starterPackHeight = 303.0f;
    float contentSize_Android_StarterPackOn = 2600.0f;
    float contentSize_Android_StarterPackOff = 2300.0f;
    float decoFooter_Android_Ads_MMon = 131.0f;
    float decoFooter_Android_Ads_MMoff = 61.0f;
    float decoFooter_Android_noAds_MMon = 56.0f;
    float decoFooter_Android_noAds_MMoff = -16.0f;
    float tutorialScroll = 400.0f;
    float hideDownDelay = 0.35f;
    float timeShowHide = 0.35f;
    float time_btn_restore_back_show = 0.27f;
    float time_btn_restore_back_hide = 0.15f;
    float time_btn_bck_show_delay = 0.2f;
    float time_btn_restore_show_delay = 0.4f;
    TweenValue tween_showHide;
    TweenValue tween_btnBck_showHide;
    TweenValue tween_restore_showHide;
    float wait_onShowUp = 0.2f;
    Action onShowUpCompleteAction;
    Action onHideDownStartAction;
    Action onHideDownCompleteAction;
    engine::Ref<engine::Text> txt_offer_rv_combo_golda_header;
    engine::Ref<engine::Text> txt_offer_rv_combo_cores_header;
    engine::Ref<engine::Text> txt_offer_rv_combo_golda;
    engine::Ref<engine::Text> txt_offer_rv_combo_cores;
    engine::Ref<engine::GameObject> go_offer_rv_combo_adsIcon;
    engine::Ref<engine::GameObject> go_offer_rv_combo_skipitsIcon;
    // The faces above, with every tile's own; set up by Init, now or when built.
    engine::DeferredPart faces{"the shop's faces"};

private:
    // Store side.
    void InitializePurchasing();
    void InitOffers();
    void BuyClick(const engine::Ref<IAP_offer>& offer);
    void GoldaClick(const engine::Ref<IAP_offer>& offer);
    void TutorialComboClick();
    bool GrantCores(const engine::Ref<IAP_offer>& offer);
    bool GrantSkipits(const engine::Ref<IAP_offer>& offer);
    bool GrantNoAds();
    // Every purchase is granted; only the first within 15 minutes of the last is reported.
    static bool ConsumableRule(const std::string& productId);
    void GrantCombo();
    static bool TransactionGranted(const std::string& transactionID);
    engine::Routine EnableLoggingAfterStart();
    engine::Routine AfterFrames(int frames, Action action);

    // Screen side.
    void InitScreen();
    void InitFaces();
    void OnBgTweenComplete();
    void SetListScrolling(bool on);
    void OnBackClicked();
    void SetBackScale(float p);
    void SetRestoreScale(float p);
    engine::Routine ShowUpCompleteAfterWait();
};

}  // namespace game
