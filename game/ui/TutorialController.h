#pragma once
// The one component that runs every tutorial. Other subsystems call its hooks (the Check… and
// On… operations) at the moments a tutorial waits for; each does nothing unless its tutorial
// runs, and other code reads its flags to hold things back. The component owns the hint panel
// (its own rectangle, slid in from the left) that every lesson writes its short text on.
//
// The battle side teaches the first fights: a frozen fight, the darkening, the hint and the
// pointing hand on the one button that is ready; the press ends each step. Steps that wait while
// the fight is frozen wait in real time, the rest on game time.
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
#include "game/lootboxes/LootBoxType.h"

namespace engine {
class GameObject;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class EquipItem;
class Loot;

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
    // Level-2 main menu: equips the owned tutorial shield when no slot holds one.
    void EnsureBlockIsEquipped();

    // ---- Menu lessons ----
    // After every change of a slot's selection; ends the equip or loot-box lesson when one
    // runs (none does yet).
    void CheckEquipItemIsSelected();
    // After the merge panel took a card; moves the merge lesson on (none runs yet).
    void OnMergeableItemClicked();
    // None of these lessons runs yet, so none starts.
    bool CheckStartItemUpgradeTurorial() { return false; }
    // The outfit menu waits while a lesson on the item screen or the merge runs.
    bool SprayBtn_CanClick() const { return !itemUpgradeTutorialActive && !mergeTutorialActive; }
    bool CheckStartMergeTurorial() { return false; }
    void OnInventoryShowUp() {}
    bool CheckStartLootBoxTutorial(int /*stage*/) { return false; }
    bool CheckStartLbox11Tutorial() { return false; }
    // Loot-box lessons: the stage's box and item, and the steps the loot-box screen reports.
    LootBoxType GetLootBoxTypeForStage() const;
    MyList<Loot*>* GetLootBoxDesiredItem();
    void CheckLootBoxButtonBuyClicked(bool equip);
    void CheckLootBoxMenuIsOpened() {}
    void CheckLootBoxMenuClicked() {}
    void CheckLootBoxHolderShown() {}
    void Check11LootBoxMenuIsOpened() {}
    void OnLootBoxSMbuySimpleOpened() {}
    void On11LootBoxesBought() {}
    void CheckStopLbox11Tutorial() { lbox11TutorialActive = false; }
    bool CheckStartIAPTutorial() { return false; }
    bool CheckStartPvpTutorial() { return false; }
    void OnPvpTutorialComplete(bool /*battleStarted*/) {}
    // The planet map's lesson: none starts yet, but the map ends it and saves it as done.
    bool CheckStartPlanetMissionTutorial() { return false; }
    void OnMissionPointerClick() {}
    void StopPlanetMissionTutorial(bool tutorialComplete);

    // The arrow's x under the charge-gun hint and under the energy-shield and sword hints.
    static constexpr float ARROW_X_CHARGE = 160.0f;
    static constexpr float ARROW_X_DISCHARGE = 180.0f;

    static inline engine::Ref<TutorialController> inst;
    bool dodgeTutorialActive = false;
    bool dragTutorialActive = false;
    bool punchTutorialActive = false;
    bool blockTutorialActive = false;
    // Menu lessons hold other screens back while they run; none runs yet.
    bool InMenuTutorialActive = false;
    bool itemUpgradeTutorialActive = false;
    bool mergeTutorialActive = false;
    bool lootboxTutorialActive = false;
    bool lbox11TutorialActive = false;
    bool planetMissionTutorialActive = false;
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

    std::unique_ptr<Easing::Curve> arrowSwingEasing;
    engine::RoutineHandle lessonRoutine;
};

}  // namespace game
