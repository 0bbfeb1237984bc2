/*
 * Drives the alien's fight: arrival, four attacks, reactions to hits and the two stone rings. An
 * attack passes from Attack through Strike, which picks the movement, animation and timing and
 * starts tweenStrikeItself, to StrikeItself, which releases the hit and begins the pause.
 * attackStarted links these steps: once it is cleared, the later ones do nothing. The stones
 * report their loss to stonesCount, on which both the turning of the rings and the strength of the
 * spin attack depend.
 */
#include "game/monsters/AngryAlienBlink/AngryAlienBlink.h"

#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/resources/Prefabs.h"
#include "engine/time/Time.h"
#include "game/battle/BlessRays.h"
#include "game/battle/KnockedOutEffect.h"
#include "game/battle/MainCamera.h"
#include "game/monsters/MonsterMoves.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/enemies/SceneFields.h"
#include "game/monsters/AngryAlienBlink/AlienBlinkStone.h"
#include "game/monsters/MonsterKit.h"

namespace game {

using Kind = AngryAlienBlink::EnemyBlinkDamageType;

namespace {
const engine::Prefabs::Kind kKind{"AngryAlienBlink", engine::Prefabs::AddAs<AngryAlienBlink>};

// A ring's speed, degrees per second: 30 to 55 either way.
float RandomRingSpeed() {
    const float speed = engine::Random::Range(30.0f, 55.0f);
    return Tween::RandomBoolean() ? speed : -speed;
}
}  // namespace

// ---------------------------------------------------------------- scene data

const SceneFields<Enemy>* AngryAlienBlink::Fields() const {
    // Built once at the first call and shared by all instances, since it holds member pointers and
    // no values. The strings are the keys of the scene data, so a renamed member must keep its
    // string. The curves have to be filled in before Init, which builds the easings from them.
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<AngryAlienBlink>{
        .sounds = {{"tease", &AngryAlienBlink::teaseClip}, {"gg", &AngryAlienBlink::ggClip}},
        .poses = {{"posStd", &AngryAlienBlink::posStd},
                  {"posArrive", &AngryAlienBlink::posArrive},
                  {"posAttackSpin", &AngryAlienBlink::posAttackSpin},
                  {"rotAttackSpin", &AngryAlienBlink::rotAttackSpin},
                  {"posAttackProjectile", &AngryAlienBlink::posAttackProjectile},
                  {"posAttackEyeBeam", &AngryAlienBlink::posAttackEyeBeam},
                  {"posDodge", &AngryAlienBlink::posDodge}},
        .curves = {{"curveArrive", &AngryAlienBlink::curveArrive},
                   {"curveAttackSpin", &AngryAlienBlink::curveAttackSpin},
                   {"curveAttackProjectile", &AngryAlienBlink::curveAttackProjectile},
                   {"curveAttackEyeBeam", &AngryAlienBlink::curveAttackEyeBeam},
                   {"curveDodge", &AngryAlienBlink::curveDodge},
                   {"curveStoneFlyX", &AngryAlienBlink::curveStoneFlyX},
                   {"curveStoneFlyX_back", &AngryAlienBlink::curveStoneFlyX_back},
                   {"curveStonesSpinSpeed", &AngryAlienBlink::curveStonesSpinSpeed}},
    });
    return &fields;
}

void AngryAlienBlink::Play(const engine::AudioClipRef& clip, float vol, uint8_t source, float pitch) {
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(clip, vol, source, pitch);
}

// ---------------------------------------------------------------- lifecycle

void AngryAlienBlink::Init() {
    inst = this;
    Enemy::Init();
    MonsterKit::ReadConditions(animator.Get(),
                               {&dodgeCondition, &rightCondition, &eyeBeamAttackCondition, &projectileAttackCondition,
                                &spinAttackCondition, &stabAttackCondition, &takeDamageCondition, &dieCondition,
                                &teasingCondition},
                               "AngryAlienBlink");
    // Needs the condition ids, so it has to follow ReadConditions.
    reactions = {.knockOut = dieCondition, .knockOutStars = true, .stun = takeDamageCondition, .tease = teasingCondition};
    punchedRestrictTime = 0.85f;
    dmgSoundPunch = {1.4f, 2, 1.25f};
    dmgSoundShot = {1.8f, 2, 1.25f};
    // The spin attack's total is split evenly, one share for each hit during the spin.
    spinAttackDamagePartial = spinAttackDamageTotal / static_cast<float>(SPIN_HITS);
    // The moves get plain pointers to these easings, so the objects must outlive any move that is
    // still running.
    easingArrive = std::make_unique<Easing::Curve>(curveArrive);
    easingDodge = std::make_unique<Easing::Curve>(curveDodge);
    easingAttackSpin = std::make_unique<Easing::Curve>(curveAttackSpin);
    easingAttackProjectile = std::make_unique<Easing::Curve>(curveAttackProjectile);
    easingAttackEyeBeam = std::make_unique<Easing::Curve>(curveAttackEyeBeam);
    easingStonesSpinSpeed = std::make_unique<Easing::Curve>(curveStonesSpinSpeed);
    if (!animatorTransform && animator) animatorTransform = &animator->GetTransform();
    // The body that is moved is the parent of the rotator, which the stun spin turns. Moving and
    // spinning thus act on different transforms and can overlap.
    engine::Transform* body = rotatorTransform ? rotatorTransform->Parent() : MonsterKit::MovedBody(*this);
    translate.Init(body, body);
    for (const engine::Ref<AlienBlinkStone>& stone : stones)
        if (stone) stone->Init();
    tweenStonesParentRotSpeed = TweenValue(1.0f, [this](float v) { RingSpeedStep(v); }, &Easing::InOutQuad::inst);
    // Cleared first so that a second Init does not double the hits. Event times are fractions of
    // the tween: a moment of 0.5 s in a spin of 2 s would be 0.25.
    tweenStrikeItself.tweenEvents.clear();
    for (float moment : spinAttackTimes)
        tweenStrikeItself.tweenEvents.emplace_back([this] { CheckStrikeSpinPartial(); }, moment / spinAttackTimeWhole);
    stunSpin.Init(rotatorTransform.Get(), stunnedTime, &curveDodge);
    // Each of the two projectiles carries half the damage, so the full amount needs both to land.
    if (projectileLeft)
        projectileLeft->Init(
            [this] { InflictDamageToThePlayer(projectileAttackDamage * 0.5f, DamageType::PROJECTILE, 0.25f); }, 0.35f);
    if (projectileRight)
        projectileRight->Init(
            [this] { InflictDamageToThePlayer(projectileAttackDamage * 0.5f, DamageType::PROJECTILE, 0.25f); }, 0.35f);
    if (eyeBeam)
        eyeBeam->Init([this] { InflictDamageToThePlayer(eyeBeamAttackDamage, DamageType::PROJECTILE, 0.2f); }, 0.2f);
    // Comes after the stones' Init, since Disable also breaks their tweens.
    Disable();
}

void AngryAlienBlink::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                              bool isCoreBoostedArg) {
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    for (const engine::Ref<AlienBlinkStone>& stone : stones)
        if (stone) stone->Prepare();
    // Back to the full number for each fight; OnStoneTossed counts down from here.
    stonesCount = static_cast<int>(stones.size());
    stoneParentUpSpeedMax = RandomRingSpeed();
    stoneParentDownSpeedMax = RandomRingSpeed();
    // The rings stand still until Arrive spins them up.
    stoneParentRotate = false;
    // The rings wait under the director, where the alien stands, until the fight starts.
    if (EnemyController* director = EnemyController::inst.Get())
        for (engine::Transform* ring : {stonesParentDown.Get(), stonesParentUp.Get()})
            if (ring) {
                ring->SetParent(&director->GetTransform(), false);
                ring->localPosition = GetTransform().localPosition;
            }
    currDamageTypeList.Drop();
}

void AngryAlienBlink::Disable() {
    Enemy::Disable();
    for (const engine::Ref<AlienBlinkStone>& stone : stones)
        if (stone) stone->Disable();
    // The stars are one shared effect, so they are stopped only when this alien was the one
    // knocked out.
    if (knockedOut)
        if (KnockedOutEffect* stars = KnockedOutEffect::inst.Get()) stars->Stop();
}

// Hands the rings from the director to the moving body, so that from now on they follow its
// attacks and dodges.
void AngryAlienBlink::OnActivate() {
    Enemy::OnActivate();
    engine::Transform* body = translate.body.Get();
    for (engine::Transform* ring : {stonesParentDown.Get(), stonesParentUp.Get()})
        if (ring && body) ring->SetParent(body, true);
}

void AngryAlienBlink::Arrive() {
    Enemy::Arrive();
    if (animatorTransform) {
        animatorTransform->localPosition = {};
        animatorTransform->SetLocalEulerAngles({});
    }
    StartRoutine(TeseCoroutine());
    // Clears any turn a former spin attack or reaction left on the body.
    if (translate.body) translate.body->SetLocalEulerAngles({});
    translate.MoveBody(posArrive, posStd, 1.0f, easingArrive.get());
    if (BlessRays* rays = BlessRays::inst.Get()) rays->Play();
    // The rings gather speed from zero during the same second in which the body flies in.
    SpinUpRings(false, &Easing::InOutQuad::inst, 1.0f);
}

engine::Routine AngryAlienBlink::ArriveCoroutine() {
    // The shaking and the sound start 0.3 s ahead of the landing.
    co_await engine::WaitSeconds{landingTime - 0.3f};
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(0.5f, true, -1.0f);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayWzhooh(1.0f);
}

engine::Routine AngryAlienBlink::TeseCoroutine() {
    // Longer than the one-second flight of Arrive, so the tease begins about 0.4 s after the body
    // has reached its place.
    co_await engine::WaitSeconds{1.3833333f};
    Tease();
}

// ---------------------------------------------------------------- the rings

void AngryAlienBlink::SpinUpRings(bool boost, const Easing* easing, float time) {
    stoneParentRotate = stonesCount > 0;
    stoneParentRotataeSpeedIncreaseOnSpin = boost;
    tweenStonesParentRotSpeed.Break();
    tweenStonesParentRotSpeed.easing = easing;
    tweenStonesParentRotSpeed.SetTime(time);
    tweenStonesParentRotSpeed.Start();
}

void AngryAlienBlink::RingSpeedStep(float v) {
    if (stoneParentRotataeSpeedIncreaseOnSpin) {
        // The boost adds up to eight times the normal speed: a ring at 40 reaches 200 at v = 0.5
        // and 360 at v = 1. The drawn speed carries its sign, so a ring at -40 goes to -360 and
        // never changes direction.
        stoneParentDownSpeed = stoneParentDownSpeedMax + stoneParentDownSpeedMax * 8.0f * v;
        stoneParentUpSpeed = stoneParentUpSpeedMax + stoneParentUpSpeedMax * 8.0f * v;
        return;
    }
    stoneParentDownSpeed = stoneParentDownSpeedMax * v;
    stoneParentUpSpeed = stoneParentUpSpeedMax * v;
}

// Ends a boost at once and puts both rings back to normal speed. The early return matters: without
// a boost the arrival's spin-up may still be running and must not be cut short. The flag also
// stays set after a spin attack that ran to its end, in which case this only sets the normal
// speeds.
void AngryAlienBlink::CutRingBoost() {
    if (!stoneParentRotataeSpeedIncreaseOnSpin) return;
    stoneParentRotataeSpeedIncreaseOnSpin = false;
    // Stopped before the speeds are set, or its next step would overwrite them.
    tweenStonesParentRotSpeed.Break();
    stoneParentDownSpeed = stoneParentDownSpeedMax;
    stoneParentUpSpeed = stoneParentUpSpeedMax;
}

void AngryAlienBlink::Update() {
    const float dt = engine::Time::DeltaTime();
    // Whatever offset the clips give the animated child is pulled back to the body.
    if (animatorTransform) animatorTransform->localPosition = animatorTransform->localPosition * (0.9f * dt);
    if (!stoneParentRotate) return;
    if (stonesParentDown) {
        engine::Vector3 e = stonesParentDown->LocalEulerAngles();
        e.y += stoneParentDownSpeed * dt;
        stonesParentDown->SetLocalEulerAngles(e);
    }
    if (stonesParentUp) {
        engine::Vector3 e = stonesParentUp->LocalEulerAngles();
        e.y += stoneParentUpSpeed * dt;
        stonesParentUp->SetLocalEulerAngles(e);
    }
}

// Each stone calls this once per fight, from its own OnTossed. When the last one goes, the empty
// rings stop turning.
void AngryAlienBlink::OnStoneTossed() {
    --stonesCount;
    if (stonesCount <= 0) stoneParentRotate = false;
}

// Body parts 0 and 1 have no stone; from 2 on, part and stone run in parallel, so part 5 loses
// stone 3. The two lists must therefore keep the same order.
void AngryAlienBlink::OnBodyPartTossed(int index) {
    const int stone = index - 2;
    if (stone >= 0 && stone < static_cast<int>(stones.size()) && stones[static_cast<size_t>(stone)])
        stones[static_cast<size_t>(stone)]->OnTossed();
}

// ---------------------------------------------------------------- attacks

void AngryAlienBlink::Attack() {
    Enemy::Attack();
    restrictActionsOnAttackCondition = true;
    static constexpr Kind kByDraw[4] = {Kind::STAB, Kind::SPIN, Kind::PROJECTILE, Kind::EYE_BEAM};
    // The four attacks are drawn with equal chance, and CorrectDamageType has the last word on the
    // draw.
    Strike(CorrectDamageType(kByDraw[engine::Random::Range(0, 4)]));
}

// Turns a general damage type into one of this alien's attacks. A projectile request becomes the
// eye beam or the volley with a coin toss, and a type without a case starts nothing.
void AngryAlienBlink::Strike(DamageType damageType) {
    switch (damageType) {
        case DamageType::SIMPLE: Strike(Kind::STAB); break;
        case DamageType::HARD: Strike(Kind::SPIN); break;
        case DamageType::PROJECTILE: Strike(Tween::RandomBoolean() ? Kind::EYE_BEAM : Kind::PROJECTILE); break;
        default: break;
    }
}

void AngryAlienBlink::Strike(Kind kind) {
    // Set before the tween starts, because the spin's partial hits and StrikeItself both read it.
    currDamageTypeToStrike = kind;
    // The eye beam and volley poses are offsets from the present position, so these attacks also
    // start properly from a body that is away from its rest point. The spin's pose is handed over
    // as the target itself.
    const engine::Vector3 here = translate.body ? translate.body->localPosition : engine::Vector3{};
    int condition = stabAttackCondition;
    int aura = -1;  // 1 the punch aura, 0 the fire aura
    switch (kind) {
        case Kind::EYE_BEAM:
            condition = eyeBeamAttackCondition;
            attackTime = eyeBeamAttackStart;
            translate.MoveBody(here, here + posAttackEyeBeam, 2.1666667f, easingAttackEyeBeam.get());
            attackBreakTimeGap = 0.48f;
            aura = 0;
            break;
        case Kind::PROJECTILE:
            condition = projectileAttackCondition;
            attackTime = projectileAttackStartTime;
            translate.MoveBody(here, here + posAttackProjectile, 2.1666667f, easingAttackProjectile.get());
            attackBreakTimeGap = 0.48f;
            aura = 0;
            break;
        case Kind::SPIN:
            condition = spinAttackCondition;
            attackTime = spinAttackTimeWhole;
            translate.MoveTo(posAttackSpin, rotAttackSpin, spinAttackTimeWhole, easingAttackSpin.get());
            attackBreakTimeGap = 0.48f;
            aura = 1;
            // Lasts exactly as long as the attack, so the speed curve spans the whole spin.
            SpinUpRings(true, easingStonesSpinSpeed.get(), spinAttackTimeWhole);
            break;
        case Kind::STAB:
            // The stab keeps the condition preset above and has no aura.
            attackTime = stabAttackTime;
            translate.MoveBodyTo({}, 2.2f, &Easing::InOutQuad::inst);
            attackBreakTimeGap = 0.6f;
            if (GetGameObject().ActiveInHierarchy()) StartRoutine(AttackStabSoundCoroutine());
            break;
    }
    Animate(condition);
    // Has to be true before the tween starts, since the callbacks ignore an attack that is not
    // under way.
    attackStarted = true;
    attackStartTime = engine::Time::RealtimeSinceStartup();
    if (aura >= 0)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayChargeAura(true, auraBoneTransform.Get(), auraTransformValues, aura == 1);
    // The same tween times each kind of attack, so its length is set anew each time.
    tweenStrikeItself.SetTime(attackTime);
    tweenStrikeItself.Start();
}

engine::Routine AngryAlienBlink::AttackStabSoundCoroutine() {
    co_await engine::WaitSeconds{1.1666666f};
    if (!attackStarted) co_return;  // a cancelled attack falls silent
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySwing(1.0f);
}

// The events sit on the tween all attacks share, so they also come during a stab or volley and are
// dropped here. A cancelled spin deals no further hits.
void AngryAlienBlink::CheckStrikeSpinPartial() {
    if (currDamageTypeToStrike != Kind::SPIN || !attackStarted) return;
    const float p = spinAttackDamagePartial;
    // An alien without stone slots counts as share 0, which avoids a division by zero.
    const float share = stones.empty() ? 0.0f : static_cast<float>(stonesCount) / static_cast<float>(stones.size());
    // A third of the hit is fixed and the rest depends on the stones left. With a partial damage
    // of 0.3 and 2 of 4 stones it is 0.1 + 0.1 = 0.2; with all stones about 0.3, with none 0.1.
    InflictDamageToThePlayer(p / 3.0f + p * 0.6667f * share, DamageType::ENEMY_PLAYER, 0.6f);
}

// The moment of the strike. Clearing attackStarted first means one attack strikes once, and a
// cancelled one leaves before anything is launched.
void AngryAlienBlink::StrikeItself() {
    if (!attackStarted) return;
    attackStarted = false;
    float pause = 1.3f;
    EnemyController* director = EnemyController::inst.Get();
    switch (currDamageTypeToStrike) {
        case Kind::EYE_BEAM:
            if (eyeBeam) eyeBeam->Shoot(0.0f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            pause = 1.7f;
            break;
        case Kind::PROJECTILE:
            if (projectileLeft) projectileLeft->Shoot(0.0f);
            if (projectileRight) projectileRight->Shoot(0.2f);
            // The stones leave one after another, 0.1 s apart: the fourth waits 0.3 s. Lost stones
            // ignore the call, but their place in the sequence stays as a gap.
            for (size_t i = 0; i < stones.size(); ++i)
                if (stones[i]) stones[i]->Shoot(static_cast<float>(i) * 0.1f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            pause = 1.7f;
            break;
        case Kind::SPIN:
            // No damage here, because the partial hits have already dealt it. The last argument
            // must name the same aura Strike switched on, here the punch aura.
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, true);
            pause = 1.83f;
            break;
        case Kind::STAB:
            InflictDamageToThePlayer(stabAttackDamage, DamageType::SIMPLE, 0.2f);
            break;
    }
    if (GetGameObject().ActiveInHierarchy())
        StartRoutine(UnrestrictActionsOnAttackCoroutine(GetCorrectDelayBetweenActions(pause)));
}

// ---------------------------------------------------------------- the player's hits

void AngryAlienBlink::OnPartKnockedOffByHit() {
    // Cancels the attack under way; what a volley already launched flies on.
    CheckPunchCancel(true);
}

// A hit can land in the middle of a stun spin or a boosted ring spin, so both are ended along with
// the new animation.
void AngryAlienBlink::AnimatePunched() {
    Animate(takeDamageCondition);
    stunSpin.TurnBackIfRunning();
    CutRingBoost();
}

void AngryAlienBlink::AfterHitReaction() {
    // A cancelled attack may leave the body anywhere and turned, so it goes back to its rest point
    // with no rotation.
    translate.MoveTo(posStd, {}, 0.4f, &Easing::InOutQuad::inst);
}

void AngryAlienBlink::PlayDamageSound(bool projectile, bool knockOut) {
    // Only the knock-out has its own clip, louder when a projectile caused it. The base class
    // plays the other hits.
    if (knockOut)
        Play(ggClip, projectile ? 2.0f : 1.6f, 2, 1.25f);
    else
        Enemy::PlayDamageSound(projectile, false);
}

void AngryAlienBlink::AnimateRight(bool right) {
    if (animator) animator->SetBool(rightCondition, right);
}

void AngryAlienBlink::KnockOut() {
    Enemy::KnockOut();
    // No knock-out point of its own: it falls to the volley's pose.
    translate.MoveTo(posAttackProjectile, {}, 0.4f, &Easing::InOutQuad::inst);
    CutRingBoost();
    stunSpin.TurnBackIfRunning();
    // Throws off the parts that still hang on; parts 0 and 1 stay with the body.
    for (size_t i = 2; i < bodyParts.size(); ++i)
        if (EnemyModule* part = bodyParts[i].Get(); part && !part->tossed) part->TossAway(false);
    // Covers stones whose part was lost earlier as well as those just thrown off. The repeated
    // call is harmless, since OnTossed ignores a stone already lost.
    for (const engine::Ref<AlienBlinkStone>& stone : stones)
        if (stone) stone->OnTossed();
}

engine::Routine AngryAlienBlink::KnockOutCoroutine() {
    co_await engine::WaitSeconds{knockOutTime};
}

void AngryAlienBlink::Stun() {
    Enemy::Stun();
    // Turns only the rotator, so the body's own movement goes on undisturbed.
    stunSpin.Spin();
}

bool AngryAlienBlink::StartBlocking() {
    // The side is read once and used for both the animation and the movement, so the two cannot
    // disagree. It is given to the animator before the dodge itself begins.
    const bool aimFacesLeft = MonsterMoves::AimFacesLeft();
    AnimateRight(aimFacesLeft);
    MonsterMoves::DodgeFromAim(*this, translate, dodgeCondition, posDodge, easingDodge.get(), aimFacesLeft);
    return true;
}

engine::Routine AngryAlienBlink::TeaseSoundCoroutine() {
    // Holds the voice back by a tenth of a second.
    co_await engine::WaitSeconds{0.1f};
    Play(teaseClip, 1.75f, 2, 1.5f);
}

}  // namespace game
