/*
 * Runs a sword whose blade shape is a blend weight on a skinned mesh, with trails and sparks for
 * the strike. Selecting it in the menu sets the weight to 100 and, after a pause, lets it fall to
 * 0; unselecting or going active forces 0 at once. In battle the attack calls switch the aiming
 * mode: on in OnAttackPrepare, then off in either OnAttackStart or OnAttackBroken, with a second
 * flag set only for a strike that really starts.
 */
#include "game/battle/MeleeSword0.h"
#include "game/ui/TutorialController.h"

#include "engine/scene/GameObject.h"
#include "game/battle/MeleeWeaponParent.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/SwordTrails.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"

namespace game {

void MeleeSword0::Init() {
    // Goes past MeleeWeapon::Init to the base above it, so the weapon type, renderer, standard
    // scale and reload are set up here.
    AbstractWeapon::Init();
    weaponType = WeaponType::MELEE;
    smr = GetComponent<engine::SkinnedMeshRenderer>();
    defaultMeshRend = true;
    scaleStd = GetTransform().localScale;
    BuildReload();
    SwordTrails::Collect(*this, trails);
    particleSparks = GetComponentInChildren<engine::ParticleSystem>(true);
    tweenTrail = SwordTrails::TrailTween(trails, particleSparks);
    // From 100 to 0 in 0.15 s; OutQuad has covered 75% at half time, so the weight is 25 after
    // 0.075 s.
    tweenDemo = TweenValue(
        100.0f, 0.0f, 0.15f, [this](float v) { SetBlend(v); }, &Easing::OutQuad::inst);
    Disable();
}

void MeleeSword0::SetBlend(float weight) {
    // The count is tested first because a mesh without blend shapes has no index 0 to set.
    if (smr && smr->BlendShapeCount() > 0) smr->SetBlendShapeWeight(0, weight);
}

void MeleeSword0::SelectThisEquip() {
    MeleeWeapon::SelectThisEquip();
    SetBlend(100.0f);
    // A routine is started only on an active object; otherwise the weight stays at 100 until
    // Unselect or OnGoActive clears it.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(Demonstration());
}

void MeleeSword0::Unselect() {
    MeleeWeapon::Unselect();
    tweenDemo.Break();
    SetBlend(0.0f);
}

void MeleeSword0::OnGoActive() {
    MeleeWeapon::OnGoActive();
    tweenDemo.Break();
    SetBlend(0.0f);
    MyFirebaseRemoteConfig::LogEvent("Sword_Weapon_used");
}

void MeleeSword0::OnAttackPrepare() {
    if (ObservableParent* aim = ObservableParent::inst.Get()) aim->SetSwordAimingMode(true, false);
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->CheckSwordTutorial();
}

void MeleeSword0::Prepare(bool handRight, MeleeWeaponParent* parent) {
    GetGameObject().SetActive(true);
    relatedMeleeWeaponParent = parent;
    armedToHandRight = handRight;
    const bool damaged = RobotIsDamaged();
    // A damaged robot hides just the renderer: the object stays active and attached, so SetVisible
    // can show the sword later.
    if (smr) smr->SetEnabled(!damaged);
    visible = !damaged;
    stickPosToMeleeParent = true;
    StickToParent();
    GetTransform().localScale = scaleStd;
    tweenOutline.Start();
}

void MeleeSword0::SetVisible(bool v) {
    visible = v;
    if (smr) smr->SetEnabled(v);
}

void MeleeSword0::OnAttackStart() {
    tweenReload.Start();
    SwordTrails::Strike(trails, particleSparks, tweenTrail);
    if (SoundPlayer::inst) SoundPlayer::inst->PlaySoundFX(bladeSound, 3.5f, uint8_t{1}, 1.5f);
    if (ObservableParent* aim = ObservableParent::inst.Get()) aim->SetSwordAimingMode(false, true);
}

void MeleeSword0::OnAttackBroken() {
    if (ObservableParent* aim = ObservableParent::inst.Get()) aim->SetSwordAimingMode(false, false);
}

engine::Routine MeleeSword0::Demonstration() {
    co_await engine::WaitSeconds{0.55f};
    if (!GetGameObject().ActiveInHierarchy()) co_return;
    tweenDemo.Start();
    if (SoundPlayer::inst) SoundPlayer::inst->PlaySoundFX(bladeSound, 1.5f, uint8_t{1}, 1.1f);
}

}  // namespace game
