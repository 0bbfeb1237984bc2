/*
 * Flies one core in two stages, from its spawn point to a gathering point while it grows, then to
 * the counter while it shrinks. Both stages use the same tween: Show loads the first stage's
 * start, differences and easings, and OnStageEnd loads the second's and restarts it. flyFirstStage
 * tells the shared callbacks which stage they serve. Land ends the flight, adds one to the
 * displayed count and hides the object for another Show.
 */
#include "game/enemies/CoreItem.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/VibrationUnit.h"
#include "game/enemies/CoreItemsController.h"
#include "game/ui/CoresGUI.h"

namespace game {

void CoreItem::Awake() {
    CheckInit();
}

void CoreItem::CheckInit() {
    // Awake and Show both come through here, so whichever runs first does the setup and later
    // calls change nothing.
    if (transform) return;
    transform = &GetTransform();
    if (transform->ChildCount() > 0) outerTransform = transform->GetChild(0);
    shineFX = GetGameObject().GetComponentInChildren<engine::ParticleSystem>(true);

    tweenOuterRotate = TweenValue(kSpinTime, [this](float t) { OnSpinStep(t); });
    tweenOuterRotate.looping = Tween::Looping::REPEAT;

    tweenCollect = TweenValue(kFlightTime, [this](float p) { OnCollectStep(p); });
    tweenCollect.onStartDelayComplete = [this] { OnStageBegins(); };
    tweenCollect.onComplete = [this] { OnStageEnd(); };
}

void CoreItem::Show(int delayCount, engine::Vector3 spawnPos, engine::Vector3 posMedian) {
    CheckInit();
    active = true;
    flyFirstStage = true;
    posFrom = spawnPos;
    posDiff = posMedian - spawnPos;
    scaleFrom = engine::Vector3::Zero();
    scaleDiff = engine::Vector3::One();
    easingPosXY = &Easing::InOutQuad::inst;
    easingPosZ = &Easing::OutQuad::inst;
    easingScale = &Easing::OutCubic::inst;
    // A coin flip picks the sign of the spin, so cores shown together need not turn alike.
    rotAxis = Tween::RandomBoolean();
    // Placed now, so that nothing of its last flight shows when it appears.
    transform->localPosition = posFrom;
    transform->localScale = scaleFrom;

    // A start delay of 0 still reports its end, which is when the core appears.
    tweenCollect.Start(delayCount > 0 ? static_cast<float>(delayCount) * kDelayPerCore : 0.0f);
    tweenOuterRotate.Start();
    for (const engine::Ref<engine::ParticleSystem>& fx : collectFXs)
        if (fx) fx->Play();
}

void CoreItem::OnStageBegins() {
    // The restart for the second stage reaches this callback too; without the test the shine,
    // sound and vibration would play twice.
    if (!flyFirstStage) return;
    GetGameObject().SetActive(true);
    if (shineFX) shineFX->Play();
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayCoriumSound();
    VibrationUnit::Vibrate(12);
}

void CoreItem::OnCollectStep(float p) {
    if (!transform) return;
    // Depth is eased apart from x and y, which bends the path. In the first stage at p = 0.25, x
    // and y have covered 0.125 of their way and z 0.4375.
    const float xy = easingPosXY ? easingPosXY->Evaluate(p) : p;
    const float z = easingPosZ ? easingPosZ->Evaluate(p) : p;
    const float s = easingScale ? easingScale->Evaluate(p) : p;
    transform->localPosition = {posFrom.x + posDiff.x * xy, posFrom.y + posDiff.y * xy,
                                posFrom.z + posDiff.z * z};
    transform->localScale = scaleFrom + scaleDiff * s;
}

void CoreItem::OnStageEnd() {
    if (!flyFirstStage) {
        Land();
        return;
    }
    // Must be cleared before the restart below, or the second stage would be taken for another
    // first one.
    flyFirstStage = false;
    easingPosXY = &Easing::InOutQuad::inst;
    easingPosZ = &Easing::InQuad::inst;
    easingScale = &Easing::InCubic::inst;
    // The next stage starts from where the core really is, so there is no jump between the two.
    posFrom = transform->localPosition;
    const CoreItemsController* controller = CoreItemsController::inst.Get();
    // Without a controller the difference is zero and the core shrinks where it stands.
    posDiff = (controller ? controller->GetCounterLocalPos() : posFrom) - posFrom;
    scaleFrom = transform->localScale;
    // The difference is the negated current scale, so the core reaches exactly zero size at the
    // counter.
    scaleDiff = engine::Vector3::Zero() - scaleFrom;
    tweenCollect.Start();  // no start delay: straight on to the counter
}

void CoreItem::Land() {
    active = false;
    // The displayed number rises by one per landing, so several cores count up one by one.
    if (CoresGUI* counter = CoresGUI::inst.Get()) counter->UpdateText(counter->coresDisplayed + 1, true);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayPaSound(1.0f, 1.0f);
    VibrationUnit::VibrateSmart(12, 0.0385f);
    if (shineFX) shineFX->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    tweenOuterRotate.Break();
    GetGameObject().SetActive(false);
}

void CoreItem::OnSpinStep(float t) {
    if (!transform) return;
    const float s = rotAxis ? 90.0f : -90.0f;
    const engine::AnimationCurve& c = outerRotYCurve;
    // The two axes read one curve a quarter turn of t apart. With the offsets here and below, its
    // input runs from -0.25 to 1.5 as t goes from 0 to 1, so the curve's values outside 0 to 1
    // matter.
    transform->SetLocalEulerAngles({0.0f, s * c.Evaluate(t - 0.25f), s * c.Evaluate(t)});
    // The outer part takes the opposite sign and other offsets, so it turns against the core.
    if (engine::Transform* outer = outerTransform.Get())
        outer->SetEulerAngles({0.0f, -s * c.Evaluate(t + 0.25f), -s * c.Evaluate(t + 0.5f)});
}

}  // namespace game
