#pragma once
// The merge panel: three owned instances of one base item at one rarity become one instance a
// rarity up. The instance with the highest level remains (ties keep the earlier pick) and the
// other two are deleted. While the panel is open a tap on a card adds that item instead of
// opening the item screen. The same group rule drives the flask button's and the inventory
// tab's badges, which need none of the panel's objects: those are built on its first show.
#include <array>
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FlowChecker.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"

namespace game {

class EquipItem;
class MergeItemSlot;
class MergeSpecsController;

class MergeSystem : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    // From the inventory's start-up.
    void Init();
    // Rebuilds the groups of three or more equal instances; whether there is one.
    bool CheckMergeAvailable();
    bool ShowUp();
    bool HideDown();
    // A card tap while the panel is not OFF (and the automatic fill). True when added.
    bool TryToAddItem(EquipItem* item);
    void CheckAndSetMergeNotifForItem(EquipItem* item, const EquipItem* itemToCompare, bool deactNonMergeable);
    bool CheckSelectedInMsolt(const EquipItem* item) const;
    bool IsInMergeableGroup(const EquipItem* item) const;

    void AddFirstItem(EquipItem* item);
    void SetMergeAvailable(bool onItemAdded, EquipItem* releasedItem);
    void ProceedMerging();
    void CalculateMergedSpecs();
    void OnReset();
    void OnBtnBckClicked();
    void OnMergeClicked();
    void OnTapToEquip();
    void StopMergeEffects();
    void ToggleReadyDotPE(bool on);
    void Activate();
    void Deact();
    MyList<EquipItem*>& GetInnerListForMergGroup(int i);

    static void ResetStatics();

    static inline engine::Ref<MergeSystem> inst;
    engine::DeferredPart panel{"the merge panel"};  // the entry points that reach it ask
    static constexpr float HEIGHT_MIN = 60.0f;
    static constexpr float HEIGHT_STD = 380.0f;
    static constexpr float CONTENT_SAFE_Y = 2000.0f;
    static constexpr float SLOTS_MAX_DECLIN = 5.0f;
    static constexpr float SLOTS_MAX_OFFSET = 1.5f;
    static constexpr float SLOTS_DECLIN_OFFSET_FX_TIME = 1.0f;
    static constexpr float SLOTS_TIME_MULTIPLIER_DECLIN = 10.0f;
    static constexpr float SLOTS_TIME_MULTIPLIER_OFFSET_X = 8.0f;
    static constexpr float SLOTS_TIME_MULTIPLIER_OFFSET_Y = 10.0f;
    static constexpr float SLOTS_TIME_MERGE_FX_DELAY = 0.3f;
    static constexpr float item_BG_rarLvlTxt_deltaOn = 54.0f;
    static constexpr float mSlotResulting_upScaleDelta = 0.43f;
    static constexpr float mSlotResulting_upScale_time_in = 0.5f;
    static constexpr const char* kAnalyticsEvent = "Equipment_Merge_used";

    FlowChecker flowChecker;
    bool mergeInProgress = false;
    std::array<engine::Ref<MergeItemSlot>, 3> mSlots_incoming;
    engine::Ref<MergeItemSlot> mSlot_resulting;
    std::vector<engine::Ref<MergeSpecsController>> mSpecsControllers_pool;
    MyList<MergeSpecsController*> mSpecsControllers_curr{8};
    MergeSpecsController* spec_damage = nullptr;
    MergeSpecsController* spec_rounds = nullptr;
    MyList<engine::RectTransform*> rts_mergedSpecs{8};
    engine::Ref<engine::GameObject> go_mainCollider;
    engine::Ref<engine::Image> inventoryMenuCollider;
    engine::Ref<engine::RectTransform> rtWrapperMaskBG;
    engine::Ref<engine::RectTransform> rtBottomBlackLine;
    engine::Ref<engine::RectTransform> rtWrapperMaskContent;
    engine::Ref<engine::RectTransform> rtWrapperMaskContentPosition;
    float sizeDeltaWidth = 0.0f;
    engine::Vector2 contentPosY_std;
    float contentPosY_hiddenDelta = 100.0f;
    float time_show_tween1 = 0.2f;
    float time_show_tween2 = 0.45f;
    float time_hide_tween1 = 0.09f;
    float time_hide_tween2 = 0.13f;
    engine::Ref<engine::Text> text_resultItemName;
    engine::Ref<engine::Text> text_resultItemRarLvl;
    engine::Ref<engine::Text> text_selectItemsHint;
    engine::Ref<engine::Text> text_mergeDone;
    engine::Ref<engine::Text> textToAnimateUnderscore;
    engine::Ref<engine::GameObject> go_itemMergedSpecsWrapper;
    engine::Ref<engine::GameObject> btnVar_close;
    engine::Ref<engine::GameObject> btnVar_reset;
    engine::Ref<engine::Button> btn_close;
    engine::Ref<engine::Button> btn_reset;
    engine::Ref<engine::GameObject> go_btnMerge;
    engine::Ref<engine::GameObject> go_btnMergeOff;
    engine::Ref<engine::GameObject> go_btnMergeOk;
    engine::Ref<engine::Image> img_readyDot;
    engine::Color color_dot_off{0.3f, 0.3f, 0.3f, 1.0f};
    engine::Color color_dot_notReady{1.0f, 0.6f, 0.1f, 1.0f};
    engine::Color color_dot_ready{0.2f, 1.0f, 0.3f, 1.0f};
    std::vector<engine::Ref<engine::ParticleSystem>> pes_readyDot;
    engine::Ref<engine::RectTransform> rt_Item_BG_rarLvlTxt;
    engine::Ref<engine::Text> text_Item_BG_rarLvlTxt;
    float item_BG_rarLvlTxt_posX = 0.0f;
    engine::Ref<engine::RectTransform> rt_TapToEquipBtnFX;
    engine::Ref<engine::GameObject> text_TapToEquip;
    engine::Ref<engine::GameObject> text_Equipped;
    engine::Ref<engine::Button> btn_TapToEquip;
    std::vector<engine::Ref<engine::ParticleSystem>> pes_sparks_merging;
    engine::Ref<engine::ParticleSystem> pe_sparks_complete;
    engine::Ref<engine::ParticleSystem> pe_corners;
    engine::Ref<engine::ParticleSystem> bg_pe;
    engine::AnimationCurve curve_oscillation;
    engine::AnimationCurve curve_scaleOut;
    engine::AnimationCurve curve_mSlotResult_upScale;
    std::unique_ptr<Easing::Curve> easing_upScale;
    engine::AudioClipRef sound_mergeStart;
    engine::AudioClipRef sound_mergeOk;
    TweenValue tween_showHide_1;
    TweenValue tween_showHide_2;
    TweenValue tween_txt_underscoreAnim;
    TweenValue tween_mSpecsFX;
    TweenValue tween_mSlotResulting_scale;
    TweenValue tween_showNewRarLvl_tapToEquip;
    TweenValue tween_mSlotResulting_oscillations;

    std::vector<std::unique_ptr<MyList<EquipItem*>>> mergeableGroups_byRarLvl_;
    int mergeableGroupsCurrCount = 0;

private:
    void InitPanel();
    EquipItem* ResultItem() const;
    // Fills up to `wanted` more instances of the result slot's base and rarity whose cards show.
    void AutoFill(int wanted);
    // Back to the empty panel's texts and buttons.
    void ShowEmptyState();
    void LeaveDoneState();
    void BindRows(EquipItem* item, bool theSame);
    void SetUnderscoreTarget(engine::Text* text);
    void SetMergedFieldsScaleY(float y);
    void BeginDoneState();

    bool underscoreOn = false;
    std::string underscoreBase;
};

}  // namespace game
