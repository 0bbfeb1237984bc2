#pragma once
// The one component that runs every tutorial. Other subsystems call its hooks (the Check… and
// On… operations) at the moments a tutorial waits for; each does nothing unless its tutorial
// runs, and other code reads its flags to hold things back. The component owns the hint panel
// (its own rectangle, slid in from the left) that every lesson writes its short text on.
//
// The battle side teaches the first fights: a frozen fight, the darkening, the hint and the
// pointing hand on the one button that is ready; the press ends each step. Steps that wait while
// the fight is frozen wait in real time, the rest on game time.
//
// The menu side (TutorialController_Menu.cpp) leads the player once through each menu feature:
// one lesson at a time holds the tab bar on its tab and points with the arrow (ShopHint) or the
// hand; nothing of a running lesson is saved but the loot-box stage, so a restart shows it
// again from its start.
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/Easing.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"
#include "game/core/save/LootBoxType.h"

namespace engine {
class GameObject;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class EquipItem;
class EquipSlot;
class Loot;
class MM_Btn;
class ShopHint;

class TutorialController : public engine::Behaviour {
public:
    void Awake() override;

    // ---- Battle lessons ----
    // Tutorials on, the block lesson not saved as done and level exactly 2.
    bool IsTutorialBlockRequired() const;
    void StartTutorial();
    void StartBlockTutorial();
    void CheckOnDodgePressed();
    void CheckOnPunchPrepared();
    void CheckOnPunchReleased();
    void CheckOnBlockPressed();
    void CheckChargeGunTutorial();
    void CheckSwordTutorial();
    // Level-2 main menu: equips the owned tutorial shield when no slot holds one, unless the
    // shield box's lesson runs.
    void EnsureBlockIsEquipped();

    // ---- Menu lessons ----
    // Start checks: each answers whether it started its lesson. None starts while tutorials
    // are ignored or another menu lesson runs (one at a time, so the bar and the arrow have a
    // single owner).
    bool CheckStartLootBoxTutorial(int stageToStart);
    bool CheckStartLbox11Tutorial();
    bool CheckStartIAPTutorial();
    bool CheckStartItemUpgradeTurorial();
    bool CheckStartMergeTurorial();
    bool CheckStartPvpTutorial();
    void CheckStartDmTutorial_Claim();
    bool CheckStartPlanetMissionTutorial();

    // Hooks the menus call at the moments a lesson waits for; each acts only while its lesson
    // runs. The two queries and the two gates always answer.
    void CheckLootBoxMenuClicked();
    LootBoxType GetLootBoxTypeForStage() const;
    MyList<Loot*>* GetLootBoxDesiredItem();
    void CheckLootBoxMenuIsOpened();
    void CheckLootBoxButtonBuyClicked(bool equip);
    void CheckLootBoxHolderShown();
    // After every equip or unequip of a slot.
    void CheckEquipItemIsSelected();
    void OnLootBoxSMbuySimpleOpened();
    void Check11LootBoxMenuIsOpened();
    void On11LootBoxesBought();
    void CheckStopLbox11Tutorial();
    void CheckIAPMenuClicked();
    // The tutorial combo offer has paid out. The bar stays held for the gun box that follows.
    void CheckIAP_ComboOfferClicked();
    void OnInventoryShowUp();
    void OnEquipItemScreenShowUp();
    void OnClickUpgradeItemButton();
    void OnMergeSystemShowUp();
    void OnMergeableItemClicked();
    void OnMergeButtonClicked();
    void OnMergeComplete();
    // battleStarted: a league match starts, which saves the lesson even when it never ran.
    void OnPvpTutorialComplete(bool battleStarted);
    void OnDmWindowClicked(bool moveArrow);
    // true: a daily mission's reward was granted; false: a weekly milestone's.
    void OnDmRewardClaimClicked(bool missionOrMilestone);
    void OnMissionPointerClick();
    void StopPlanetMissionTutorial(bool tutorialComplete);
    bool FlaskBtn_CanClick() const;
    // The outfit menu waits while a lesson on the item screen or the merge runs.
    bool SprayBtn_CanClick() const { return !itemUpgradeTutorialActive && !mergeTutorialActive; }
    void CheckGoShopMenuHint() {}

    static constexpr int LOOTBOX_STAGE_SIMPLE_SHIELD = 0;
    static constexpr int LOOTBOX_STAGE_ADVANCED_ROCKET = 1;
    static constexpr int LOOTBOX_STAGE_MAX = 1;

    // The arrow's x under the charge-gun hint and under the energy-shield and sword hints.
    static constexpr float ARROW_X_CHARGE = 160.0f;
    static constexpr float ARROW_X_DISCHARGE = 180.0f;

    static inline engine::Ref<TutorialController> inst;
    bool dodgeTutorialActive = false;
    bool dragTutorialActive = false;
    bool punchTutorialActive = false;
    bool blockTutorialActive = false;
    // Menu lessons: one flag each; other screens read them to hold things back.
    bool lootboxTutorialActive = false;
    bool lbox11TutorialActive = false;
    bool iapTutorialActive = false;
    bool itemUpgradeTutorialActive = false;
    bool mergeTutorialActive = false;
    bool pvpTutorialActive = false;
    bool planetMissionTutorialActive = false;
    bool dmClaimTutorialActive = false;
    bool dmMilestoneClaimTutorialActive = false;

    // Reads like a bool field, but is worked out from the lesson flags at every read, so it
    // can never disagree with them.
    class DerivedFlag {
    public:
        using Read = bool (TutorialController::*)() const;
        DerivedFlag(const TutorialController& owner, Read read) : owner(owner), read(read) {}
        DerivedFlag(const DerivedFlag&) = delete;
        DerivedFlag& operator=(const DerivedFlag&) = delete;
        operator bool() const { return (owner.*read)(); }

    private:
        const TutorialController& owner;
        Read read;
    };
    // Any of the nine menu lessons runs.
    DerivedFlag InMenuTutorialActive{*this, &TutorialController::AnyMenuTutorialRuns};
    // The daily-mission or the milestone claim runs.
    DerivedFlag DmTutorialActive{*this, &TutorialController::AnyDmTutorialRuns};

    bool buyButtonClicked = false;  // the arrow went to the tutorial box's buy button
    engine::Ref<EquipSlot> slotWithUpgradeableItem;
    engine::Ref<engine::RectTransform> rt_dmToClaim;
    engine::Ref<engine::GameObject> go_planetsMenuTutorialCollider;  // over the planets menu
    engine::Ref<ShopHint> shopHint;
    // The daily-missions window's side of its two lessons: the first claimable mission and
    // milestone (none without one), its main button's rectangle and that button's drawing
    // order among its siblings (-1: as authored). Set by the window's builder.
    std::function<engine::RectTransform*()> dmMissionToClaimRT;
    std::function<engine::RectTransform*()> dmMilestoneToClaimRT;
    std::function<engine::RectTransform*()> dmMainButtonRT;
    std::function<void(int)> dmMainButtonUpdateSiblingID;
    // Skips the block lesson and the menu lessons; honoured in the editor only.
    bool ignoreTutorials = false;

    // Hint panel
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector3 hintPosStd;
    engine::Vector3 hintPosHidden;
    engine::Vector3 hintPosFrom;
    engine::Vector3 hintPosDiff;
    bool hintAppearing = false;
    bool hintActive = false;
    TweenValue tweenHintAppear;
    TweenValue tweenHintHide;

    // Dodge and block hint
    engine::Ref<engine::GameObject> textDodge;
    engine::Ref<engine::Text> tmpDodge;
    engine::Ref<engine::Text> tmpArrowDodge;
    engine::Ref<engine::RectTransform> arrowDodgeTransform;
    engine::Ref<engine::RectTransform> textDodgeTransform;
    engine::Vector3 arrowPosFrom;
    engine::Vector3 arrowPosDiff{0.0f, -20.0f, 0.0f};
    engine::AnimationCurve arrowSwingCurve;
    TweenValue tweenArrowDodgeSwing;
    std::string stringDodge = "躲避";
    std::string stringBlock = "格挡";

    // Drag hint
    engine::Ref<engine::GameObject> textDrag;
    engine::Ref<engine::Text> tmpDrag;
    engine::Ref<engine::RectTransform> textDragTransform;
    engine::Ref<engine::SpriteRenderer> releaseShadowSprite;
    bool showReleaseShadow = false;
    float posTextDrag = -65.0f;
    float posTextRelease = 375.0f;
    std::string stringDragToAim = "拖动瞄准";
    std::string stringReleaseToPunch = "释放以打击";

    // Weapon hints; their wording is authored on the labels.
    engine::Ref<engine::GameObject> textChargeGun;
    engine::Ref<engine::Text> tmpChargeGun;
    engine::Ref<engine::SpriteRenderer> chargeGunShadowSprite;
    engine::Ref<engine::GameObject> textEnergyShield;
    engine::Ref<engine::Text> tmpEnergyShield;
    engine::Ref<engine::SpriteRenderer> energyShieldShadowSprite;
    engine::Ref<engine::GameObject> textSword;
    engine::Ref<engine::Text> tmpSword;
    engine::Ref<engine::SpriteRenderer> swordShadowSprite;

    // The down arrow under the weapon hints; its rectangle and sprite are looked up on first use.
    engine::Ref<engine::GameObject> go_arrowDown;
    engine::Ref<engine::RectTransform> rt_arrowDown;
    engine::Ref<engine::SpriteRenderer> sr_arrowDown;
    float arrowDownScaleStd = 1.0f;
    float arrowStdY = 0.0f;
    TweenValue tween_arrowDown;

    engine::Ref<EquipItem> shieldItem;  // the tutorial shield
    engine::Ref<EquipItem> gunItem;     // the tutorial gun

private:
    void ShowHint(float time);
    void HideHint(TweenValue::UpdateCallback updateAction, std::function<void()> completeAction);
    void ShowArrowDown(float posX);
    void StartEnergyShieldTutorial();
    void SetDodgeColor(float a);
    void SetDragColor(float a);
    void SetChargeGunColor(float a);
    void SetEnergyShieldColor(float a);
    void SetSwordColor(float a);
    void OnDodgeHideComplete();
    void OnDragHideComplete();
    void OnChargeGunHideComplete();
    void OnEnergyShieldHideComplete();
    void OnSwordHideComplete();
    void HintAppearStep(float v);
    void OnHintAppearComplete();
    void ArrowSwingStep(float v);
    // The fight stands still from here until the player's press.
    void FreezeFight();
    void UnfreezeFight();
    void ShowDodgeHint(const std::string& label);
    void ShowDragText(float y, const std::string& label, bool shadow, float slideTime);
    void ShowWeaponHint(engine::GameObject* text, void (TutorialController::*setColor)(float), float arrowX);

    void StartLessonRoutine(engine::Routine routine);
    // The fight ended before the step could freeze it (won or lost meanwhile).
    void DropBattleLesson();

    engine::Routine DodgeTutorialCoroutine();
    engine::Routine DragTutorialCoroutine();
    engine::Routine PunchTutorialCoroutine();
    engine::Routine BlockTutorialCoroutine();
    engine::Routine EndBlockTutorialCoroutine();
    engine::Routine AllowEnemyBehaveCoroutine(float delay);
    engine::Routine ChargeGunHintCoroutine();
    engine::Routine EnergyShieldHintCoroutine();
    engine::Routine SworddHintCoroutine();

    // ---- menu side (TutorialController_Menu.cpp) ----
    bool AnyMenuTutorialRuns() const;
    bool AnyDmTutorialRuns() const { return dmClaimTutorialActive || dmMilestoneClaimTutorialActive; }
    bool MenuTutorialMayStart() const { return !ignoreTutorials && !InMenuTutorialActive; }
    bool TryStartLootBoxTutorial(int stageToStart);
    void PrepareForDailyMissionsTutorial(engine::RectTransform* rt_aimHere, bool aimOnButton);
    void EndDmTutorial();
    void ShowDmClaimArrow();
    void ShowDmMilestoneArrow();
    // The bar restricted to one tab, the arrow on that tab.
    void RestrictBar(MM_Btn* tab, bool blocker);
    void RestoreBar();
    void ArrowOnTab(MM_Btn* tab);
    void HideArrow();
    void DetachArrow();
    void SetListBlocker(bool on);
    void SetMergePanelButtonsInteractable(bool on);
    engine::Routine ComboOfferArrowRoutine();
    engine::Routine OpenAllArrowRoutine();
    engine::Routine DmArrowRoutine(float delay);
    engine::Routine MissionCardHandRoutine();
    static engine::Routine OpenMissionsTabRoutine();

    std::unique_ptr<Easing::Curve> arrowSwingEasing;
    engine::RoutineHandle lessonRoutine;
    // The shop lesson ended with the bar held for the gun box's lesson; its start check lets
    // the bar go when that lesson cannot start.
    bool barKeptForGunBox = false;
};

}  // namespace game
