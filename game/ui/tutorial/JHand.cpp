/*
 * Grows a hand mesh out of nothing, plays tap or press animations on it, and shrinks it away
 * again. Awake builds one tween for the size and two looping tweens for the tap and drag lessons.
 * The lesson entry points call Show first and then start their own loop, while their hide
 * counterparts call Hide and break that loop. Growing and shrinking share scaleLast and scaleDiff,
 * which ScaleStep blends, so whichever of Show and Hide ran last decides where the size is
 * heading.
 */
#include "game/ui/tutorial/JHand.h"

#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/ControlButtonAttack.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/MainCamera.h"
#include "game/battle/Scope.h"

namespace game {

namespace {
// Where the right attack button is pulled during the drag demonstration.
const engine::Vector3 kAttackButtonDragPos{-30.0f, 225.0f, 0.0f};

// Vertical shift of the battle buttons, added to hand positions so the hand stays over a moved
// button. Without a controller the shift is zero.
float ButtonsOffsetY() {
    const ControlButtonsController* c = ControlButtonsController::inst.Get();
    return c ? c->posYOffsetCurr : 0.0f;
}
}  // namespace

void JHand::Awake() {
    inst = this;
    rectTransform = GetComponent<engine::RectTransform>();
    // Disable writes this parent and scale back, so both must be read before anything moves the
    // hand.
    parentStd = GetTransform().Parent();
    scaleStd = GetTransform().localScale;
    if (!animator && handTransform)
        animator = handTransform->GetGameObject().GetComponentInChildren<engine::Animator>(true);
    if (animator) {
        animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
        // By position: the press boolean comes first, the tap trigger second.
        if (animator->ParameterCount() >= 2) {
            // With fewer than two parameters both hashes stay 0.
            animationPushCondition = animator->GetParameter(0).nameHash;
            animationTapCondition = animator->GetParameter(1).nameHash;
        }
    }
    // The hand mesh has no size until a Show grows it.
    if (handTransform) handTransform->localScale = engine::Vector3::Zero();

    tweenScale = TweenValue(0.35f, [this](float v) { ScaleStep(v); });
    tweenScale.unscaledDeltaTime = true;

    // This tween has no step function and moves nothing; it only serves as a one-second clock that
    // fires two taps per loop.
    tweenTapTutorial = TweenValue(1.0f, nullptr);
    tweenTapTutorial.looping = Tween::Looping::REPEAT;
    tweenTapTutorial.SetDelay(-1.0f);
    tweenTapTutorial.unscaledDeltaTime = true;
    tweenTapTutorial.startFromPercent = 0.25f;
    tweenTapTutorial.tweenEvents = {Tween::Event([this] { AnimateTap(); }, 0.7f),
                                    Tween::Event([this] { AnimateTap(); }, 1.0f)};

    dragEasing = std::make_unique<Easing::Curve>(dragPunchCurve);
    tweenDragPunch = TweenValue(
        2.25f, [this](float v) { DragStep(v); }, dragEasing.get());
    tweenDragPunch.looping = Tween::Looping::REPEAT;
    tweenDragPunch.SetDelay(0.25f);
    tweenDragPunch.unscaledDeltaTime = true;
    // One drag cycle in order: the attack button starts its pull, the finger presses, the scope
    // appears, and the end releases both.
    tweenDragPunch.tweenEvents = {Tween::Event([this] { OnDragCycleStart(); }, 0.0f),
                                  Tween::Event([this] { set_animatePush(true); }, 0.11f),
                                  Tween::Event(
                                      [] {
                                          if (Scope* s = Scope::inst.Get())
                                              s->Show(ScopeMode::DEFAULT, 0.25f);
                                      },
                                      0.15f),
                                  Tween::Event([this] { OnDragEnd(); }, 1.0f)};
    // Taken once, so a later change to dragPunchPosTo does not reach DragStep.
    dragPunchPosDiff = dragPunchPosTo - dragPunchPosFrom;

    // Has to come last, because it uses the parent, scale and animator gathered above.
    Disable();
}

void JHand::Show(float delay) {
    GetGameObject().SetActive(true);
    tweenScale.easing = &Easing::InOutQuad::inst;
    // Drops the Disable left by an earlier Hide; otherwise the hand would vanish as soon as it had
    // finished growing.
    tweenScale.onComplete = nullptr;
    if (handTransform) {
        engine::GameObject& mesh = handTransform->GetGameObject();
        // ShowTapGlobalLayerUI may have left the mesh on the UI layer.
        mesh.layer = kLayerHUD;
        mesh.SetActive(true);
        // Growth starts from the present size, so a Show during a shrink continues without a jump.
        // From (10.5, 10.5, 15) to the default maxScale the difference is again (10.5, 10.5, 15).
        scaleLast = handTransform->localScale;
    }
    if (smr) smr->SetEnabled(true);
    if (animator) animator->SetEnabled(true);
    scaleDiff = maxScale - scaleLast;
    tweenScale.Start(delay);
}

void JHand::Hide() {
    tweenScale.easing = &Easing::InCubic::inst;
    tweenScale.onComplete = [this] { Disable(); };
    scaleLast = handTransform ? handTransform->localScale : engine::Vector3::Zero();
    // The negated current size brings ScaleStep to exactly zero at v = 1, which is where the next
    // Show starts growing.
    scaleDiff = scaleLast * -1.0f;
    tweenScale.Start();
}

void JHand::Disable() {
    GetGameObject().SetActive(false);
    // Releases a press that is still held when a drag was hidden before its cycle ended.
    set_animatePush(false);
    // Undoes the reparenting of ShowTapGlobalLayerUI. The anchored position is not restored; the
    // tap and drag shows set their own.
    GetTransform().SetParent(parentStd.Get(), false);
    GetTransform().localScale = scaleStd;
    if (handTransform) handTransform->GetGameObject().SetActive(false);
    if (smr) smr->SetEnabled(false);
    if (animator) animator->SetEnabled(false);
}

// Replaces only the difference that ScaleStep reads, so it must follow Show, which would overwrite
// it.
void JHand::ScaleTo(engine::Vector3 scaleTo) {
    scaleDiff = scaleTo - scaleLast;
}

void JHand::ShowTapOnDodge() {
    Show(0.0f);
    SetAnchored(tapDodgePos.x, tapDodgePos.y + ButtonsOffsetY());
    tweenTapTutorial.Start();
}

void JHand::ShowTapOnBlock() {
    Show(0.0f);
    SetAnchored(tapBlockPos.x, tapBlockPos.y + ButtonsOffsetY());
    tweenTapTutorial.Start();
}

void JHand::ShowTapGlobalLayerUI(engine::Transform* trans, engine::Vector3 localPos, bool layerHUD,
                                 float delay) {
    Show(delay);
    // Must come after Show, which puts the mesh on the HUD layer.
    if (!layerHUD && handTransform) handTransform->GetGameObject().layer = kLayerUI;
    if (trans && rectTransform) {
        engine::SetParentKeepingCanvasPose(*rectTransform, trans);
        rectTransform->anchoredPosition = {localPos.x, localPos.y};
        // The anchored position covers only x and y, so depth is set separately.
        GetTransform().localPosition.z = localPos.z;
    } else {
        if (trans) GetTransform().SetParent(trans, true);
        GetTransform().localPosition = localPos;
    }
    tweenTapTutorial.Start(delay);
}

// Hide alone leaves the tap loop running, so it is broken here.
void JHand::HideTapTutorial() {
    Hide();
    tweenTapTutorial.Break();
}

void JHand::ShowDragPunch() {
    Show(0.0f);
    // Places the hand at the start of the drag and zeroes the camera's local rotation at once,
    // since the loop itself starts only after a delay.
    DragStep(0.0f);
    tweenDragPunch.Start(0.1f);
}

void JHand::HideDragPunch() {
    Hide();
    tweenDragPunch.Break();
    // DragStep has been turning the camera, which would otherwise keep the angle of the last step.
    if (MainCamera* cam = MainCamera::inst.Get()) cam->QuickRestoreCameraRot(-1.0f);
}

void JHand::AnimateTap() {
    if (animator) animator->SetTrigger(animationTapCondition);
}

void JHand::set_animatePush(bool value) {
    if (animator) animator->SetBool(animationPushCondition, value);
}

void JHand::ScaleStep(float v) {
    if (handTransform) handTransform->localScale = scaleLast + scaleDiff * v;
}

// Moves the hand and turns the camera by the same fraction: at v = 0.5 the hand is halfway and the
// default aim rotation gives -4 degrees about y.
void JHand::DragStep(float v) {
    const engine::Vector3 p = dragPunchPosFrom + dragPunchPosDiff * v;
    SetAnchored(p.x, p.y + ButtonsOffsetY());
    if (MainCamera* cam = MainCamera::inst.Get())
        cam->GetTransform().SetLocalEulerAngles(cameraMockAimRot * v);
}

void JHand::SetAnchored(float x, float y) {
    if (rectTransform) rectTransform->anchoredPosition = {x, y};
}

void JHand::OnDragCycleStart() {
    const ControlButtonsController* c = ControlButtonsController::inst.Get();
    ControlButtonAttack* button = c ? c->buttonAttackRight.Get() : nullptr;
    // Uses the duration and curve of tweenDragPunch so that button and hand move together; change
    // them in both places.
    if (button) button->StickToPos(kAttackButtonDragPos, 2.25f, dragEasing.get(), nullptr, true);
}

void JHand::OnDragEnd() {
    set_animatePush(false);
    if (Scope* s = Scope::inst.Get()) s->Hide(0.4f);
}

}  // namespace game
