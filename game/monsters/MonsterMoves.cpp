/*
 * Plays small shared monster effects and runs two kinds of dodge. A dodge triggers the animation,
 * starts a one-second move on the monster's MonsterTranslate and plays a whoosh. That move
 * restarts the translate's single tween, so it replaces any move still running.
 */
#include "game/monsters/MonsterMoves.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/battle/KnockedOutEffect.h"
#include "game/battle/ObservableParent.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/Enemy.h"
#include "game/monsters/MonsterTranslate.h"

namespace game {

void MonsterMoves::StopKnockedOutStars(const Enemy& enemy) {
    if (!enemy.knockedOut) return;
    if (KnockedOutEffect* stars = KnockedOutEffect::inst.Get()) stars->Stop();
}

void MonsterMoves::Sound(const engine::AudioClipRef& clip, float volume, uint8_t source, float pitch) {
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(clip, volume, source, pitch);
}

void MonsterMoves::DodgeBy(Enemy& enemy, MonsterTranslate& translate, int dodge, engine::Vector3 offset,
                           const Easing* easing) {
    enemy.Animate(dodge);
    // Without a body the zero start is harmless, since the tween's step then writes no position.
    const engine::Vector3 from = translate.body ? translate.body->localPosition : engine::Vector3{};
    // The offset is relative, so dodges add up: from x 1 by 0.5 the body ends at 1.5.
    translate.MoveBy(from, offset, {}, 1.0f, easing);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayWzhooh(0.9f, 1.1f);
}

bool MonsterMoves::AimFacesLeft() {
    const ObservableParent* aim = ObservableParent::inst.Get();
    return aim && aim->isFacedToLeft();
}

void MonsterMoves::DodgeFromAim(Enemy& enemy, MonsterTranslate& translate, int dodge, engine::Vector3 pose,
                                const Easing* easing, bool aimFacesLeft) {
    enemy.Animate(dodge);
    if (aimFacesLeft) pose.x = -pose.x;
    // The pose is an absolute local position, so repeated dodges do not drift. The rotated
    // transform is left alone.
    translate.MoveBodyTo(pose, 1.0f, easing);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayWzhooh(0.9f);
}

}  // namespace game
