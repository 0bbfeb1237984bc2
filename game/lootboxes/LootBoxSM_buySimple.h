#pragma once
// The green-box shop: one box or eleven for the price of ten for cores, or a few free boxes
// for a rewarded video with a cooldown. Within one run of the game it damps item streaks:
// after five boxes that gave items at least half of the time, the next box gives cards only.
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "game/core/TweenValue.h"
#include "game/lootboxes/LootBoxSubMenu.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class OfferCooldownTimer;

class LootBoxSM_buySimple : public LootBoxSubMenu {
public:
    void Awake() override;
    void Start() override;

    void Init() override;
    void Deact() override;
    void ShowUp(bool ignoreDelay) override;
    void HideDown() override;
    void PrepareLoot(bool openAll) override;
    MyList<Loot*>* GetLootList() override;
    void OnLootBoxTouchesFloor() override;
    void AddLootBoxes(int quantityToAdd, bool write) override;
    void PrepareDescription() override;
    void ApplyRemoteData() override;

    bool CanGetBoxesForRV() const;
    bool CanBuy11LootBoxes() const;
    // While shown, the free-box button shows the skip-it picture instead of the video one.
    void CheckSkipitsIcon(bool hasSkipits);
    void SwitchPos_main();

    void OnClick_buyOne();
    void OnClick_buyMany();
    // On pointer down, as the free-box button acts.
    void OnPointerDown_buyForAds();

    static void ResetStatics();

    static inline engine::Ref<LootBoxSM_buySimple> inst;

    engine::Subscription skipitsListener;  // connected where inst is set

    engine::Subscription remoteValuesListener;  // connected where inst is set
    static constexpr const char* kFreeBoxesCaption = "打开 x";
    static constexpr int ADJUST_CHANCES_AFTER_BOXES = 5;
    static constexpr float EQUIP_OR_CARDS_ADJUSTED_CHANCE = 0.5f;

    engine::Ref<engine::RectTransform> rt_buyForAds;
    engine::Ref<engine::RectTransform> rt_buyMany;
    engine::Ref<engine::RectTransform> rt_buyOne;
    engine::Ref<engine::RectTransform> rt_btnsWrapper;
    engine::Ref<engine::Text> text_priceMany;
    engine::Ref<engine::Text> text_priceOne;
    engine::Ref<engine::Text> text_getForAds;
    engine::Ref<engine::RectTransform> rt_adsTxt;
    engine::Ref<engine::RectTransform> rt_adsImgParent;
    engine::Ref<engine::GameObject> go_adsImg;
    engine::Ref<engine::GameObject> go_skipitsImg;
    engine::Vector2 adsImgParentStdPos;
    engine::Ref<engine::RectTransform> rt_adsRay;
    float adsRay_posFromX = -150.0f;
    float adsRay_posDiffX = 300.0f;
    engine::AnimationCurve curve_elast_shake_33_00;
    engine::Ref<OfferCooldownTimer> buyForAdsCooldownTimer;
    engine::Ref<engine::Transform> trans_hiddenRight;
    engine::Ref<engine::Transform> trans_hiddenLeft;
    engine::Vector2 pos_hiddenRight;
    engine::Vector2 pos_hiddenLeft;
    engine::Vector2 pos_DeltaRight;
    engine::Vector2 pos_DeltaLeft;
    float btn_ads_hiddenY = -200.0f;
    float btn_ads_deltaY = 450.0f;
    float currBtnsScale = 1.0f;

    TweenValue tween_btn_ads_showHide;
    TweenValue tween_btn_buyMany_showHide;
    TweenValue tween_btn_buyOne_showHide;
    TweenValue tween_btnAds_adsImgPosY_fx;
    TweenValue tween_btnAds_textFX;
    TweenValue tween_btnAds_rayFX;
    TweenValue tween_btnAds_shake_fx;

    int boxesOpenedForSession = 0;
    int equipsGotForSession = 0;

    // What the panel shows, kept for the window and for readers of the texts.
    bool showsSkipitsIcon = false;
    std::string freeBoxesText;
    std::string elevenPriceText;
    std::string singlePriceText;

private:
    void BuildTables();
    void BuildTweens();
    void MeasureHiddenPlaces();
    // The purchase of `boxes` boxes for `price` cores; false (and the shop opens) when short.
    bool Buy(int boxes, int price, const std::string& event);
    void OnFreeBoxesVideoWatched();

    bool measured = false;
};

}  // namespace game
