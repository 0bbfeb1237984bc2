#pragma once
// The detail card of one owned item inside the inventory: picture, name, rarity, level and one
// spec row per spec compared with the worn item, the equip and remove buttons, and the level
// upgrade paid in coins and upgrade cards (or free after a rewarded video). It also owns the
// upgrade rules the rest of the inventory reuses: the price of a level, whether an item can be
// upgraded, the split of levels between the two spec groups, and the levels of new loot.
#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FlowChecker.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"

namespace game {

class EquipItem;
class EquipmentSpec;
class SpecUpgradeController;

class EquipItemScreen : public engine::Behaviour {
public:
    struct Price {
        int coins = 0;
        int cards = 0;
    };

    void Awake() override;
    void OnDestroy() override;

    // From the inventory's start-up.
    void Init();
    // Refused (false) while showing or hiding, for the item already shown, and while the
    // item-upgrade lesson runs; from ON with another item it switches the card.
    bool ShowUp(EquipItem* item);
    // Only while ON; false otherwise.
    bool HideDown();
    void SwitchPos_main();
    // While not OFF, the free button shows the skip-it icon instead of the video icon.
    void CheckSkipitsIcon(bool hasSkipits);
    void CheckUpgradeCapability();
    // n <= 0 does nothing. Unless free, pays the price of the level it starts from.
    void UpgradeItemLevel(int addLevels, bool free);
    void UpdateItemLvlText();
    void SyncDmgToRounds();
    void PrepareBtnEquip(bool checkBtnsVar);
    void AfterItemEquipped();
    void OnItemRemoveClicked();
    void ResetSpecIcons();

    // The buttons' actions, which only act while the card is ON.
    void OnBtnUpgradeStd();
    void OnBtnUpgradeAds();
    void OnBtnEquip(std::optional<int> handSlot);  // none: the single button; else HAND_R or HAND_L

    // Price of the level after `level`, from the remote upgrade costs.
    static Price PriceForLevel(int level);
    static bool CheckCanUpgradeItem(const EquipItem* itemToCheck);
    // Sets every unlocked item's upgrade badge (and its slot's); with checkHasAtLeastOne it
    // stops at the first upgradeable item. Whether any item can be upgraded.
    static bool CheckCanUpgradeItems(bool checkHasAtLeastOne);
    // Gives a new item newLvl - minLevel levels by the split rule, without price or effect.
    static void UpgradeNewItem(EquipItem* newItem, int newLvl, int minLevel);
    // The split rule: calls give(spec, k) for every spec that takes k > 0 of n levels from
    // level L.
    static void ShareLevels(EquipItem& item, int n, int L, const std::function<void(int specIndex, int k)>& give);

    static void ResetStatics();

    static inline engine::Ref<EquipItemScreen> inst;

    engine::Subscription skipitsListener;  // connected where inst is set
    static constexpr int UPGRADE_PRICE_CARDS_MIN = 1;
    static constexpr const char* kLevelPrefix = "等级 : ";

    // The card itself (everything under goMain) waits for its first show; the calls that only
    // change what it shows find nothing to change before that and read the state below when it
    // shows.
    engine::DeferredPart main{"the item card"};

    // Scene references.
    engine::Ref<engine::GameObject> goMain;
    engine::Ref<engine::RectTransform> rtMain;
    engine::Ref<engine::GameObject> go_mainBgBtnBck;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Image> itemBg;
    engine::Ref<engine::Image> itemRender;
    engine::Ref<engine::GameObject> go_equipped;
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Text> rarityLvl;
    engine::Ref<engine::Text> itemLvl_text;
    engine::Ref<engine::RectTransform> rt_itemLvl;
    std::vector<engine::Ref<SpecUpgradeController>> itemSpecsControllers;
    engine::Ref<engine::Transform> transSpecIconsPool;
    std::vector<engine::Ref<engine::GameObject>> gos_specIcons;
    engine::Ref<engine::Text> coins_inStock;
    engine::Ref<engine::Text> coins_price;
    engine::Ref<engine::Text> cards_inStock;
    engine::Ref<engine::Text> cards_price;
    engine::Ref<engine::Image> img_upgradeCardImg;
    engine::Ref<engine::RectTransform> rt_upgradeCardImg;
    engine::Ref<engine::GameObject> go_btnUpgrade_std;
    engine::Ref<engine::Button> btnUpgrade_std;
    engine::Ref<engine::Image> btnUpgradeBg;
    engine::Ref<engine::Image> btnUpgradeUnderlay;
    engine::Ref<engine::Text> btnUpgradeTxt;
    engine::Ref<engine::GameObject> go_upgradeNotification;
    engine::Ref<engine::GameObject> go_btnUpgrade_ads;
    engine::Ref<engine::Button> btnUpgrade_ads;
    engine::Ref<engine::RectTransform> rt_btnUpgrade_imgParent;
    engine::Ref<engine::GameObject> go_btnUpgrade_adsIcon;
    engine::Ref<engine::GameObject> go_btnUpgrade_skipitsIcon;
    engine::Ref<engine::GameObject> go_btnSingle_equip;
    engine::Ref<engine::GameObject> go_btnSingle_remove;
    engine::Ref<engine::GameObject> go_btnLeft_equip;
    engine::Ref<engine::GameObject> go_btnLeft_remove;
    engine::Ref<engine::GameObject> go_btnRight_equip;
    engine::Ref<engine::GameObject> go_btnRight_remove;
    engine::Ref<engine::RectTransform> rt_equipBtn_single;
    engine::Ref<engine::RectTransform> rt_equipBtn_left;
    engine::Ref<engine::RectTransform> rt_equipBtn_right;
    engine::Ref<engine::RectTransform> rt_raysEffect;
    engine::Ref<engine::RectTransform> rt_raysStartPoint;
    engine::Ref<engine::RectTransform> rt_raysFinishPoint;
    engine::AudioClipRef itemUpgradeSnd;
    engine::Ref<engine::ParticleSystem> upgradePE;
    engine::Color colorBntUpgrade_on{0.2f, 0.75f, 0.25f, 1.0f};
    engine::Color colorBntUpgrade_off{0.4f, 0.4f, 0.4f, 1.0f};
    engine::Color colorBntUpgrade_underlay_on{0.1f, 0.45f, 0.15f, 1.0f};
    engine::Color colorBntUpgrade_underlay_off{0.25f, 0.25f, 0.25f, 1.0f};
    engine::Color colorBntUpgradeTxt_off{0.7f, 0.7f, 0.7f, 1.0f};
    engine::AnimationCurve curve_itemLvlScale;
    engine::AnimationCurve curveScale_upgradeTypeHint;
    engine::AnimationCurve curveRotation_upgradeTypeHint;
    engine::AnimationCurve curveScale_btnAds;
    engine::AnimationCurve curveRotation_btnAdsImgs;
    engine::AnimationCurve curve_fastIn_easedOut;

    float time_showUp = 0.15f;
    float time_upgradeTypeHint = 0.3f;
    float time_lvlUnderscore = 0.6f;
    float rt_raysEffectTime = 0.7f;
    float stdPosY_ads = 170.0f;
    float stdPosY_noAds = 57.0f;

    // State.
    FlowChecker flowChecker;
    engine::Ref<EquipItem> shownItem;
    int upgrade_price_coins_curr = 0;
    int upgrade_price_cards_curr = 0;
    bool hasEnoughCoins = true;
    bool hasEnoughCards = true;
    bool hasUpgradeableEven = false;
    bool hasUpgradeableOdd = false;
    bool btnsEquipVar_single = true;
    bool showsSkipitsIcon = false;
    MyList<SpecUpgradeController*> itemUpgradeableSpecs_curr{8};
    SpecUpgradeController* spec_damage = nullptr;
    SpecUpgradeController* spec_rounds = nullptr;
    MyList<engine::RectTransform*> rts_upgradedSpecs{8};
    MyList<engine::RectTransform*> list_equipBtnsToScale{3};
    float equipBtnsScaleStd = 1.0f;
    bool tween_lvlUnderscore_direction = true;
    engine::Vector3 rays_startPos;
    engine::Vector3 rays_deltaPos;

    TweenValue tweenShowUp;
    TweenValue tween_upgradeTypeHint;
    TweenValue tween_lvlUnderscore;
    TweenValue tween_raysEffect;
    TweenValue tween_itemLvlUpgrade;
    TweenValue tween_specArrowsFX;
    TweenValue tween_btnAds;
    TweenValue tween_equipBtnsScaleFX;

private:
    // The item-upgrade lesson holds the card on its item.
    static bool UpgradeLessonRuns();
    bool CanUpgradeShown() const { return hasUpgradeableEven || hasUpgradeableOdd; }
    bool IsOn() const { return flowChecker.currState == FlowChecker::FlowState::ON; }
    void InitMain();
    void OnShowHideComplete();
    void CompareRowsWith(EquipItem* other);
    void SetScaleY(engine::RectTransform* rect, float y);
};

}  // namespace game
