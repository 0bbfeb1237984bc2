/*
 * Drives one blade offset from two tweens: a strike follows the curve of bladesCurve for a second,
 * while the demonstration eases the blades out in 0.15 s. Both go through PlaceBlades, which
 * measures from the rest position read in Init, so Init has to run before a strike or selection.
 * Selecting, unselecting and going active put the blades back at rest. A strike also turns on the
 * trails, and the end of tweenTrail turns them off.
 */
#include "game/battle/MeleeDaggerKnuckles.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/battle/SwordTrails.h"
#include "game/core/SoundPlayer.h"

namespace game {

void MeleeDaggerKnuckles::Init() {
    MeleeWeapon::Init();
    SwordTrails::Collect(*this, trails);
    // Runs from 0.5 to 0 in one second with no step callback; only its completion matters.
    tweenTrail = TweenValue(0.5f, 0.0f, 1.0f, nullptr);
    tweenTrail.onComplete = [this] { SwordTrails::SetEmitting(trails, false); };
    if (bladesTransform) bladesPosStd = bladesTransform->localPosition;
    // The offset leads from rest to the local origin: with rest at z = -0.2, v = 0.5 gives -0.1
    // and v = 1 gives 0.
    bladesPosDiff = engine::Vector3::Zero() - bladesPosStd;
    bladesEasing = std::make_unique<Easing::Curve>(bladesCurve);
    tweenBlades = TweenValue(
        1.0f, [this](float v) { PlaceBlades(v); }, bladesEasing.get());
    tweenDemo = TweenValue(
        0.15f, [this](float v) { PlaceBlades(v); }, &Easing::OutQuad::inst);
}

void MeleeDaggerKnuckles::PlaceBlades(float v) {
    if (bladesTransform) bladesTransform->localPosition = bladesPosStd + bladesPosDiff * v;
}

void MeleeDaggerKnuckles::BladesHome() {
    if (bladesTransform) bladesTransform->localPosition = bladesPosStd;
}

void MeleeDaggerKnuckles::Prepare(bool handRight, MeleeWeaponParent* parent) {
    const bool keepOverride = overrideHandScale;
    overrideHandScale = false;  // the knuckles never resize the hand
    MeleeWeapon::Prepare(handRight, parent);
    overrideHandScale = keepOverride;
    if (defaultMeshRend && visible && bladesRenderer) bladesRenderer->SetEnabled(true);
}

void MeleeDaggerKnuckles::SetVisible(bool v) {
    visible = v;
    if (meshRenderer) meshRenderer->SetEnabled(v);
    if (bladesRenderer) bladesRenderer->SetEnabled(v);
}

void MeleeDaggerKnuckles::SelectThisEquip() {
    MeleeWeapon::SelectThisEquip();
    BladesHome();
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(Demonstration());
}

void MeleeDaggerKnuckles::Unselect() {
    MeleeWeapon::Unselect();
    // The tween is stopped before the blades go home, otherwise its next step would push them out
    // again.
    tweenDemo.Break();
    BladesHome();
}

void MeleeDaggerKnuckles::OnGoActive() {
    MeleeWeapon::OnGoActive();
    tweenDemo.Break();
    BladesHome();
}

void MeleeDaggerKnuckles::OnAttackStart() {
    tweenReload.Start();
    SwordTrails::SetEmitting(trails, true);
    tweenTrail.Start();
    tweenBlades.Start();
    if (SoundPlayer::inst) SoundPlayer::inst->PlaySoundFX(bladeSound, 1.5f, uint8_t{1}, 1.1f);
}

engine::Routine MeleeDaggerKnuckles::Demonstration() {
    co_await engine::WaitSeconds{0.55f};
    // The weapon may have been hidden during the wait, so its state is checked again before
    // anything moves or sounds.
    if (!GetGameObject().ActiveInHierarchy()) co_return;
    tweenDemo.Start();
    if (SoundPlayer::inst) SoundPlayer::inst->PlaySoundFX(bladeSound, 1.5f, uint8_t{1}, 1.1f);
}

}  // namespace game
