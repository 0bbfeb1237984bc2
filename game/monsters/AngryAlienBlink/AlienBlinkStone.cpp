/*
 * Moves one stone through rise, hover, throw and return with a single tween, whose mode selects
 * the path in MoveStep. The tween's callbacks chain the stages: the end of the start delay begins
 * the spin or aims the throw, the end of a throw hurts the player and starts the return, and the
 * end of a rise or return starts the hover. Rise and hover use local positions, throw and return
 * world positions, so posFrom and posDiff are set anew for each stage. The active flag stops the
 * chain once the stone is lost.
 */
#include "game/monsters/AngryAlienBlink/AlienBlinkStone.h"

#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/monsters/AngryAlienBlink/AngryAlienBlink.h"

namespace game {

void AlienBlinkStone::Init() {
    transform = &GetTransform();
    posStd = GetTransform().localPosition;
    tweenMove = TweenValue(1.0f, [this](float v) { MoveStep(v); });
    tweenMove.onStartDelayComplete = [this] { OnMoveDelayEnd(); };
    tweenMove.onComplete = [this] { OnMoveEnd(); };
    // Eases the spin in from nothing to the drawn speed over a second.
    tweenRotSpeed = TweenValue(1.0f, [this](float v) { rotSpeed = rotSpeedMax * v; });
}

void AlienBlinkStone::Run(uint8_t mode, float time, const Easing* easing, float delay) {
    tweenMoveMode = mode;
    tweenMove.Break();
    tweenMove.looping = Tween::Looping::OFF;
    // Float leaves a range of 1 to 2 here, so both limits are set again for a move of fixed
    // length.
    tweenMove.timeMin = tweenMove.timeMax = time;
    tweenMove.SetTime(time);
    tweenMove.easing = easing;
    tweenMove.Start(delay);
}

void AlienBlinkStone::Prepare() {
    active = true;
    GetTransform().SetLocalEulerAngles({engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f),
                                        engine::Random::Range(0.0f, 360.0f)});
    rotSpeed = rotSpeedMax = {};
    const float speed = engine::Random::Range(90.0f, 180.0f);
    // The stone spins about just one of its axes, drawn anew for each fight.
    switch (engine::Random::Range(0, 3)) {
        case 0: rotSpeedMax.x = speed; break;
        case 1: rotSpeedMax.y = speed; break;
        default: rotSpeedMax.z = speed; break;
    }
    rotSpeedMultiplier = 1.0f;
    rotating = false;
    // Straight below its rest point; it rises after a while.
    GetTransform().localPosition = {posStd.x, 0.255f, posStd.z};
    posFrom = GetTransform().localPosition;
    posDiff = posStd - posFrom;
    // When the delay ends, OnMoveDelayEnd starts the spin, so the stone begins to turn as it
    // begins to rise.
    Run(0, 1.0f, &Easing::InOutQuad::inst, engine::Random::Range(2.0f, 3.0f));
}

void AlienBlinkStone::Float() {
    if (!active) return;
    // Hovers from wherever the last stage ended up to 0.5 above it. The position is read again as
    // a local one because a throw leaves world coordinates in posFrom.
    posFrom = GetTransform().localPosition;
    posDiff = {0.0f, 0.5f, 0.0f};
    tweenMoveMode = 0;
    tweenMove.Break();
    tweenMove.looping = Tween::Looping::PING_PONG;
    tweenMove.timeMin = 1.0f;
    tweenMove.timeMax = 2.0f;
    tweenMove.easing = &Easing::InOutQuad::inst;
    tweenMove.Start();
}

void AlienBlinkStone::CheckBeginRotate() {
    // A stone already spinning keeps its speed and does not spin up again.
    if (rotating) return;
    rotating = true;
    tweenRotSpeed.Break();
    tweenRotSpeed.Start();
}

void AlienBlinkStone::Shoot(float delay) {
    if (!active) return;
    // No easing is passed because MoveStep shapes the axes itself.
    Run(1, 0.275f, nullptr, delay);
}

// Runs at the end of the delay and not in Shoot, because the ring carries the stone on while it
// waits. Halves x, takes the middle height to the hit point and fixes z at 1.5: from (2, 3, 6)
// with a hit point at height 1 the target is (1, 2, 1.5), so posDiff is (-1, -1, -4.5).
void AlienBlinkStone::OnShootPrepare() {
    const engine::Vector3 p = GetTransform().Position();
    posFrom = p;
    const engine::Vector3 target{p.x / 2.0f, (p.y + EnemyProjectile::playerHitPoint.y) / 2.0f, 1.5f};
    posDiff = target - p;
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySwing(0.75f);
}

void AlienBlinkStone::OnShoot() {
    if (!active) return;  // a stone lost on its way hurts nobody
    if (AngryAlienBlink* alien = AngryAlienBlink::inst.Get())
        alien->InflictDamageToThePlayer(0.08f, DamageType::PROJECTILE, 0.5f);
    posFrom = GetTransform().Position();
    // posDiff is not set for the return, as MoveStep works it out at each step.
    Run(2, 0.75f, nullptr, -1.0f);
}

void AlienBlinkStone::OnMoveDelayEnd() {
    if (tweenMoveMode == 0) CheckBeginRotate();
    if (tweenMoveMode == 1) OnShootPrepare();
}

void AlienBlinkStone::OnMoveEnd() {
    if (tweenMoveMode == 1)
        OnShoot();
    else
        Float();
}

void AlienBlinkStone::OnTossed() {
    // Counted once: a stone already lost is not lost again by the knock-out.
    if (!active) return;
    // Lowers the alien's count, which weakens its spin attack and stops the rings at zero.
    if (AngryAlienBlink* alien = AngryAlienBlink::inst.Get()) alien->OnStoneTossed();
    active = false;
    rotating = false;
    tweenMove.Break();
}

// Stops the stone as a loss does but leaves the alien's count alone, since this belongs to
// switching the whole alien off.
void AlienBlinkStone::Disable() {
    active = false;
    rotating = false;
    tweenMove.Break();
}

void AlienBlinkStone::Update() {
    if (!rotating) return;
    const engine::Vector3 turn = rotSpeed * (rotSpeedMultiplier * engine::Time::DeltaTime());
    GetTransform().localRotation = GetTransform().localRotation * spin.Turn(turn);
}

void AlienBlinkStone::MoveStep(float v) {
    engine::Transform& t = GetTransform();
    const AngryAlienBlink* alien = AngryAlienBlink::inst.Get();
    switch (tweenMoveMode) {
        case 1: {
            // x follows its own curve while y and z speed up together, which bends the path.
            // Halfway through, y and z have covered a quarter of the way and the spin multiplier
            // is 2.5.
            const float x = alien ? alien->curveStoneFlyX.Evaluate(v) : v;
            const float e = Easing::InQuad::inst.Evaluate(v);
            t.SetPosition({posFrom.x + posDiff.x * x, posFrom.y + posDiff.y * e, posFrom.z + posDiff.z * e});
            rotSpeedMultiplier = 1.0f + 3.0f * v;
            break;
        }
        case 2: {
            // Home keeps turning with the ring.
            const engine::Vector3 home = t.Parent() ? t.Parent()->TransformPoint(posStd) : posStd;
            posDiff = home - posFrom;
            const float x = alien ? alien->curveStoneFlyX_back.Evaluate(v) : v;
            const float e = Easing::OutQuad::inst.Evaluate(v);
            t.SetPosition({posFrom.x + posDiff.x * x, posFrom.y + posDiff.y * e, posFrom.z + posDiff.z * e});
            // Starts at the 4 the throw ended with and falls back to 1, so the spin does not jump
            // between the stages.
            rotSpeedMultiplier = 4.0f - 3.0f * v;
            break;
        }
        default:
            t.localPosition = posFrom + posDiff * v;
            break;
    }
}

}  // namespace game
