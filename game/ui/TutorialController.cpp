/*
 * Runs the scripted fight lessons and the short weapon hints, all of which share one sliding hint
 * panel and one fade tween. A fight lesson is a chain: a routine waits, freezes the fight and
 * shows a hint, and the matching CheckOn method, called on the player's action, unfreezes it,
 * fades the hint and starts the next step. One flag per step tells both sides whether the step is
 * still open. Weapon hints do not freeze the fight and go away by themselves after a fixed time.
 * hintActive keeps a new weapon hint from taking the panel while another hint is up.
 */
#include "game/ui/TutorialController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/ControlButton.h"
#include "game/battle/ControlButtonAttack.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/GameManager.h"
#include "game/battle/GameStateType.h"
#include "game/battle/PlayerController.h"
#include "game/battle/SlowMoFX.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/TimeScaleHandler.h"
#include "game/core/save/EquipSlotType.h"
#include "game/core/save/PrefsProgress.h"
#include "game/core/save/PrefsTutorials.h"
#include "game/enemies/EnemyController.h"
#include "game/ui/DarkenScreen.h"
#include "game/ui/tutorial/JHand.h"

namespace game {

namespace {
// The dodge and block hint sits this far below the battle buttons' offset.
constexpr float kDodgeHintY = -106.8f;
constexpr float kFreezeTime = 0.55f;
constexpr float kHintSlideTime = 0.55f;
constexpr float kWeaponHintTime = 3.0f;

// A missing rect counts as the origin, so the positions derived from it in Awake stay defined.
engine::Vector3 Anchored3(const engine::RectTransform* rt) {
    return rt ? engine::Vector3{rt->anchoredPosition.x, rt->anchoredPosition.y, 0.0f}
              : engine::Vector3::Zero();
}

void SetAnchored(engine::RectTransform* rt, float x, float y) {
    if (rt) rt->anchoredPosition = {x, y};
}

float ButtonsOffsetY() {
    const ControlButtonsController* c = ControlButtonsController::inst.Get();
    return c ? c->posYOffsetCurr : 0.0f;
}

void SetLabel(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void SetTextAlpha(engine::Text* label, float a) {
    if (label) label->color = {1.0f, 1.0f, 1.0f, a};
}

void SetSpriteColor(engine::SpriteRenderer* sr, float grey, float a) {
    if (sr) sr->color = {grey, grey, grey, a};
}

// The end screens run on game time: a fight that has ended must never be frozen.
bool FightIsActive() {
    const GameManager* m = GameManager::inst.Get();
    return m && m->GetGameState() == GameStateType::ACTIVE;
}

void SetActive(engine::GameObject* go, bool value) {
    if (go) go->SetActive(value);
}

bool IsActive(const engine::GameObject* go) {
    return go && go->ActiveSelf();
}
}  // namespace

void TutorialController::Awake() {
    inst = this;
    rectTransform = GetComponent<engine::RectTransform>();
    if (!textDodgeTransform && textDodge)
        textDodgeTransform = textDodge->GetComponent<engine::RectTransform>();
    if (!textDragTransform && textDrag) textDragTransform = textDrag->GetComponent<engine::RectTransform>();

    // The authored place is the shown one and is read before any slide moves the panel. The hidden
    // place differs only in x, so the panel travels sideways.
    hintPosStd = Anchored3(rectTransform.Get());
    hintPosHidden = {-600.0f, hintPosStd.y, 0.0f};

    tweenHintAppear = TweenValue(
        0.55f, [this](float v) { HintAppearStep(v); }, &Easing::OutQuad::inst);
    // FreezeFight takes the time scale to 0 while the panel slides in, and a slide on game time
    // would stall halfway.
    tweenHintAppear.unscaledDeltaTime = true;
    tweenHintAppear.onComplete = [this] { OnHintAppearComplete(); };

    // Unlike the slide in, the fade is not put on the unscaled clock, so the lessons call
    // UnfreezeFight before HideHint. The values run from 1 to 0 and serve directly as alpha.
    tweenHintHide = TweenValue(1.0f, 0.0f, 0.3f, nullptr);
    // Kept apart from onComplete because HideHint replaces that callback for each text, while the
    // flag has to drop after every fade.
    tweenHintHide.tweenEvent = Tween::Event([this] { hintActive = false; }, 1.0f);

    // The tween gets a bare pointer to this curve, so the controller owns it and it must stay
    // alive as long as the tween does.
    arrowSwingEasing = std::make_unique<Easing::Curve>(arrowSwingCurve);
    tweenArrowDodgeSwing = TweenValue(
        0.681f, [this](float v) { ArrowSwingStep(v); }, arrowSwingEasing.get());
    tweenArrowDodgeSwing.looping = Tween::Looping::REPEAT;
    tweenArrowDodgeSwing.SetDelay(0.55f);
    tweenArrowDodgeSwing.unscaledDeltaTime = true;
    // Read once before any swing, because ArrowSwingStep writes the same position and each swing
    // starts from here.
    arrowPosFrom = Anchored3(arrowDodgeTransform.Get());

    SetActive(textDodge.Get(), false);
    SetActive(go_arrowDown.Get(), false);

    // Outside the editor the lessons cannot be switched off by this field, whatever value was
    // authored.
    if (!GameManager::isEditor) ignoreTutorials = false;
}

// ---- Hint panel ----

void TutorialController::ShowHint(float time) {
    // Each hint slides from the hidden place, even if the panel is still on screen from the last
    // one.
    hintPosFrom = hintPosHidden;
    hintPosDiff = hintPosStd - hintPosHidden;
    hintAppearing = true;
    tweenHintAppear.SetTime(time);
    tweenHintAppear.Start();
}

void TutorialController::HideHint(TweenValue::UpdateCallback updateAction,
                                  std::function<void()> completeAction) {
    // Tells OnHintAppearComplete that a slide still under way no longer belongs to a visible hint,
    // so it does not start the arrow.
    hintAppearing = false;
    // The one fade tween is shared, so both callbacks are replaced per call: the first fades the
    // text that is up, the second switches it off.
    tweenHintHide.onUpdate = std::move(updateAction);
    tweenHintHide.onComplete = std::move(completeAction);
    tweenHintHide.Start();
}

void TutorialController::HintAppearStep(float v) {
    hintActive = true;
    const engine::Vector3 p = hintPosFrom + hintPosDiff * v;
    SetAnchored(rectTransform.Get(), p.x, p.y);
}

void TutorialController::OnHintAppearComplete() {
    if (!hintAppearing) return;
    // The panel carries every hint, but only the dodge text has the swinging arrow, so any other
    // text stops the swing.
    if (IsActive(textDodge.Get())) {
        tweenArrowDodgeSwing.Start();
    } else {
        SetActive(textDodge.Get(), false);
        tweenArrowDodgeSwing.Break();
    }
}

void TutorialController::ArrowSwingStep(float v) {
    const engine::Vector3 p = arrowPosFrom + arrowPosDiff * v;
    SetAnchored(arrowDodgeTransform.Get(), p.x, p.y);
}

void TutorialController::SetDodgeColor(float a) {
    SetTextAlpha(tmpDodge.Get(), a);
    SetTextAlpha(tmpArrowDodge.Get(), a);
}

void TutorialController::SetDragColor(float a) {
    SetTextAlpha(tmpDrag.Get(), a);
    // The drag text serves both the aim and the release hint, and only the release hint has this
    // shadow. Its full alpha is 0.55, so a fade value of 0.5 gives 0.275.
    if (showReleaseShadow) SetSpriteColor(releaseShadowSprite.Get(), 0.0f, 0.55f * a);
}

void TutorialController::SetChargeGunColor(float a) {
    SetTextAlpha(tmpChargeGun.Get(), a);
    // The arrow is shared by the three weapon hints, so each of their colour setters fades it
    // along with its own text and shadow.
    SetSpriteColor(sr_arrowDown.Get(), 1.0f, a);
    SetSpriteColor(chargeGunShadowSprite.Get(), 0.0f, 0.5f * a);
}

void TutorialController::SetEnergyShieldColor(float a) {
    SetTextAlpha(tmpEnergyShield.Get(), a);
    SetSpriteColor(sr_arrowDown.Get(), 1.0f, a);
    SetSpriteColor(energyShieldShadowSprite.Get(), 0.0f, 0.5f * a);
}

void TutorialController::SetSwordColor(float a) {
    SetTextAlpha(tmpSword.Get(), a);
    SetSpriteColor(sr_arrowDown.Get(), 1.0f, a);
    SetSpriteColor(swordShadowSprite.Get(), 0.0f, 0.5f * a);
}

void TutorialController::OnDodgeHideComplete() {
    SetActive(textDodge.Get(), false);
    // The swing repeats without end and has to be stopped explicitly once its text is off.
    tweenArrowDodgeSwing.Break();
}

void TutorialController::OnDragHideComplete() {
    SetActive(textDrag.Get(), false);
}

void TutorialController::OnChargeGunHideComplete() {
    SetActive(textChargeGun.Get(), false);
    SetActive(go_arrowDown.Get(), false);
}

void TutorialController::OnEnergyShieldHideComplete() {
    SetActive(textEnergyShield.Get(), false);
    SetActive(go_arrowDown.Get(), false);
}

void TutorialController::OnSwordHideComplete() {
    SetActive(textSword.Get(), false);
    SetActive(go_arrowDown.Get(), false);
}

void TutorialController::ShowDodgeHint(const std::string& label) {
    // The hint follows the battle buttons: an offset of 20 puts it at 20 - 106.8 = -86.8.
    SetAnchored(textDodgeTransform.Get(), 0.0f, ButtonsOffsetY() + kDodgeHintY);
    SetActive(textDodge.Get(), true);
    SetLabel(tmpDodge.Get(), label);
    // The last fade left the text at alpha 0, so it is made opaque again before it slides in.
    SetDodgeColor(1.0f);
    ArrowSwingStep(0.0f);
    ShowHint(kHintSlideTime);
}

void TutorialController::ShowDragText(float y, const std::string& label, bool shadow, float slideTime) {
    // Set before SetDragColor, which reads it to decide whether the shadow is coloured.
    showReleaseShadow = shadow;
    SetAnchored(textDragTransform.Get(), 0.0f, y);
    SetActive(textDrag.Get(), true);
    SetDragColor(1.0f);
    SetLabel(tmpDrag.Get(), label);
    ShowHint(slideTime);
}

// ---- Freeze ----

void TutorialController::FreezeFight() {
    // From here the lesson routines wait in real time, since a wait on game time would not end at
    // scale 0.
    TimeScaleHandler::ModulateTimeScale(0.0f, kFreezeTime);
    if (SlowMoFX* fx = SlowMoFX::inst.Get()) fx->Play();
    if (DarkenScreen* d = DarkenScreen::inst.Get()) d->Show(kFreezeTime);
}

void TutorialController::UnfreezeFight() {
    TimeScaleHandler::SetTimeScale(1.0f);
    if (SlowMoFX* fx = SlowMoFX::inst.Get()) fx->Stop();
    if (DarkenScreen* d = DarkenScreen::inst.Get()) d->Disable();
}

// A retried fight starts its lesson again; the routine of the lost one must not run on beside it.
void TutorialController::StartLessonRoutine(engine::Routine routine) {
    StopRoutine(lessonRoutine);
    lessonRoutine = StartRoutine(std::move(routine));
}

void TutorialController::DropBattleLesson() {
    // With the four flags down the CheckOn methods ignore input, and a waiting lesson routine ends
    // at its next check.
    dodgeTutorialActive = dragTutorialActive = punchTutorialActive = blockTutorialActive = false;
}

// ---- Level-1 lesson ----

void TutorialController::StartTutorial() {
    dodgeTutorialActive = true;
    // The enemy is held so that the only strike comes from the lesson's script.
    // AllowEnemyBehaveCoroutine releases it after the last step.
    if (EnemyController* e = EnemyController::inst.Get()) e->SetBehaviourAllowed(false);
    StartLessonRoutine(DodgeTutorialCoroutine());
}

// In real time the strike comes at 0.25 s, the freeze at 0.25 + 0.8 = 1.05 s, and the dodge
// buttons and the hand at 1.05 + 0.55 = 1.6 s.
engine::Routine TutorialController::DodgeTutorialCoroutine() {
    co_await engine::WaitSecondsRealtime{0.25f};
    // The flag is checked again after each wait, because the step may have been closed in the
    // meantime.
    if (!dodgeTutorialActive) co_return;
    if (EnemyController* e = EnemyController::inst.Get()) e->Strike(DamageType::SIMPLE);
    co_await engine::WaitSecondsRealtime{0.8f};
    if (!dodgeTutorialActive) co_return;
    // The call returns nothing, so this drops the lesson and ends the routine in one statement.
    if (!FightIsActive()) co_return DropBattleLesson();
    FreezeFight();
    ShowDodgeHint(stringDodge);
    co_await engine::WaitSecondsRealtime{kHintSlideTime};
    if (!dodgeTutorialActive) co_return;
    if (PlayerController* p = PlayerController::inst.Get()) {
        p->OnDodgeLeftReady(1.0f);
        p->OnDodgeRightReady(1.0f);
    }
    if (JHand* hand = JHand::inst.Get()) hand->ShowTapOnDodge();
}

void TutorialController::CheckOnDodgePressed() {
    if (!dodgeTutorialActive) return;
    // Lowered first, so a second press finds the step closed and cannot start the drag lesson
    // twice.
    dodgeTutorialActive = false;
    if (JHand* hand = JHand::inst.Get()) hand->HideTapTutorial();
    UnfreezeFight();
    HideHint([this](float a) { SetDodgeColor(a); }, [this] { OnDodgeHideComplete(); });
    if (PlayerController* p = PlayerController::inst.Get()) {
        // The readiness raised for this step goes back to 0; CheckOnPunchPrepared raises it again
        // after the drag step.
        p->OnDodgeLeftReady(0.0f);
        p->OnDodgeRightReady(0.0f);
    }
    dragTutorialActive = true;
    // This also stops the dodge routine if the press came while it was still waiting for the hint
    // to slide in.
    StartLessonRoutine(DragTutorialCoroutine());
}

engine::Routine TutorialController::DragTutorialCoroutine() {
    // The fight runs on for 1.4 s before the second freeze; the right hand is made ready 0.55 s
    // after that, with the hint in place.
    co_await engine::WaitSecondsRealtime{1.4f};
    if (!dragTutorialActive) co_return;
    if (!FightIsActive()) co_return DropBattleLesson();
    FreezeFight();
    ShowDragText(posTextDrag + ButtonsOffsetY(), stringDragToAim, false, kHintSlideTime);
    co_await engine::WaitSecondsRealtime{kHintSlideTime};
    if (!dragTutorialActive) co_return;
    if (PlayerController* p = PlayerController::inst.Get()) p->OnHandRightReady(1.0f);
    if (JHand* hand = JHand::inst.Get()) hand->ShowDragPunch();
}

void TutorialController::CheckOnPunchPrepared() {
    if (!dragTutorialActive) return;
    dragTutorialActive = false;
    if (JHand* hand = JHand::inst.Get()) hand->HideDragPunch();
    UnfreezeFight();
    HideHint([this](float a) { SetDragColor(a); }, [this] { OnDragHideComplete(); });
    if (PlayerController* p = PlayerController::inst.Get()) {
        p->OnDodgeLeftReady(1.0f);
        p->OnDodgeRightReady(1.0f);
    }
    // The release step opens before its routine runs, so a release during the routine's first wait
    // is already accepted.
    punchTutorialActive = true;
    StartLessonRoutine(PunchTutorialCoroutine());
}

engine::Routine TutorialController::PunchTutorialCoroutine() {
    // The wait is just longer than the 0.3 s fade of the aim text. Both texts use the same object,
    // and a fade ending later would switch the release text off.
    co_await engine::WaitSeconds{0.31f};
    // A fast release has ended the lesson already; its text is never shown then.
    if (!punchTutorialActive) co_return;
    ShowDragText(posTextRelease, stringReleaseToPunch, true, 0.35f);
}

void TutorialController::CheckOnPunchReleased() {
    if (!punchTutorialActive) return;
    punchTutorialActive = false;
    HideHint([this](float a) { SetDragColor(a); }, [this] { OnDragHideComplete(); });
    // Started beside lessonRoutine instead of through StartLessonRoutine, so a later lesson step
    // does not cancel the enemy's release.
    StartRoutine(AllowEnemyBehaveCoroutine(0.5f));
}

engine::Routine TutorialController::AllowEnemyBehaveCoroutine(float delay) {
    co_await engine::WaitSeconds{delay};
    if (EnemyController* e = EnemyController::inst.Get()) e->SetBehaviourAllowed(true);
}

// ---- Block lesson ----

bool TutorialController::IsTutorialBlockRequired() const {
    // The lesson belongs to level 2 alone: a player who passes that level without finishing it is
    // not asked again.
    return !ignoreTutorials && !PrefsTutorials::IsTutuorialBlockComplete() && PrefsProgress::level == 2;
}

void TutorialController::StartBlockTutorial() {
    blockTutorialActive = true;
    if (EnemyController* e = EnemyController::inst.Get()) e->SetBehaviourAllowed(false);
    StartLessonRoutine(BlockTutorialCoroutine());
}

// In real time the strike comes at 1.15 s, the freeze at 1.15 + 0.925 = 2.075 s, and the block
// button is made ready at 2.625 s.
engine::Routine TutorialController::BlockTutorialCoroutine() {
    co_await engine::WaitSecondsRealtime{1.15f};
    if (!blockTutorialActive) co_return;
    if (EnemyController* e = EnemyController::inst.Get()) e->Strike(DamageType::SIMPLE);
    co_await engine::WaitSecondsRealtime{0.925f};
    if (!blockTutorialActive) co_return;
    if (!FightIsActive()) co_return DropBattleLesson();
    FreezeFight();
    // The block hint borrows the dodge text and arrow with another label, which is why
    // CheckOnBlockPressed fades it with the dodge callbacks.
    ShowDodgeHint(stringBlock);
    co_await engine::WaitSecondsRealtime{kHintSlideTime};
    if (!blockTutorialActive) co_return;
    if (const ControlButtonsController* c = ControlButtonsController::inst.Get())
        if (ControlButton* block = c->buttonBlock.Get()) block->OnReady(1.0f, 1.0f);
    if (JHand* hand = JHand::inst.Get()) hand->ShowTapOnBlock();
}

void TutorialController::CheckOnBlockPressed() {
    if (!blockTutorialActive) return;
    blockTutorialActive = false;
    if (JHand* hand = JHand::inst.Get()) hand->HideTapTutorial();
    UnfreezeFight();
    HideHint([this](float a) { SetDodgeColor(a); }, [this] { OnDodgeHideComplete(); });
    if (const ControlButtonsController* c = ControlButtonsController::inst.Get()) {
        const PlayerController* p = PlayerController::inst.Get();
        const bool bothAttack = p && p->getBothControlAttackButtons();
        // The left attack button is listed only when the player has both attack controls;
        // otherwise its place holds null and the loop passes over it.
        ControlButton* buttons[] = {c->buttonAttackRight.Get(),
                                    bothAttack ? c->buttonAttackLeft.Get() : nullptr, c->buttonBlock.Get(),
                                    c->buttonDodgeLeft.Get(), c->buttonDodgeRight.Get()};
        for (ControlButton* b : buttons)
            if (b) b->OnReady(1.0f, 1.0f);
    }
    // Saved on the press and not at the start, so a fight left before blocking shows the lesson
    // again on level 2.
    PrefsTutorials::SetTutorialBlockComplete();
    StartRoutine(AllowEnemyBehaveCoroutine(0.5f));
    hintActive = false;
    StartRoutine(EndBlockTutorialCoroutine());
}

engine::Routine TutorialController::EndBlockTutorialCoroutine() {
    // 1.25 s of game time outlasts the 0.3 s fade, so the shared panel is free when the shield
    // hint checks hintActive.
    co_await engine::WaitSeconds{1.25f};
    StartEnergyShieldTutorial();
}

// ---- Weapon hints ----

void TutorialController::ShowArrowDown(float posX) {
    if (!go_arrowDown) return;
    // Done once, on the first arrow. The authored scale and height have to be read before the
    // lines below set the scale to zero and move the arrow.
    if (!rt_arrowDown) {
        rt_arrowDown = go_arrowDown->GetComponent<engine::RectTransform>();
        sr_arrowDown = go_arrowDown->GetComponent<engine::SpriteRenderer>();
        arrowDownScaleStd = go_arrowDown->GetTransform().localScale.x;
        arrowStdY = rt_arrowDown ? rt_arrowDown->anchoredPosition.y : 0.0f;
        tween_arrowDown = TweenValue(
            0.35f,
            [this](float v) {
                if (go_arrowDown)
                    go_arrowDown->GetTransform().localScale =
                        engine::Vector3::One() * (arrowDownScaleStd * v);
            },
            &Easing::OutBack::inst);
        tween_arrowDown.unscaledDeltaTime = true;
        // The delay equals the 0.55 s slide of the hint, so the arrow pops up when the text has
        // arrived.
        tween_arrowDown.SetDelay(0.55f);
        tween_arrowDown.startState = Tween::State::DELAY;
    }
    go_arrowDown->SetActive(true);
    go_arrowDown->GetTransform().localScale = engine::Vector3::Zero();
    // Only x depends on the hint; the height stays the authored one.
    SetAnchored(rt_arrowDown.Get(), posX, arrowStdY);
    tween_arrowDown.Start();
}

void TutorialController::ShowWeaponHint(engine::GameObject* text, void (TutorialController::*setColor)(float),
                                        float arrowX) {
    SetActive(text, true);
    (this->*setColor)(1.0f);
    ShowHint(kHintSlideTime);
    // This comes after the colour setter, so on the first hint sr_arrowDown is still empty and the
    // arrow keeps its authored colour. On later hints the setter restores the alpha that the last
    // fade took to 0.
    ShowArrowDown(arrowX);
}

void TutorialController::CheckChargeGunTutorial() {
    // A hint turned away because another is up is not saved as seen, so a later check can still
    // show it.
    if (PrefsTutorials::IsTutuorialChargeGunComplete() || hintActive) return;
    // Saved at the start, so leaving the fight during the hint still counts it as seen.
    PrefsTutorials::SetTutorialChargeGunComplete();
    StartRoutine(ChargeGunHintCoroutine());
}

void TutorialController::CheckSwordTutorial() {
    if (PrefsTutorials::IsTutuorialSwordComplete() || hintActive) return;
    // Marked as seen before the hint runs, by the same rule as the charge gun.
    PrefsTutorials::SetTutorialSwordComplete();
    StartRoutine(SworddHintCoroutine());
}

void TutorialController::StartEnergyShieldTutorial() {
    // No seen flag is read or saved for this hint; the block lesson that leads to it stores its
    // own completion.
    if (hintActive) return;
    StartRoutine(EnergyShieldHintCoroutine());
}

engine::Routine TutorialController::ChargeGunHintCoroutine() {
    ShowWeaponHint(textChargeGun.Get(), &TutorialController::SetChargeGunColor, ARROW_X_CHARGE);
    // The 3 s include the 0.55 s slide, so the hint rests in place for about 2.45 s. The wait is
    // on game time and stretches with slow motion.
    co_await engine::WaitSeconds{kWeaponHintTime};
    HideHint([this](float a) { SetChargeGunColor(a); }, [this] { OnChargeGunHideComplete(); });
}

engine::Routine TutorialController::EnergyShieldHintCoroutine() {
    ShowWeaponHint(textEnergyShield.Get(), &TutorialController::SetEnergyShieldColor, ARROW_X_DISCHARGE);
    co_await engine::WaitSeconds{kWeaponHintTime};
    // The setter is the one used to show the hint, so text, shadow and arrow fade out together.
    HideHint([this](float a) { SetEnergyShieldColor(a); }, [this] { OnEnergyShieldHideComplete(); });
}

engine::Routine TutorialController::SworddHintCoroutine() {
    ShowWeaponHint(textSword.Get(), &TutorialController::SetSwordColor, ARROW_X_DISCHARGE);
    co_await engine::WaitSeconds{kWeaponHintTime};
    HideHint([this](float a) { SetSwordColor(a); }, [this] { OnSwordHideComplete(); });
}

// ---- Level-2 main menu ----

void TutorialController::EnsureBlockIsEquipped() {
    // The shield box's lesson brings the shield itself, and any equip would end that lesson
    // before its box is bought.
    if (lootboxTutorialActive) return;
    const EquipItem* shield = shieldItem.Get();
    EquipSlotsController* slots = EquipSlotsController::inst.Get();
    const EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
    if (!shield || !slots || !pools) return;
    // A shield that is already worn is left alone, so repeated calls change nothing.
    if (slots->FindFirstSlotWithItem(shield, true)) return;
    // Looked up with find, because indexing would add an empty entry for a shield the player does
    // not own. An entry may also exist with no instances left, hence the count check.
    const auto owned = pools->instances_primID_rarLvl.find(shield->Item_Unique_ID);
    if (owned == pools->instances_primID_rarLvl.end() || owned->second.Count() == 0) return;
    // The slots are indexed by the value of EquipSlotType, so their order in the array must follow
    // that enum.
    EquipSlot* slot = slots->equipSlots[static_cast<size_t>(EquipSlotType::SHIELD)].Get();
    // The first owned instance is taken, whatever others there are, and goes through the slot's
    // own CheckClickedItem.
    if (slot) slot->CheckClickedItem(owned->second[0], false, false);
}

}  // namespace game
