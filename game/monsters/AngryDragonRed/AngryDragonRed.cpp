/*
 * Runs a flying dragon through its arrival, four attacks, reactions to hits and knock-out, with
 * one shared tween moving the body. Attack rolls a kind and checks it against recent ones, Strike
 * starts the animation, move, sound and strike tween for it, and StrikeItself settles the attack
 * and begins the pause after it. Bites hurt in StrikeItself, fire hurts through events on the
 * strike tween, and the blast through a callback given to the projectile. These steps share
 * attackStarted: Strike raises it, StrikeItself or a cancel lowers it, and late sounds and fire
 * hits check it first. Init must come before any attack, as it builds the easings, events and
 * callbacks.
 */
#include "game/monsters/AngryDragonRed/AngryDragonRed.h"

#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/time/Time.h"
#include "game/battle/KnockedOutEffect.h"
#include "game/battle/MainCamera.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/enemies/SceneFields.h"
#include "game/monsters/MonsterKit.h"

namespace game {

using Kind = AngryDragonRed::EnemyDragonDamageType;

namespace {
const engine::Prefabs::Kind kKind{"AngryDragonRed", engine::Prefabs::AddAs<AngryDragonRed>};
}  // namespace

// ---------------------------------------------------------------- scene data

const SceneFields<Enemy>* AngryDragonRed::Fields() const {
    // Built once, on the first call, and shared by all dragons of this class, which is why it
    // holds member pointers and not addresses inside one object.
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<AngryDragonRed>{
        .sounds = {{"tease", &AngryDragonRed::teaseClip},
                   {"gg", &AngryDragonRed::ggClip},
                   {"blast", &AngryDragonRed::blastClip},
                   {"fire", &AngryDragonRed::fireClip},
                   {"bite", &AngryDragonRed::biteClip}},
        .curves = {{"curveArrive", &AngryDragonRed::curveArrive},
                   {"curveAttackBite", &AngryDragonRed::curveAttackBite},
                   {"curveAttackBiteHard_Y", &AngryDragonRed::curveAttackBiteHard_Y},
                   {"curveAttackBiteHard_Z", &AngryDragonRed::curveAttackBiteHard_Z},
                   {"curveDodge", &AngryDragonRed::curveDodge},
                   {"curveKnockout", &AngryDragonRed::curveKnockout},
                   {"curveDamaged", &AngryDragonRed::curveDamaged}},
        .effects = {{"fireFX", &AngryDragonRed::fireFX}},
        .flags = {{"metalDragon", &AngryDragonRed::metalDragon}},
    });
    return &fields;
}

void AngryDragonRed::Play(const engine::AudioClipRef& clip, float vol, uint8_t source, float pitch) {
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(clip, vol, source, pitch);
}

// ---------------------------------------------------------------- lifecycle

void AngryDragonRed::Init() {
    Enemy::Init();
    MonsterKit::ReadConditions(animator.Get(),
                               {&dodgeCondition, &blastCondition, &fireCondition, &biteHardCondition, &biteCondition,
                                &damageCondition, &knockoutCondition, &teasingCondition},
                               "AngryDragonRed");
    // Takes the condition values as they are now, so it has to stay below ReadConditions, which
    // receives the addresses of those fields.
    reactions = {.knockOut = knockoutCondition, .knockOutStars = true, .stun = damageCondition, .tease = teasingCondition};
    punchedRestrictTime = 0.85f;
    // 0.44 over 8 hits gives 0.055 a hit. The share is worked out here once, so a later change to
    // fireDamageTotal has no effect until Init runs again.
    fireDamagePartial = fireDamageTotal / static_cast<float>(FIRE_HITS);
    easingArrive = std::make_unique<Easing::Curve>(curveArrive);
    easingAttackBite = std::make_unique<Easing::Curve>(curveAttackBite);
    easingDodge = std::make_unique<Easing::Curve>(curveDodge);
    easingKnockout = std::make_unique<Easing::Curve>(curveKnockout);
    easingDamaged = std::make_unique<Easing::Curve>(curveDamaged);
    // The moved body is the parent of the rotator, so the position tween and the stun spin act on
    // different transforms and don't overwrite each other.
    body = rotatorTransform ? rotatorTransform->Parent() : MonsterKit::MovedBody(*this);
    // The 1 second here is only a starting value, since MoveTo sets the time before each start.
    // The callback holds this, so the dragon must stay at the same address.
    tweenTranslate = TweenValue(1.0f, [this](float t) { MoveStep(t); });

    // Emptied first, so that running Init again doesn't leave a second set of fire hits on the
    // tween.
    tweenStrikeItself.tweenEvents.clear();
    // Events are placed as fractions of the tween: the first hit at 1.5 / 3.45 = 0.435, the last
    // at 2.9 / 3.45 = 0.841. Strike sets the tween to fireTimeWhole for a breath, which turns them
    // back into those seconds. The same tween also times the bites and the blast, so the callbacks
    // have to check the kind themselves.
    for (int i = 0; i < FIRE_HITS; ++i) {
        std::function<void()> action = [this] { CheckStrikeFirePartial(); };
        // The first event lights the fire before its hit and the last one puts it out after its
        // hit. They must be separate events: with a single hit the second assignment would replace
        // the first and the fire would never start.
        if (i == 0) action = [this] {
            CheckBeginFire();
            CheckStrikeFirePartial();
        };
        if (i == FIRE_HITS - 1) action = [this] {
            CheckStrikeFirePartial();
            StopFire();
        };
        tweenStrikeItself.tweenEvents.emplace_back(std::move(action), fireAttackTimes[i] / fireTimeWhole);
    }
    stunSpin.Init(rotatorTransform.Get(), stunnedTime, &curveDodge, metalDragon ? 1.0f : -1.0f);

    // A projectile already set is kept; otherwise one is looked for among the children. Its
    // callback deals blastDamage, so StrikeItself only has to launch it.
    if (!projectile) projectile = GetComponentInChildren<EnemyProjectile>(true);
    if (projectile)
        projectile->Init([this] { InflictDamageToThePlayer(blastDamage, DamageType::PROJECTILE, 0.25f); }, 0.25f);
    Disable();
}

void AngryDragonRed::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                             bool isCoreBoostedArg) {
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    // Forgets the kinds used in the previous fight, so they don't influence the first choices of
    // this one.
    currDamageTypeList.Drop();
}

void AngryDragonRed::Disable() {
    Enemy::Disable();
    // The stars are one shared effect, so a dragon that isn't knocked out leaves them alone; they
    // may belong to another enemy.
    if (knockedOut)
        if (KnockedOutEffect* stars = KnockedOutEffect::inst.Get()) stars->Stop();
}

void AngryDragonRed::Arrive() {
    Enemy::Arrive();
    StartRoutine(TeseSoundCoroutine());
    biteHard = false;
    if (body) {
        body->SetLocalEulerAngles({});
        // The body must be put at the arrival point before MoveTo, which takes the current
        // position as its start. From y 15 to y 0.5 the drop is 14.5 in one second.
        body->localPosition = posArrive;
    }
    MoveTo(posStd, 1.0f, easingArrive.get());
}

engine::Routine AngryDragonRed::ArriveCoroutine() {
    co_await engine::WaitSeconds{landingTime - 0.3f};
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(0.5f, true, -1.0f);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayWzhooh(1.0f);
}

// The arrival roar, started by Arrive. TeaseSoundCoroutine plays the same clip with the same
// settings but after 0.1 s.
engine::Routine AngryDragonRed::TeseSoundCoroutine() {
    co_await engine::WaitSeconds{1.0f};
    Play(teaseClip, metalDragon ? 1.0f : 0.9f, 2, metalDragon ? 1.5f : 1.2f);
}

// ---------------------------------------------------------------- moves

void AngryDragonRed::MoveTo(engine::Vector3 target, float time, const Easing* easing, bool hardBite) {
    // Set on each move, so an ordinary move that follows a hard bite returns to the straight path
    // without any reset elsewhere.
    biteHard = hardBite;
    // Starting from where the body is now lets a new move cut into a running one without a jump.
    // The old run is broken before time and easing change, because both moves use the same tween.
    posFrom = body ? body->localPosition : engine::Vector3{};
    posDiff = target - posFrom;
    tweenTranslate.Break();
    tweenTranslate.SetTime(time);
    tweenTranslate.easing = easing;
    tweenTranslate.Start();
}

void AngryDragonRed::MoveStep(float t) {
    if (!body) return;
    if (!biteHard) {
        body->localPosition = posFrom + posDiff * t;
        return;
    }
    // Only x follows t directly; y and z scale their distance by a curve. Going from y 0.5 to 1.8,
    // a curve value of 0.5 gives 0.5 + 1.3 * 0.5 = 1.15, and a value above 1 overshoots. The lunge
    // ends on the target only if both curves end at 1.
    body->localPosition = {posFrom.x + posDiff.x * t, posFrom.y + posDiff.y * curveAttackBiteHard_Y.Evaluate(t),
                           posFrom.z + posDiff.z * curveAttackBiteHard_Z.Evaluate(t)};
}

// ---------------------------------------------------------------- attacks

void AngryDragonRed::Attack() {
    // The roll proposes one of the four kinds and CorrectDamageType has the last word, so the kind
    // that strikes can differ from the one rolled.
    const float r = MonsterKit::OpenAttack(*this);
    // The bounds count in.
    Strike(CorrectDamageType(attackRoll.PickFrom(
        r, false, true, std::array{Kind::BITE, Kind::BITE_HARD, Kind::FIRE, Kind::BLAST})));
}

// Maps a general damage type to a kind without consulting the repeat history. PROJECTILE is a coin
// toss between blast and fire, and types outside these three start no attack.
void AngryDragonRed::Strike(DamageType damageType) {
    switch (damageType) {
        case DamageType::SIMPLE: Strike(Kind::BITE); break;
        case DamageType::HARD: Strike(Kind::BITE_HARD); break;
        case DamageType::PROJECTILE: Strike(Tween::RandomBoolean() ? Kind::BLAST : Kind::FIRE); break;
        default: break;
    }
}

// The kind is stored before the strike tween starts, because the tween's events and StrikeItself
// read it to decide what to do. Apart from fire, the body move lasts longer than attackTime: a
// bite lands at 1.1 s of a 1.78 s lunge, so the body is still moving when it hurts.
void AngryDragonRed::Strike(Kind kind) {
    currDamageTypeToStrike = kind;
    int condition = biteCondition;
    int aura = -1;  // 1 the punch aura, 0 the fire aura
    switch (kind) {
        case Kind::BLAST:
            condition = blastCondition;
            attackTime = blastStartTime;
            MoveTo(posAttackBlast, 2.5f, &Easing::InOutQuad::inst);
            attackBreakTimeGap = 0.56f;
            aura = 0;
            break;
        case Kind::FIRE:
            condition = fireCondition;
            attackTime = fireTimeWhole;
            MoveTo(posAttackFire, fireTimeWhole, &Easing::InOutQuad::inst);
            attackBreakTimeGap = 0.56f;
            aura = 0;
            break;
        case Kind::BITE_HARD:
            condition = biteHardCondition;
            attackTime = biteHardAttackTime;
            MoveTo(posAttackBiteHard, 2.0833333f, nullptr, true);
            attackBreakTimeGap = 0.56f;
            aura = 1;
            break;
        case Kind::BITE:
            attackTime = biteAttackTime;
            MoveTo(posAttackBite, 1.7833333f, easingAttackBite.get());
            attackBreakTimeGap = 0.7f;
            break;
    }
    // The routine may be started before attackStarted is raised below, because it waits at least
    // 0.5 s before it looks at the flag.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(AttackSoundCoroutine(kind));
    Animate(condition);
    attackStarted = true;
    attackStartTime = engine::Time::RealtimeSinceStartup();
    if (aura >= 0)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayChargeAura(true, auraBoneTransform.Get(), auraTransformValues, aura == 1);
    tweenStrikeItself.SetTime(attackTime);
    tweenStrikeItself.Start();
}

engine::Routine AngryDragonRed::AttackSoundCoroutine(Kind kind) {
    struct Sound {
        float after;
        const engine::AudioClipRef* clip;
        float vol;
        uint8_t source;
        float pitch;
    };
    Sound s{0.8333333f, &biteClip, 1.0f, 0, 1.0f};
    if (kind == Kind::BLAST) s = {1.5f, &blastClip, 2.0f, 0, 1.0f};
    if (kind == Kind::FIRE) s = {0.5f, &fireClip, 1.0f, 2, 1.25f};
    if (kind == Kind::BITE_HARD) s = {1.3333334f, &biteClip, 1.0f, 2, 0.8f};
    // Each delay has to be shorter than the attack time of its kind, since StrikeItself lowers
    // attackStarted and the sound would then be dropped. The tightest is the hard bite, with 1.33
    // s against 1.42 s.
    co_await engine::WaitSeconds{s.after};
    if (!attackStarted) co_return;  // a cancelled attack falls silent
    Play(*s.clip, s.vol, s.source, s.pitch);
}

void AngryDragonRed::CheckBeginFire() {
    if (currDamageTypeToStrike == Kind::FIRE && attackStarted && fireFX) fireFX->Play(true);
}

// Runs at each of the eight events whatever the attack, hence the check of the kind. A breath that
// is cut short deals just the shares already reached, for example three hits for 0.165.
void AngryDragonRed::CheckStrikeFirePartial() {
    if (currDamageTypeToStrike != Kind::FIRE || !attackStarted) return;
    InflictDamageToThePlayer(fireDamagePartial, DamageType::DONT_ANIMATE, 0.6f);
}

// Can be called for any kind and more than once: it acts only while the effect is playing.
void AngryDragonRed::StopFire() {
    if (fireFX && fireFX->IsPlaying()) fireFX->Stop(true);
}

void AngryDragonRed::CheckPunchCancel(bool anyway) {
    // The base decides whether the attack is really cancelled. Comparing the flag before and after
    // shows its answer, so a hit that doesn't break the breath leaves the fire burning.
    const bool wasAttacking = attackStarted;
    Enemy::CheckPunchCancel(anyway);
    // The strike tween that would have put the fire out at 2.9 s is broken with the attack.
    if (wasAttacking && !attackStarted) StopFire();
}

void AngryDragonRed::StrikeItself() {
    if (!attackStarted) return;
    // Lowered first, so a second call for the same attack returns at once and can't hurt the
    // player twice.
    attackStarted = false;
    float pause = 1.4f;
    EnemyController* director = EnemyController::inst.Get();
    switch (currDamageTypeToStrike) {
        case Kind::BLAST:
            if (projectile) projectile->Shoot(0.0f);
            // The last argument repeats the one Strike used to switch the aura on: false for blast
            // and fire, true for the hard bite.
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            pause = 1.87f;
            break;
        // No damage here, as the eight events have already dealt it.
        case Kind::FIRE:
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            pause = 1.95f;
            break;
        case Kind::BITE_HARD:
            InflictDamageToThePlayer(biteHardDamage, DamageType::HARD, 0.2f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, true);
            pause = 1.75f;
            break;
        case Kind::BITE:
            InflictDamageToThePlayer(biteDamage, DamageType::SIMPLE, 0.2f);
            break;
    }
    // Bosses recover faster: the 1.95 s after fire becomes 1.17 s, and the 1.4 s after a bite
    // becomes 0.84 s.
    if (bossEnemy) pause *= 0.6f;
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(UnrestrictActionsOnAttackCoroutine(pause));
}

// ---------------------------------------------------------------- the player's hits

void AngryDragonRed::OnPartKnockedOffByHit() {
    // Goes through this class's own CheckPunchCancel, so a breath stopped by a lost part loses its
    // flames too.
    CheckPunchCancel(true);
}

void AngryDragonRed::AnimatePunched() {
    Animate(damageCondition);
    stunSpin.TurnBackIfRunning();
}

void AngryDragonRed::AfterHitReaction() {
    // Replaces whatever move was running, so an interrupted lunge or dodge glides back to the
    // hover point from where it was stopped.
    MoveTo(posStd, 0.4f, easingDamaged.get());
}

void AngryDragonRed::PlayDamageSound(bool projectileHit, bool knockOut) {
    if (knockOut)
        Play(ggClip, projectileHit ? 2.0f : 1.6f, 2, 0.8f);
    else
        Play(dmgClip, projectileHit ? 1.8f : 1.4f, 2, 1.0f);
}

void AngryDragonRed::KnockOut() {
    Enemy::KnockOut();
    // Started after the base call and in place of any running move; from the hover point this
    // lowers the body by 0.5.
    MoveTo(posKnockout, 0.4f, easingKnockout.get());
    stunSpin.TurnBackIfRunning();
}

engine::Routine AngryDragonRed::KnockOutCoroutine() {
    co_await engine::WaitSeconds{knockOutTime};
}

void AngryDragonRed::Stun() {
    Enemy::Stun();
    stunSpin.Spin();
}

bool AngryDragonRed::StartBlocking() {
    Animate(dodgeCondition);
    // From the hover point this covers 5 units upward, scaled by curveDodge over one second.
    MoveTo(posDodge, 1.0f, easingDodge.get());
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayWzhooh(0.9f);
    return true;
}

engine::Routine AngryDragonRed::TeaseSoundCoroutine() {
    co_await engine::WaitSeconds{0.1f};
    Play(teaseClip, metalDragon ? 1.0f : 0.9f, 2, metalDragon ? 1.5f : 1.2f);
}

}  // namespace game
