#pragma once
// The VIP subscription: its calendar and perks, and the full-screen popup that is at once its
// promotion and the frame of its reward popups.
//
// The schedule (VipPack_Schedule.cpp) takes the period from the store's report, keeps it and
// two reward counters in the save store so that it also runs without the store, and at every
// check works out how many daily and weekly steps since the start are due: one of each falls
// due at the start, then one more at every 1-day and 7-day step. A check after the end pays
// every step that began before the end and nothing after it. A payment, its counters and the
// goods are one save, so a kill at any moment pays each step once.
//
// The screen (VipPack.cpp) shows the promotion with the three subscription offers and the terms,
// makes room for the banner and hides the tab bar while it is up. The reward popups
// (VipPackVar_*) open inside it; what they granted waits here until the fly-in takes it
// (VipPack_Rewards.cpp).
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
struct StoreProduct;
}  // namespace engine

namespace game {

class CustomizationCell;
class IAP_offer;
class MyButton;
class VipPackIapShopOffer;
class VipPackTerms;
class VipPackVar_dailyReward;
class VipPackVar_weeklyReward;

class VipPack : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Once; a second call does nothing.
    void Init();

    // ---- schedule ----
    // The store's report of an owned subscription product (two frames after it initialised),
    // or a purchase of one.
    void InitSubscriptionManager(const engine::StoreProduct* product, const std::string& intro_json, bool onPurchase);
    void NoActiveSubscriptionFound();
    // Pays the due rewards, or opens the promotion; true when a popup opens.
    bool TryToShowUp(bool checkRewards, bool ignoreFlowChecker, bool forceToShowUpPromo);
    // The subscription lives; with updateNextRewardTime the next daily time is worked out first.
    bool CheckSubscriptionAlive(bool updateNextRewardTime);
    void CheckStartEndTime();
    static engine::DateTime WeekAdded(engine::DateTime& dt_base, bool add);
    static engine::DateTime AddDayTo(engine::DateTime& dt_base, bool add);
    void SetNoAdsTemp(bool activate);
    void SetVipSkinsTemp(bool activate);
    // Finds the six outfit cells by their authored ids once the outfit menu has built them (it
    // builds its cells on first need); a cell already set is kept. Who reads the VIP cells (the
    // league robot's VIP look) calls it first.
    void ResolveCells();
    void CheckTime();
    // The subscription offers' purchase gate: true when the end just adopted moved by 30
    // minutes or more since the last purchase, so a purchase delivered again is logged once.
    bool OnSubscriptionPurchaseComplete();

    // ---- screen ----
    void SwitchPos_main();
    bool TryToHideDown();
    void Deact();
    bool IsMenuActive() const;

    // ---- rewards ----
    void TryPlayAndResetRewardFX();
    void UpdateTimerText();
    // "HH:MM:SS" of a span's hour part, minutes and seconds, each at least 0.
    static std::string TimeSpanText(engine::TimeSpan left);
    // "Mar. 21st, 2025".
    static std::string EndDateText(engine::DateTime end);

    static inline engine::Ref<VipPack> inst;
    static constexpr const char* TIME_ID_START = "tid85";
    static constexpr const char* TIME_ID_END = "tid86";
    static constexpr const char* TIME_ID_LAST_REWARD_WEEKLY = "tid87";
    static constexpr const char* TIME_ID_LAST_REWARD_DAILY = "tid88";

    // Schedule.
    engine::DateTime dt_start;
    engine::DateTime dt_end;
    engine::DateTime dt_now;
    engine::DateTime dt_nextReward_daily;
    engine::DateTime dt_end_lastPurchaseTrack;
    bool subscriptionAlive = false;
    bool subscriptionAlive_fetched = false;
    bool var_rewardActive = false;
    FlowChecker flowChecker;
    engine::Ref<CustomizationCell> cell_face_subscription;
    engine::Ref<CustomizationCell> cell_addon_subscription;
    engine::Ref<CustomizationCell> cell_color_subscription;
    engine::Ref<CustomizationCell> cell_face_default;
    engine::Ref<CustomizationCell> cell_addon_default;
    engine::Ref<CustomizationCell> cell_color_default;
    // The cells' outfit ids, for when the outfit menu builds its cells later than this popup.
    int outfit_face_subscription = -1, outfit_addon_subscription = -1, outfit_color_subscription = -1;
    int outfit_face_default = 0, outfit_addon_default = 0, outfit_color_default = 0;
    engine::Ref<VipPackIapShopOffer> iapShopOffer;
    // The reward popups (with the stars over them) are built when a reward is first due.
    engine::DeferredPart rewardPopups{"the VIP reward popups"};  // set up by Init, now or when built
    engine::Ref<VipPackVar_weeklyReward> variant_weeklyReward;
    engine::Ref<VipPackVar_dailyReward> variant_dailyReward;
    float timeCapacitor = 0.0f;

    // Pending goods of the last reward popup, flown in when it closes.
    int goldaToAdd = 0;
    int coresToAdd = 0;
    int lootBoxesToAdd = 0;
    bool reward_noAds = false;
    bool reward_vipSkins = false;
    engine::Ref<engine::Text> text_timer;

    // Screen.
    engine::Ref<engine::Image> img_bgCollider;
    engine::Color colorStd_bgCollider;
    engine::Ref<engine::RectTransform> rt_variantPromo;
    // What the promotion shows around its subscription offers is built when it first opens; the
    // offers themselves stay with the popup, as the store's catalogue lists them at start-up.
    engine::DeferredPart promoFace{"the VIP promotion"};  // set up by Init, now or when built
    engine::Ref<engine::RectTransform> rt_innerWrapper_rewards;
    float scaleStd_innerWrapper_rewards = 0.45f;
    // The promotion header's animator (on the promotion face) and the id of its first
    // parameter, a trigger fired once the promotion has opened.
    engine::Ref<engine::Animator> animator_header;
    int animateShowCondition = 0;
    std::vector<engine::Ref<IAP_offer>> offerVariants;
    std::vector<engine::Ref<engine::RectTransform>> rts_scalingProps_showUp;
    std::vector<TweenValue> tweens_scalingProps_showUp;
    engine::Ref<engine::RectTransform> rt_robot;
    engine::Ref<engine::Image> img_robotLight;
    TweenValue tween_robotFX;
    engine::Ref<engine::Text> text_lootBoxesQuantity;
    engine::Ref<engine::Text> text_coinsQuantity;
    engine::Ref<engine::Text> text_coresQuantity;
    engine::Ref<engine::RectTransform> rt_promo_antiBannerWrapper;
    float antiBannerWrapper_dY_adsAndroid = -30.0f;
    engine::Ref<MyButton> btn_close_promo;
    engine::Ref<MyButton> btn_vipPackTerms;
    engine::Ref<VipPackTerms> vipPackTerms;
    engine::AnimationCurve curve_showUp;
    engine::AnimationCurve curve_hideDown;
    const engine::AnimationCurve* curve_curr = &curve_showUp;
    engine::Ref<engine::ParticleSystem> pe_stars_promo_top;
    engine::Ref<engine::ParticleSystem> pe_stars_promo_bottom;
    engine::Ref<engine::ParticleSystem> pe_stars_rewards;
    TweenValue tween_showHide;
    bool hideDownAwaiting = false;
    bool controlMainMenu = false;
    bool forceToShowUpPromo = false;
    bool inited = false;

private:
    // Screen.
    void SetUpPromoFace();
    void OpenPromo(bool forced);
    void OnOpenedToScreen();
    void OnShowHideFinished();
    void SetShowHide(float p);
    void BringMainMenuBack();
    // Schedule.
    bool RunRewardCheck(bool checkRewards, bool forceToShowUpPromo);
    void ResetCounters();
    void SavePeriod();
    engine::DateTime NextDailyTime() const;
    void AdoptStoreReport(const engine::StoreProduct* product, const std::string& intro_json, bool onPurchase);
};

}  // namespace game
