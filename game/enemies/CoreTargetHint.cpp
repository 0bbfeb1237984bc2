/*
 * Runs the marker as a small state machine on four tweens: one scales it in and out, two keep it
 * hopping and rocking, and one turns the camera. The first access through inst runs Init, which
 * builds the tweens and leaves the object hidden, so Show can rely on them. active spans the time
 * from Show until the shrink has ended, while showing tells growing from shrinking. camLookAtHint
 * marks a camera look that is pending or running; the end of the hold or an aim drag, whichever
 * comes first, clears it and gives the camera back.
 */
#include "game/enemies/CoreTargetHint.h"

#include "engine/scene/World.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/VATSvignette.h"
#include "game/core/Easing.h"
#include "game/core/save/PrefsTutorials.h"
#include "game/enemies/EnemyController.h"
#include "game/planets/EnemyWeaken_main.h"

namespace game {

namespace {
// The look's slow motion: a tenth of normal speed, reached over the look's own length.
constexpr float kLookTimeScale = 0.1f;
constexpr float kLookTime = 1.25f;
// Passed to the look's tween as its delay; the repeat that follows is what ends the look.
constexpr float kLookHold = 1.5f;

engine::Transform* CameraTransform() {
    MainCamera* camera = MainCamera::inst.Get();
    return camera ? &camera->GetTransform() : nullptr;
}

// Null when there is no director or no anchor; callers then leave the marker or camera where it
// is.
engine::Transform* PartAnchor() {
    EnemyController* director = EnemyController::inst.Get();
    return director ? director->coreBoostedPE_parent.Get() : nullptr;
}
}  // namespace

CoreTargetHint* CoreTargetHint::InstAccess::Get() {
    // A failed search is not remembered, so the next access looks again.
    if (inst_) return inst_.Get();
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    CoreTargetHint* found = world->FindObjectOfType<CoreTargetHint>(true);
    if (!found) return nullptr;
    // Set before Init, so an access through inst during the setup gets this object and does not
    // set it up twice.
    inst_ = found;
    found->Init();
    return found;
}

void CoreTargetHint::Init() {
    transform = &GetTransform();
    tweenShowHide = TweenValue(0.35f, [this](float p) { OnShowHideStep(p); });
    // One tween serves both directions, so its end hides the object only after a shrink.
    tweenShowHide.onComplete = [this] {
        if (!showing) Disable();
    };

    for (const engine::Ref<CoreTargetHintSegment>& segment : segments)
        if (segment) segment->Init();

    tweenHop = TweenValue(0.81f, [this](float p) {
        const float v = segmentHopCurve.Evaluate(p);
        for (const engine::Ref<CoreTargetHintSegment>& segment : segments)
            if (CoreTargetHintSegment* s = segment.Get()) s->OnHopUpdate(v);
    });
    tweenHop.looping = Tween::Looping::PING_PONG;
    tweenHop.direction = Tween::Direction::RANDOM;

    // Rocks the inner node about z by 25 degrees times the curve: a value of 0.5 gives 12.5
    // degrees.
    tweenRot = TweenValue(2.0f, [this](float p) {
        if (engine::Transform* inner = innerParentTransform.Get())
            inner->SetLocalEulerAngles({0.0f, 0.0f, 25.0f * segmentHopCurve.Evaluate(p)});
    });
    tweenRot.looping = Tween::Looping::PING_PONG;
    tweenRot.direction = Tween::Direction::RANDOM;

    // Real time, so the look keeps its pace in the slow motion it causes.
    tweenCameraLook = TweenValue(
        kLookTime, [this](float p) { OnCameraLookStep(p); }, &Easing::InOutQuad::inst);
    tweenCameraLook.unscaledDeltaTime = true;
    tweenCameraLook.looping = Tween::Looping::REPEAT;
    tweenCameraLook.timesRepeat = 2;
    tweenCameraLook.SetDelay(kLookHold);
    tweenCameraLook.onStartDelayComplete = [this] { OnCameraLookBegins(); };
    // The repeat serves as the signal that the hold is over; OnCameraLookHeld breaks the tween
    // there, so the turn is not played a second time.
    tweenCameraLook.onRepeat = [this] { OnCameraLookHeld(); };

    if (ObservableParent* aim = ObservableParent::inst.Get()) {
        // The listener is not removed in this class, so it holds a Ref and checks it on each
        // press; a bare this could outlive the marker.
        const engine::Ref<CoreTargetHint> self(this);
        aim->AddOnMouseDown([self] {
            if (CoreTargetHint* hint = self.Get()) hint->OnAimDragStarted();
        });
    }

    Disable();
}

void CoreTargetHint::Show() {
    if (active) return;
    active = true;
    showing = true;
    GetGameObject().SetActive(true);
    // The flag is stored as soon as the text is due, so later shows go without it. The text stays
    // up until Disable.
    if (!PrefsTutorials::tutorialCoreBoostedComplete) {
        if (textHint_go) textHint_go->SetActive(true);
        PrefsTutorials::SetTutorialCoreBoostedComplete();
    }
    // The growth waits for startDelay, and without this the marker would stand at its old scale
    // until then.
    if (transform) transform->localScale = engine::Vector3::Zero();
    scaleFrom = engine::Vector3::Zero();
    scaleDiff = engine::Vector3::One();
    tweenShowHide.Start(startDelay);
    tweenHop.Start(startDelay);
    tweenRot.Start(startDelay);
    // Set before the tween starts, since OnCameraLookBegins cancels when it is false. With a
    // startDelay of 1 s the marker is full size at 1.35 s and the look begins at 1.5 s.
    camLookAtHint = true;
    tweenCameraLook.Start(startDelay * 1.5f);
}

void CoreTargetHint::Hide() {
    if (!active || !showing) return;
    showing = false;
    // Starts from the current scale, so a marker caught half grown at 0.4 shrinks from 0.4 without
    // a jump.
    scaleFrom = transform ? transform->localScale : engine::Vector3::Zero();
    scaleDiff = engine::Vector3::Zero() - scaleFrom;
    tweenShowHide.Start();
}

void CoreTargetHint::Disable() {
    active = false;
    // The hop and the rocking ping-pong without an end of their own, so they are stopped here.
    tweenHop.Break();
    tweenRot.Break();
    GetGameObject().SetActive(false);
    if (textHint_go && textHint_go->ActiveSelf()) textHint_go->SetActive(false);
}

void CoreTargetHint::Update() {
    if (!active || !transform) return;
    // Moved first, because the direction to the camera depends on the new position. This goes on
    // during the shrink, as active is still true.
    if (const engine::Transform* anchor = PartAnchor()) transform->SetPosition(anchor->Position());
    if (const engine::Transform* camera = CameraTransform()) transform->LookAt(camera->Position());
}

void CoreTargetHint::OnShowHideStep(float p) {
    if (!transform) return;
    float e = p;
    if (!showing) {
        // The shrink starts slowly: halfway through, e is 0.25 and three quarters of the starting
        // scale is left. Growing uses the shared curve, or plain p when its owner is absent.
        e = Easing::InQuad::inst.Evaluate(p);
    } else if (const EnemyWeaken_main* weaken = EnemyWeaken_main::inst.Get()) {
        e = weaken->curve_outBack_showHide.Evaluate(p);
    }
    transform->localScale = scaleFrom + scaleDiff * e;
}

void CoreTargetHint::OnCameraLookBegins() {
    if (!camLookAtHint) {
        tweenCameraLook.Break();
        return;
    }
    // Taken when the turn begins and not in Show, as the camera may have turned during the delay.
    if (const engine::Transform* camera = CameraTransform()) camRotFrom = camera->Rotation();
    if (VATSvignette* vignette = VATSvignette::inst.Get()) vignette->Show(kLookTimeScale, kLookTime, 0.0f);
}

void CoreTargetHint::OnCameraLookStep(float p) {
    engine::Transform* camera = CameraTransform();
    const engine::Transform* anchor = PartAnchor();
    if (!camera || !anchor) return;
    // Worked out anew at each step so that the turn follows a moving part. A zero vector has no
    // direction, so that step is skipped.
    const engine::Vector3 toPart = anchor->Position() - camera->Position();
    if (toPart.Magnitude() <= 0.0f) return;
    const engine::Quaternion look = engine::Quaternion::LookRotation(toPart);
    camera->SetRotation(engine::Quaternion::Lerp(camRotFrom, look, p));
}

void CoreTargetHint::OnCameraLookHeld() {
    if (camLookAtHint) {
        // Cleared first, so a later drag does not restore the camera again.
        camLookAtHint = false;
        if (MainCamera* camera = MainCamera::inst.Get()) camera->QuickRestoreCameraRot(camRestoreTime);
        if (VATSvignette* vignette = VATSvignette::inst.Get()) vignette->Hide(camRestoreTime);
    }
    tweenCameraLook.Break();
}

void CoreTargetHint::OnAimDragStarted() {
    // The flag is true from Show on, so a press during the start delay also cancels the look
    // before it begins.
    if (!camLookAtHint) return;
    camLookAtHint = false;
    if (MainCamera* camera = MainCamera::inst.Get()) camera->QuickRestoreCameraRot(camRotRestoreTimeOnTap);
    if (VATSvignette* vignette = VATSvignette::inst.Get()) vignette->Hide(camRotRestoreTimeOnTap);
    tweenCameraLook.Break();
}

}  // namespace game
