/*
 * Runs the two-handed sword from equipping to strike. An attack enters aiming mode in the prepare
 * step and leaves it through either the strike or the broken-off path, so both must switch it off.
 * Singletons are checked before use, so a scene lacking one skips that step.
 */
#include "game/battle/MeleeSwordBig.h"

#include "engine/scene/GameObject.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/SwordTrails.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/ui/TutorialController.h"

namespace game {

void MeleeSwordBig::Init() {
    MeleeWeapon::Init();
    // The trails and sparks must be found first, because the tween is built from them.
    SwordTrails::Collect(*this, trails);
    particleSparks = GetComponentInChildren<engine::ParticleSystem>(true);
    tweenTrail = SwordTrails::TrailTween(trails, particleSparks);
    Disable();
}

float MeleeSwordBig::GetOneStrikeDamage() {
    // The field keeps the plain value and only the result is raised: a damage of 10 returns 12,
    // and repeated calls don't compound.
    damage = Spec(EquipmentSpecCompareType::Damage) / DAMAGE_DISPLAY_SCALE;
    return damage * 1.2f;
}

void MeleeSwordBig::SelectThisEquip() {
    PlayerController* player = PlayerController::inst.Get();
    if (!player) return;
    player->SetMeleeWeapon(this, true);
    player->SetMeleeWeapon(nullptr, false);
}

void MeleeSwordBig::Unselect() {
    // Only the right hand is cleared, since selecting already emptied the left.
    if (PlayerController* player = PlayerController::inst.Get()) player->SetMeleeWeapon(nullptr, true);
}

void MeleeSwordBig::OnGoActive() {
    MeleeWeapon::OnGoActive();
    MyFirebaseRemoteConfig::LogEvent("Sword_Weapon_used");
}

void MeleeSwordBig::OnAttackPrepare() {
    if (ObservableParent* aim = ObservableParent::inst.Get()) aim->SetSwordAimingMode(true, false);
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->CheckSwordTutorial();
}

void MeleeSwordBig::OnAttackStart() {
    tweenReload.Start();
    SwordTrails::Strike(trails, particleSparks, tweenTrail);
    if (SoundPlayer::inst) SoundPlayer::inst->PlaySoundFX(bladeSound, 3.8f, uint8_t{1}, 1.5f);
    // The second flag is true only here, telling a strike from a broken-off attack.
    if (ObservableParent* aim = ObservableParent::inst.Get()) aim->SetSwordAimingMode(false, true);
}

void MeleeSwordBig::OnAttackBroken() {
    if (ObservableParent* aim = ObservableParent::inst.Get()) aim->SetSwordAimingMode(false, false);
}

}  // namespace game
