/*
 * Drives a monster whose strength depends on how many flowers it has left. Attack picks a kind,
 * CorrectDamageType weighs it against the history, and Strike starts the move, sound, aura and
 * strike tween; StrikeItself then completes a bite, a projectile or a barrage. The breath goes its
 * own way: tweenBreatheRot turns the rotator through wind-up, sweep and return, and its callbacks
 * start and stop the damage. attackStarted marks an attack that has not struck yet, while
 * breathAttacking and flowerAttacking keep the damage loops running. Prepare comes before a fight,
 * as it refills flowersCount and lets Update move the nest.
 */
#include "game/monsters/AngryPlant/AngryPlant.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/MainCamera.h"
#include "game/battle/WhiteScreenLightning.h"
#include "game/core/Tween.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/enemies/SceneFields.h"
#include "game/monsters/AngryPlant/AngryPlantFlowerProjectile.h"
#include "game/monsters/MonsterKindHistory.h"
#include "game/monsters/MonsterKit.h"
#include "game/monsters/MonsterMoves.h"

namespace game {

using Kind = AngryPlant::EnemyPlantDamageType;

namespace {
const engine::Prefabs::Kind kKind{"AngryPlant", engine::Prefabs::AddAs<AngryPlant>};

void Play(const engine::Ref<engine::ParticleSystem>& fx) {
    if (fx) fx->Play(true);
}

void Stop(const engine::Ref<engine::ParticleSystem>& fx) {
    if (fx) fx->Stop(true);
}
}  // namespace

// Scales the repeated damage of the breath and the barrage, but not the bite or the projectile.
// With two flowers a breath tick deals breatheDamagePartial * 0.8, with none still 0.4 of it, and
// from three on the full amount.
float AngryPlant::getDamageMultiplier() const {
    if (flowersCount <= 0) return 0.4f;
    if (flowersCount == 1) return 0.6f;
    if (flowersCount == 2) return 0.8f;
    return 1.0f;
}

engine::Transform* AngryPlant::Plant() const {
    return tweenTranslate.body.Get();
}

// ---------------------------------------------------------------- lifecycle

void AngryPlant::Init() {
    Enemy::Init();
    MonsterKit::ReadConditions(animator.Get(),
                               {&dodgeCondition, &flowersCondition, &projectileCondition, &breatheCondition,
                                &biteCondition, &damageCondition, &dieCondition, &teaseCondition, &stunnedCondition},
                               "AngryPlant");
    reactions = {.knockOut = dieCondition,
                 .stun = damageCondition,
                 .stunHeld = stunnedCondition,
                 .tease = teaseCondition};
    punchedRestrictTime = 0.6f;
    dmgSoundKnockOut = {2.5f, 2, 1.9f};
    dmgSoundPunch = {2.0f, 2, 2.0f};
    dmgSoundShot = {1.2f, 2, 2.0f};
    // A flower counts again as soon as it starts to grow back.
    for (int i = 0; i < FLOWERS && static_cast<size_t>(i) < bodyParts.size(); ++i)
        if (EnemyModule* flower = bodyParts[static_cast<size_t>(i)].Get())
            flower->onReloadStarted = [this, i] {
                // The callback keeps its own copy of i, so each flower puffs its own smoke. A
                // flower without an entry in smokeFXs still counts but shows none.
                OnFlowerRestored();
                if (static_cast<size_t>(i) < smokeFXs.size()) Play(smokeFXs[static_cast<size_t>(i)]);
            };
    easingBite = MonsterMoves::CurveEasing(curveBite);
    easingProjectile = MonsterMoves::CurveEasing(curveProjectile);
    easingKnockout = MonsterMoves::CurveEasing(curveKnockout);
    easingDamaged = MonsterMoves::CurveEasing(curveDamaged);
    engine::Transform* body = MonsterKit::MovedBody(*this);
    tweenTranslate.Init(body, body);

    // The length given here is replaced by the callbacks for each leg: 104/60 s (about 1.73) for
    // the wind-up, breatheDuration for the sweep, 0.5 s for the return. The value of timesRepeat
    // matches these three legs, so a leg added or removed has to change it too.
    tweenBreatheRot = TweenValue(1.0f, [this](float v) { BreatheRotStep(v); }, &Easing::InOutQuad::inst);
    tweenBreatheRot.looping = Tween::Looping::REPEAT;
    tweenBreatheRot.timesRepeat = 3;
    tweenBreatheRot.onStart = [this] { OnBreatheStart(); };
    tweenBreatheRot.onRepeat = [this] { OnBreatheRepeat(); };

    std::vector<EnemyProjectile*> shots;
    GetComponentsInChildren(shots, true);
    projectile = shots.empty() ? nullptr : shots.front();
    if (projectile)
        projectile->Init([this] { InflictDamageToThePlayer(projectileDamage, DamageType::PROJECTILE, 0.2f); },
                         0.25f);
    std::vector<AngryPlantFlowerProjectile*> flowers;
    GetComponentsInChildren(flowers, true);
    flowerProjectiles.assign(flowers.begin(), flowers.end());
    // Projectile i belongs to flower i, thrown from it with the i-th muzzle to the i-th cloud.
    for (size_t i = 0; i < flowerProjectiles.size(); ++i) {
        AngryPlantFlowerProjectile& flower = *flowerProjectiles[i];
        // A projectile beyond the flowers or the body parts gets a null module. The fields below
        // are filled only while empty, so a link set beforehand wins.
        EnemyModule* module = i < bodyParts.size() && i < static_cast<size_t>(FLOWERS) ? bodyParts[i].Get() : nullptr;
        if (!flower.flowerModule) flower.flowerModule = module;
        if (!flower.transformFrom && module) flower.transformFrom = &module->GetTransform();
        if (!flower.muzzleFX && i < muzzleFXs.size()) flower.muzzleFX = muzzleFXs[i];
        if (!flower.cloudFX && i < cloudFXs.size()) flower.cloudFX = cloudFXs[i];
        // Comes after the links are filled in, and passes the same duration that the damage and
        // the screen flash of the barrage use.
        flower.Init(flowersDuration);
    }

    if (nestTransform) {
        // Beside the body, not under it: the nest follows by its own step.
        nestTransform->SetParent(&GetTransform(), true);
        nestGO = &nestTransform->GetGameObject();
    }
    Disable();
}

void AngryPlant::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                         bool isCoreBoostedArg) {
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    activeOnScene = true;
    flowersCount = FLOWERS;
    currDamageTypeList.Drop();
    // The body goes back to rest before the nest is put under it. Update turns the nest by the z
    // gap between the two, so a nest left elsewhere would jerk round and throw up dirt on the
    // first frame.
    if (engine::Transform* plant = Plant()) {
        plant->localPosition = posStd;
        plant->SetLocalEulerAngles({});
    }
    if (rotatorTransform) rotatorTransform->SetLocalEulerAngles({});
    if (nestGO) nestGO->SetActive(true);
    if (nestTransform && Plant()) nestTransform->SetPosition(Plant()->Position());
    if (stinksGO) stinksGO->SetActive(true);
}

// With activeOnScene off Update no longer moves the nest, so it is placed under the body once more
// here.
void AngryPlant::Disable() {
    Enemy::Disable();
    activeOnScene = false;
    if (nestGO) nestGO->SetActive(false);
    if (nestTransform && Plant()) nestTransform->SetPosition(Plant()->Position());
    if (stinksGO) stinksGO->SetActive(false);
    MonsterMoves::StopKnockedOutStars(*this);
}

// Keeps the nest on the ground under the body and turns it by the distance moved along z, 25
// degrees for each unit: a step of 0.2 gives 5 degrees. Sideways moves shift it without turning
// it, and y is held at 0, so a body that rises or sinks does not take it along.
void AngryPlant::Update() {
    if (!activeOnScene || !nestTransform) return;
    const engine::Transform* plant = Plant();
    if (!plant) return;
    const engine::Vector3 at = plant->Position();
    // Has to be worked out before SetPosition below closes the gap; after it d would be 0 and the
    // nest would never turn.
    const float d = (at.z - nestTransform->Position().z) * 25.0f;
    // The limit through lastTimeShakedOnMove keeps a long move from starting the dirt again on
    // every frame.
    if (d != 0.0f && Tween::AllowLimitedAction(lastTimeShakedOnMove, 0.5f)) Play(dirtParticles);
    nestTransform->SetPosition({at.x, 0.0f, at.z});
    engine::Vector3 angles = Tween::GetRotation(*nestTransform);
    angles.y += d;
    nestTransform->SetLocalEulerAngles(angles);
}

void AngryPlant::Arrive() {
    Enemy::Arrive();
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(TeseSoundCoroutine());
}

engine::Routine AngryPlant::ArriveCoroutine() {
    co_await engine::WaitSeconds{landingTime};
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(0.5f, true, -1.0f);
    Play(dirtFX);
    MonsterMoves::Sound(digOutSound, 1.0f, 0, 1.0f);
}

engine::Routine AngryPlant::TeseSoundCoroutine() {
    co_await engine::WaitSeconds{1.0f};
    MonsterMoves::Sound(teaseClip, 1.0f, 0, 1.0f);
}

const SceneFields<Enemy>* AngryPlant::Fields() const {
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<AngryPlant>{
        .sounds = {{"flowerRestored", &AngryPlant::flowerRestoredClip},
                   {"bite", &AngryPlant::biteClip},
                   {"breathe", &AngryPlant::breatheClip},
                   {"flowers", &AngryPlant::flowersClip},
                   {"tease", &AngryPlant::teaseClip},
                   {"digOut", &AngryPlant::digOutSound},
                   {"digIn", &AngryPlant::digInSound}},
        .curves = {{"curveBite", &AngryPlant::curveBite},
                   {"curveProjectile", &AngryPlant::curveProjectile},
                   {"curveKnockout", &AngryPlant::curveKnockout},
                   {"curveDamaged", &AngryPlant::curveDamaged}},
        .effects = {{"dirtFX", &AngryPlant::dirtFX},
                    {"breatheFX", &AngryPlant::breatheFX},
                    {"dirtParticles", &AngryPlant::dirtParticles}},
        .effectLists = {{"smokeFX", &AngryPlant::smokeFXs},
                        {"muzzleFX", &AngryPlant::muzzleFXs},
                        {"cloudFX", &AngryPlant::cloudFXs}},
        .bones = {{"rotator", &AngryPlant::rotatorTransform}, {"nest", &AngryPlant::nestTransform}},
    });
    return &fields;
}

// Handles one name itself and leaves the rest to the base class. A null effect under that name
// still counts as handled and leaves stinksGO as it was.
bool AngryPlant::SetEffect(std::string_view name, engine::ParticleSystem* effect) {
    // The stink effect stands for its whole object.
    if (name == "stinks") {
        if (effect) stinksGO = &effect->GetGameObject();
        return true;
    }
    return Enemy::SetEffect(name, effect);
}

// ---------------------------------------------------------------- body moves

void AngryPlant::MoveBody(engine::Vector3 position, engine::Vector3 angles, float time, const Easing* easing) {
    tweenTranslate.MoveTo(position, angles, time, easing);
}

// Gives no target angles, so the body keeps the way it is turned, whereas MoveBody with {} brings
// it back to zero angles.
void AngryPlant::MoveBodyKeepingRotation(engine::Vector3 position, float time, const Easing* easing) {
    tweenTranslate.MoveBodyTo(position, time, easing);
}

// ---------------------------------------------------------------- attacks

void AngryPlant::Attack() {
    const float r = MonsterKit::OpenAttack(*this);
    // The bounds count in; without flowers the reduced ones, and never a barrage.
    const Kind kind =
        flowersCount > 0
            ? attackRoll.PickFrom(r, false, true,
                                  std::array{Kind::BITE, Kind::PROJECTILE, Kind::BREATHE, Kind::FLOWERS})
            : attackRoll.PickFrom(r, true, true, std::array{Kind::BITE, Kind::PROJECTILE, Kind::BREATHE});
    Strike(CorrectDamageType(kind));
}

// Keeps one kind from coming up too often: with three or more entries in the history it gives way
// to the rarest. Given BITE 3, PROJECTILE 1, BREATHE 0 and FLOWERS 0, a rolled BITE becomes
// BREATHE, because the strict comparison keeps the first of equal counts.
Kind AngryPlant::CorrectDamageType(Kind kind) {
    auto count = [this](Kind k) { return MonsterKindHistory::CountOf(currDamageTypeList, k); };
    Kind least = Kind::BITE;
    int fewest = count(Kind::BITE);
    for (Kind k : {Kind::PROJECTILE, Kind::BREATHE, Kind::FLOWERS}) {
        // Without flowers the barrage is rarely struck, and its low count would otherwise make it
        // the substitute.
        if (k == Kind::FLOWERS && flowersCount <= 0) continue;
        if (count(k) < fewest) {
            least = k;
            fewest = count(k);
        }
    }
    if (count(kind) >= 3) kind = least;
    // A barrage that is still dealing damage must not be started again: both would share
    // flowerAttacking, and the end of the first would cut the second short. The bite steps in even
    // if it has been used three times already.
    if (kind == Kind::FLOWERS && (flowersCount <= 0 || flowerAttacking)) kind = Kind::BITE;
    // The corrected kind is stored, not the rolled one, so the counts follow what is really
    // struck.
    MonsterKindHistory::PushNewest(currDamageTypeList, kind);
    return kind;
}

// Turns the general damage types into the plant's own kinds; a type not listed starts nothing.
// Attacks ordered this way skip CorrectDamageType and so leave no entry in the history.
void AngryPlant::Strike(DamageType damageType) {
    switch (damageType) {
        case DamageType::SIMPLE:
            Strike(Kind::BITE);
            break;
        case DamageType::HARD:
            Strike(Tween::RandomBoolean() ? Kind::BREATHE : Kind::FLOWERS);
            break;
        case DamageType::PROJECTILE:
            Strike(Kind::PROJECTILE);
            break;
        default:
            break;
    }
}

void AngryPlant::Strike(Kind kind) {
    currDamageTypeToStrike = kind;
    int condition = biteCondition;
    switch (kind) {
        case Kind::PROJECTILE:
            condition = projectileCondition;
            attackTime = projectileStartTime;
            MoveBodyKeepingRotation(posProjectile, 136.0f / 60.0f, easingProjectile.get());
            attackBreakTimeGap = 0.56f;
            break;
        case Kind::BREATHE:
            condition = breatheCondition;
            // The breath's own sweep carries the attack; the strike tween's end does nothing.
            attackTime = projectileStartTime;
            MoveBody({0.0f, 0.0f, -1.5f}, rotBite, 208.0f / 60.0f, easingProjectile.get());
            attackBreakTimeGap = 0.56f;
            break;
        case Kind::FLOWERS:
            condition = flowersCondition;
            attackTime = flowersStartTime;
            MoveBody(posStd, {}, 1.0f, &Easing::InOutQuad::inst);
            attackBreakTimeGap = 0.7f;
            break;
        default:
            attackTime = biteAttackTime;
            MoveBody(posBite, rotBite, 136.0f / 60.0f, easingBite.get());
            attackBreakTimeGap = 0.7f;
            break;
    }
    // The projectile is kept out because AttackSoundCoroutine would take it for a barrage and play
    // the flowers' sound.
    if (kind != Kind::PROJECTILE && GetGameObject().ActiveInHierarchy()) StartRoutine(AttackSoundCoroutine(kind));
    Animate(condition);
    attackStarted = true;
    attackStartTime = engine::Time::RealtimeSinceStartup();
    // The bite raises no aura. The projectile and the barrage put theirs out in StrikeItself, a
    // completed breath in OnBreatheRepeat after the sweep.
    if (kind != Kind::BITE)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayChargeAura(true, auraBoneTransform.Get(), auraTransformValues, false);
    tweenStrikeItself.SetTime(attackTime);
    tweenStrikeItself.Start();
    if (kind == Kind::BREATHE) {
        // Mode and looping have to be set before Start: OnBreatheStart reads the mode, and an
        // earlier cancel may have left the looping OFF.
        breatheModeMain = true;
        tweenBreatheRot.looping = Tween::Looping::REPEAT;
        tweenBreatheRot.Start();
    }
}

// The sound needs attackStarted to be still on after the wait, so the wait has to end before the
// strike. For the breath that is 1.3 s against a wind-up of about 1.73 s.
engine::Routine AngryPlant::AttackSoundCoroutine(Kind kind) {
    co_await engine::WaitSeconds{kind == Kind::BITE ? 1.0833334f : (kind == Kind::BREATHE ? 1.3f : 0.9166667f)};
    if (!attackStarted) co_return;  // a cancelled attack falls silent
    if (kind == Kind::BITE)
        MonsterMoves::Sound(biteClip, 1.0f, 2, 2.0f);
    else if (kind == Kind::BREATHE)
        MonsterMoves::Sound(breatheClip, 1.5f, 0, 1.0f);
    else
        MonsterMoves::Sound(flowersClip, 1.0f, 0, 1.0f);
}

void AngryPlant::StrikeItself() {
    // The breath leaves here with attackStarted still on, and it has to: at the end of the wind-up
    // OnBreatheRepeat takes a cleared flag for a cancelled breath.
    if (!attackStarted || currDamageTypeToStrike == Kind::BREATHE) return;
    attackStarted = false;
    float pause = 1.2f;
    EnemyController* director = EnemyController::inst.Get();
    switch (currDamageTypeToStrike) {
        case Kind::PROJECTILE:
            if (projectile) projectile->Shoot(0.0f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            pause = 1.87f;
            break;
        case Kind::FLOWERS:
            // The damage does not hang on what TryShoot does. FlowerDamageTotalCoroutine deals it
            // by time, beginning 1 s after this point.
            for (const engine::Ref<AngryPlantFlowerProjectile>& flower : flowerProjectiles)
                if (flower) flower->TryShoot();
            if (GetGameObject().ActiveInHierarchy()) StartRoutine(FlowerDamageTotalCoroutine());
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            pause = 2.1f;
            break;
        default:
            InflictDamageToThePlayer(biteDamage, DamageType::SIMPLE, 0.2f);
            break;
    }
    if (GetGameObject().ActiveInHierarchy())
        StartRoutine(UnrestrictActionsOnAttackCoroutine(GetCorrectDelayBetweenActions(pause)));
}

// ---------------------------------------------------------------- the breath

void AngryPlant::BreatheRotStep(float v) {
    // At v = 0 the rotator stands where the leg began and at v = 1 on its target, so each leg must
    // set both the start and the difference before it runs.
    if (rotatorTransform) rotatorTransform->SetLocalEulerAngles(rotatorRotFrom + rotatorRotDiff * v);
}

// Begins either a full breath or, with breatheModeMain off, the way back to zero after a cancel.
// Both measure from the present angles, so the head does not jump when it is stopped halfway.
void AngryPlant::OnBreatheStart() {
    rotatorRotFrom = rotatorTransform ? rotatorTransform->LocalEulerAngles() : engine::Vector3{};
    if (breatheModeMain) {
        breatheStage = false;
        tweenBreatheRot.SetTime(104.0f / 60.0f);
        rotatorRotDiff = Tween::SimplifyEulerAngles(rotBreatheFrom - rotatorRotFrom);
    } else {
        tweenBreatheRot.SetTime(0.5f);
        rotatorRotDiff = Tween::SimplifyEulerAngles(engine::Vector3{} - rotatorRotFrom);
    }
}

// Runs between the legs, and breatheStage tells which one has ended. Off means the wind-up, so the
// sweep and its damage begin; on means the sweep, so the head returns in 0.5 s, aura and effect
// stop and the pause before the next action starts.
void AngryPlant::OnBreatheRepeat() {
    rotatorRotFrom = rotatorTransform ? rotatorTransform->LocalEulerAngles() : engine::Vector3{};
    if (!breatheStage) {
        // End of the wind-up: a cancelled or knocked-out breath ends here.
        if (!attackStarted) {
            tweenBreatheRot.Break();
            return;
        }
        // From here the breath counts as struck, and CheckPunchCancel can end it only with anyway
        // set. breathAttacking must be on before the routine starts, or its loop would end at
        // once.
        attackStarted = false;
        breathAttacking = true;
        if (GetGameObject().ActiveInHierarchy()) StartRoutine(BreatheDamageCoroutine());
        tweenBreatheRot.SetTime(breatheDuration);
        rotatorRotDiff = Tween::SimplifyEulerAngles(rotBreatheTo - rotatorRotFrom);
        breatheStage = true;
        Play(breatheFX);
        return;
    }
    breathAttacking = false;
    tweenBreatheRot.SetTime(0.5f);
    rotatorRotDiff = Tween::SimplifyEulerAngles(engine::Vector3{} - rotatorRotFrom);
    if (EnemyController* director = EnemyController::inst.Get())
        director->PlayChargeAura(false, nullptr, auraTransformValues, false);
    if (GetGameObject().ActiveInHierarchy())
        StartRoutine(UnrestrictActionsOnAttackCoroutine(GetCorrectDelayBetweenActions(1.7f)));
    Stop(breatheFX);
}

// Deals the first tick at once and one more after each wait. The multiplier is read anew every
// time, so a change in flowersCount shows in the next tick.
engine::Routine AngryPlant::BreatheDamageCoroutine() {
    while (breathAttacking) {
        InflictDamageToThePlayer(breatheDamagePartial * getDamageMultiplier(), DamageType::PROJECTILE, 0.4f);
        co_await waitForBreatheDamage;
    }
}

// Without anyway an attack can be broken only before it strikes and within attackBreakTimeGap of
// its start: up to 0.7 s for a bite, 0.56 s for a projectile. With anyway it goes through at any
// time, even in the middle of the sweep.
void AngryPlant::CheckPunchCancel(bool anyway) {
    if (!anyway &&
        !(attackStarted && engine::Time::RealtimeSinceStartup() <= attackStartTime + attackBreakTimeGap))
        return;
    // The timing has been tested above, so the base gets true whatever the argument was.
    Enemy::CheckPunchCancel(true);
    if (!tweenBreatheRot.IsActive()) return;
    // The head turns back in 0.5 s and the breath ends.
    breathAttacking = false;
    Stop(breatheFX);
    // Both settings come before Start, which makes OnBreatheStart plan the way back instead of a
    // new wind-up, as a single run without further legs.
    breatheModeMain = false;
    tweenBreatheRot.looping = Tween::Looping::OFF;
    tweenBreatheRot.Start();
}

// ---------------------------------------------------------------- the barrage

engine::Routine AngryPlant::FlowerDamageTotalCoroutine() {
    co_await engine::WaitSeconds{1.0f};
    // Set before the damage routine starts, whose loop would otherwise end at once.
    // CorrectDamageType reads it too, to hold back a second barrage.
    flowerAttacking = true;
    StartRoutine(FlowerDamageCoroutine());
    if (WhiteScreenLightning* flash = WhiteScreenLightning::inst.Get()) flash->PlayOnGadost(flowersDuration);
    // The screen flash and the damage loop begin together and are given the same flowersDuration;
    // this wait is what ends the loop.
    co_await engine::WaitSeconds{flowersDuration};
    flowerAttacking = false;
}

engine::Routine AngryPlant::FlowerDamageCoroutine() {
    while (flowerAttacking) {
        InflictDamageToThePlayer(flowersDamagePartial * getDamageMultiplier(), DamageType::DONT_ANIMATE, 0.4f);
        co_await waitForFlowerDamage;
    }
}

// ---------------------------------------------------------------- the player's hits

void AngryPlant::AnimatePunched() {
    Animate(damageCondition);
    MoveBody(posStd, {}, 0.4f, easingDamaged.get());
}

void AngryPlant::KnockOut() {
    Enemy::KnockOut();
    MoveBody(posKnockout, {}, 1.0f, easingKnockout.get());
}

// The plant digs in on the spot instead of moving aside, and no call is refused. The dirt and
// sound of coming up again follow 1.3 s later from DodgeCoroutine, which is skipped on an inactive
// object.
bool AngryPlant::StartBlocking() {
    Animate(dodgeCondition);
    MoveBody(posStd, {}, 1.0f, &Easing::InOutQuad::inst);
    Play(dirtFX);
    MonsterMoves::Sound(digInSound, 1.0f, 0, 1.0f);
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(DodgeCoroutine());
    return true;
}

engine::Routine AngryPlant::DodgeCoroutine() {
    co_await engine::WaitSeconds{1.3f};
    Play(dirtFX);
    MonsterMoves::Sound(digOutSound, 1.0f, 0, 1.0f);
}

engine::Routine AngryPlant::TeaseSoundCoroutine() {
    co_await engine::WaitSeconds{0.1f};
    MonsterMoves::Sound(teaseClip, 1.0f, 0, 1.0f);
}

// ---------------------------------------------------------------- flowers

void AngryPlant::OnBodyPartTossed(int index) {
    // Only the parts below FLOWERS are flowers; losing any other leaves the count, and with it the
    // damage multiplier, unchanged.
    if (index < FLOWERS) OnFlowerTossed();
}

// Runs as a flower's reload begins, so the multiplier rises from that moment: going from one
// flower to two lifts it from 0.6 to 0.8.
void AngryPlant::OnFlowerRestored() {
    ++flowersCount;
    MonsterMoves::Sound(flowerRestoredClip, 0.5f, 2, 1.12f);
}

}  // namespace game
