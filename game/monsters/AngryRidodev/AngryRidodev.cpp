/*
 * Drives a monster whose attacks, hits, stun and knock-out are echoed in the pitch and volume of a
 * song. Attack rolls a kind, Strike sets its animation, wind-up and song reaction and launches it,
 * and StrikeItself deals the blow and ends the strike. Every song reaction first fades out the
 * arrival song if it is still active, then restarts the idle song's pitch, so a fight that starts
 * early cuts the arrival short. Init has to come first: it finds the songs, builds the easings and
 * binds the tweens that the other methods only restart.
 */
#include "game/monsters/AngryRidodev/AngryRidodev.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyModuleMaterial.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "game/enemies/SceneFields.h"
#include "game/monsters/MonsterKit.h"

namespace game {

using Integrity = AngryRidodev::Robot1IntegrityState;

namespace {
const engine::Prefabs::Kind kKind{"AngryRidodev", engine::Prefabs::AddAs<AngryRidodev>};
}  // namespace

float AngryRidodev::getHealthTotal() const {
    return MonsterKit::AlteredHealthTotal(*this);
}

float AngryRidodev::GetBlockedDamageMultiplier(bool projectile) {
    // Turns the state into a count of lost arms: FULL gives 0, NO_HANDS gives 2, and either single
    // loss gives 1.
    const int lost = integrityState == Integrity::FULL ? 0 : (integrityState == Integrity::NO_HANDS ? 2 : 1);
    return MonsterKit::PatternBlockShare(projectile, lost);
}

// ---------------------------------------------------------------- lifecycle

void AngryRidodev::Init() {
    Enemy::Init();
    MonsterKit::ReadConditions(animator.Get(),
                               {&blockCondition, &blockedCondition, &attackHardCondition, &attackCondition,
                                &rightCondition, &damagedCondition, &stunnedCondition, &knockoutCondition,
                                &idleCondition},
                               "AngryRidodev");
    // It never taunts.
    reactions = {.knockOut = knockoutCondition,
                 .stun = stunnedCondition,
                 .block = blockCondition,
                 .blockEnd = idleCondition};
    dmgSoundKnockOut = {2.0f, 2, 0.85f};
    dmgSoundPunch = {1.8f, 0, 1.0f};
    dmgSoundShot = {1.25f, 0, 1.0f};

    if (!materialsToBliink.empty()) {
        // Materials and colours are paired by index, so the longer list is cut: three materials
        // with two colours blink as two pairs.
        const size_t n = std::min(materialsToBliink.size(), colorsToBlink.size());
        materialsToTweenWhiteBlink = MyList<engine::Material*>(static_cast<int>(n));
        colorsToTweenWhiteBlink = MyList<engine::Color>(static_cast<int>(n));
        for (size_t i = 0; i < n; ++i) {
            materialsToTweenWhiteBlink.Add(materialsToBliink[i]);
            colorsToTweenWhiteBlink.Add(colorsToBlink[i]);
        }
    }
    // Stands in the body parts' objects for the head when the scene lists none; ShowHead then
    // hides and shows those, and empty part slots are skipped.
    if (headObjects.empty())
        for (const engine::Ref<EnemyModule>& part : bodyParts)
            if (part) headObjects.emplace_back(&part->GetGameObject());

    std::vector<engine::AudioSource*> sources;
    GetComponentsInChildren(sources, true);
    for (engine::AudioSource* source : sources) {
        const std::string& name = source->GetGameObject().name;
        // The first source with the name wins, and a reference that is already set is kept.
        if (name == ARRIVE_SONG && !arriveSong) arriveSong = source;
        if (name == IDLE_SONG && !idleSong) idleSong = source;
    }
    if (idleSong) {
        idleSong->volume = idleSongVolumeStd;
        idleSong->pitch = idleSongPitchStd;
    }

    // The tweens take these easings as raw pointers, so they have to exist before tweenIdleSongVol
    // is built and live as long as the tweens do. The curves have to be filled in before Init for
    // the same reason.
    easingIdleSongPitchOnHit = std::make_unique<Easing::Curve>(curveIdleSongPitchOnHit);
    easingIdleSongPitchOnStun = std::make_unique<Easing::Curve>(curveIdleSongPitchOnStun);
    easingIdleSongVolOnBite = std::make_unique<Easing::Curve>(curveIdleSongVolOnBite);
    easingIdleSongPitchOnAttack = std::make_unique<Easing::Curve>(curveIdleSongPitchOnAttack);
    easingIdleSongPitchOnKnockout = std::make_unique<Easing::Curve>(curveIdleSongPitchOnKnockout);

    tweenArriveSongVol = TweenValue(1.0f, [this](float v) {
        if (arriveSong) arriveSong->volume = v;
    });
    tweenIdleSongPitch = TweenValue(1.0f, [this](float v) {
        if (idleSong) idleSong->pitch = v;
    });
    // Unlike the other two tweens, which write their value as it is, this one writes a share of
    // idleSongVolumeStd: with the standard 0.6, a value of 0.5 gives a volume of 0.3.
    tweenIdleSongVol = TweenValue(
        8.0f / 3.0f,
        [this](float v) {
            if (idleSong) idleSong->volume = idleSongVolumeStd * v;
        },
        easingIdleSongVolOnBite.get());
    const auto restoreIdleVolume = [this] {
        if (idleSong) idleSong->volume = idleSongVolumeStd;
    };
    tweenIdleSongVol.onStart = restoreIdleVolume;
    // A dip cut off halfway would otherwise leave the song quiet; PitchIdleSongOnDamaged and
    // PitchIdleSongOnKnockout count on this when they break the tween.
    tweenIdleSongVol.onBreak = restoreIdleVolume;

    // Comes last because it switches off the song objects found above.
    Disable();
}

void AngryRidodev::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                           bool isCoreBoostedArg) {
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    integrityState = Integrity::FULL;
    // A knock-out in an earlier fight leaves the head hidden, so it is shown again here.
    ShowHead(true);
}

void AngryRidodev::Disable() {
    Enemy::Disable();
    if (arriveSong) arriveSong->GetGameObject().SetActive(false);
    if (idleSong) idleSong->GetGameObject().SetActive(false);
}

void AngryRidodev::ShowHead(bool shown) {
    for (const engine::Ref<engine::GameObject>& head : headObjects)
        if (head) head->SetActive(shown);
}

// No landing: it is there when the fight starts, and its song announces it.
void AngryRidodev::Arrive() {
    // Switched on before the routine below is started on this object.
    GetGameObject().SetActive(true);
    if (animator) animator->SetEnabled(true);
    StartRoutine(PlayArriveSongCrt());
    if (bossEnemy)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayBossAura(true, auraBoneTransform.Get());
}

const SceneFields<Enemy>* AngryRidodev::Fields() const {
    // Built on the first call and shared by every instance: it holds member pointers, not
    // addresses inside one monster.
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<AngryRidodev>{
        .sounds = {{"bite", &AngryRidodev::biteClip}, {"flushDown", &AngryRidodev::flushDownClip}},
        .curves = {{"curveIdleSongPitchOnHit", &AngryRidodev::curveIdleSongPitchOnHit},
                   {"curveIdleSongPitchOnStun", &AngryRidodev::curveIdleSongPitchOnStun},
                   {"curveIdleSongVolOnBite", &AngryRidodev::curveIdleSongVolOnBite},
                   {"curveIdleSongPitchOnAttack", &AngryRidodev::curveIdleSongPitchOnAttack},
                   {"curveIdleSongPitchOnKnockout", &AngryRidodev::curveIdleSongPitchOnKnockout}},
        .effects = {{"waterFlashParticFX", &AngryRidodev::waterFlashParticFX}},
    });
    return &fields;
}

// ---------------------------------------------------------------- the songs

bool AngryRidodev::SongActive(const engine::Ref<engine::AudioSource>& song) {
    return song && song->GetGameObject().ActiveSelf();
}

void AngryRidodev::ActivateSong(const engine::Ref<engine::AudioSource>& song) {
    // A song that is already active is left alone, so a new reaction bends the one playing instead
    // of starting it over.
    if (song && !song->GetGameObject().ActiveSelf()) song->GetGameObject().SetActive(true);
}

// Opens the arrival song after 0.25 s with a 1 s rise from 0.15, then waits 4.105 s more, so the
// hand-over to the idle song comes about 4.36 s after the start.
engine::Routine AngryRidodev::PlayArriveSongCrt() {
    co_await engine::WaitSeconds{0.25f};
    tweenArriveSongVol.SetTime(1.0f);
    tweenArriveSongVol.SetFrom(0.15f);
    tweenArriveSongVol.SetTo(arriveSongVolumeStd);
    // CheckDropArriveSongVolume shares this tween and leaves a callback that switches the song
    // off; kept, it would silence the song at the end of this rise.
    tweenArriveSongVol.onComplete = nullptr;
    tweenArriveSongVol.Start();
    if (arriveSong) {
        // Set before the object is activated, so the song does not begin at the volume it was last
        // left with.
        arriveSong->volume = 0.15f;
        ActivateSong(arriveSong);
    }
    co_await engine::WaitSeconds{4.105f};
    CheckDropArriveSongVolume();
    // An attack, a hit or a stun may have started the idle song already.
    if (idleSong && !SongActive(idleSong)) {
        tweenIdleSongVol.SetTime(0.5f);
        tweenIdleSongVol.SetFrom(0.0f);
        tweenIdleSongVol.SetTo(idleSongVolumeStd);
        tweenIdleSongVol.Start();
        ActivateSong(idleSong);
        // Written after Start, because the tween's onStart hook sets the standard volume and would
        // undo an earlier zero.
        idleSong->volume = 0.0f;
        idleSong->pitch = idleSongPitchStd;
    }
}

// Does nothing once the arrival song is off, so every reaction may call it. The fade starts from
// the volume of the moment, not the standard one, so cutting into the opening rise makes no jump;
// the object is switched off when the half second is over.
void AngryRidodev::CheckDropArriveSongVolume() {
    if (!SongActive(arriveSong)) return;
    tweenArriveSongVol.SetTime(0.5f);
    tweenArriveSongVol.SetFrom(arriveSong->volume);
    tweenArriveSongVol.SetTo(0.0f);
    tweenArriveSongVol.onComplete = [this] { DisableArriveSong(); };
    tweenArriveSongVol.Start();
}

void AngryRidodev::DisableArriveSong() {
    if (arriveSong) arriveSong->GetGameObject().SetActive(false);
}

void AngryRidodev::DisableIdleSong() {
    if (idleSong) idleSong->GetGameObject().SetActive(false);
}

// The tween spans 0 to 1 and its setter writes the value straight to the pitch, so the easing
// curve is authored in pitch itself: a curve value of 0.8 plays at 0.8. The song is activated too,
// which lets a reaction bring it in before the arrival routine would.
void AngryRidodev::RunIdleSongPitch(float time, const Easing* easing, bool endsSong) {
    tweenIdleSongPitch.SetFrom(0.0f);
    tweenIdleSongPitch.SetTo(1.0f);
    tweenIdleSongPitch.SetTime(time);
    tweenIdleSongPitch.easing = easing;
    // Both branches set the callback, since the tween is shared: one left from a knock-out would
    // switch the song off after a later, ordinary reaction.
    if (endsSong)
        tweenIdleSongPitch.onComplete = [this] { DisableIdleSong(); };
    else
        tweenIdleSongPitch.onComplete = nullptr;
    tweenIdleSongPitch.Start();
    ActivateSong(idleSong);
}

void AngryRidodev::PitchIdleSongOnAttack(DamageType dmgType) {
    CheckDropArriveSongVolume();
    const bool simple = dmgType == DamageType::SIMPLE;
    // A bite or a shot dips the volume by its curve, as the tween was last set.
    if (!simple) tweenIdleSongVol.Start();
    RunIdleSongPitch(simple ? 2.0f : 8.0f / 3.0f, easingIdleSongPitchOnAttack.get(), false);
}

void AngryRidodev::PitchIdleSongOnDamaged(bool onDamaged) {
    CheckDropArriveSongVolume();
    // Ends a dip begun by an attack and, through onBreak, brings the volume back to standard
    // before the pitch reacts.
    tweenIdleSongVol.Break();
    if (onDamaged)
        RunIdleSongPitch(2.0f, easingIdleSongPitchOnHit.get(), false);
    else
        RunIdleSongPitch(4.1666665f, easingIdleSongPitchOnStun.get(), false);
}

void AngryRidodev::PitchIdleSongOnKnockout() {
    CheckDropArriveSongVolume();
    tweenIdleSongVol.Break();
    // The only reaction that ends the song. Its 1.25 s match the moment KnockoutCoroutine hides
    // the head.
    RunIdleSongPitch(1.25f, easingIdleSongPitchOnKnockout.get(), true);
}

// ---------------------------------------------------------------- attacks

void AngryRidodev::AnimateRight(bool right) {
    if (animator) animator->SetBool(rightCondition, right);
}

void AngryRidodev::Attack() {
    Strike(MonsterKit::RollAttack(*this, allowWeapon(), true));
}

void AngryRidodev::Strike(DamageType type) {
    // Any kind other than these two is played as a punch, so the choices below have just three
    // cases to cover.
    if (type != DamageType::HARD && type != DamageType::PROJECTILE) type = DamageType::SIMPLE;
    PitchIdleSongOnAttack(type);
    if (type == DamageType::HARD) {
        Animate(attackHardCondition);
        attackTime = punchHardAttackTime;
    } else {
        // A shot shares this branch with the punch, including the random side, and differs only in
        // its wind-up.
        AnimateRight(Tween::RandomBoolean());
        Animate(attackCondition);
        attackTime = type == DamageType::SIMPLE ? punchSimpleAttackTime : fireAttackTime;
    }
    MonsterKit::LaunchStrike(*this, type, MonsterKit::BreakGap(type, altered));
    // The sound routine is started only while the object is active in the scene.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(AttackSoundCoroutine(type));
}

engine::Routine AngryRidodev::AttackSoundCoroutine(DamageType damageType) {
    // Each sound falls before its wind-up ends: the punch swings at 65/60 s of 80/60, the bite at
    // 80/60 of 100/60. This matters for the check below, as StrikeItself clears attackStarted and
    // a later sound would be taken for a cancelled one. A shot plays nothing here.
    const float wait = damageType == DamageType::SIMPLE ? 65.0f / 60.0f
                                                        : (damageType == DamageType::HARD ? 80.0f / 60.0f : 1.0f);
    co_await engine::WaitSeconds{wait};
    if (!attackStarted) co_return;  // a cancelled attack falls silent
    SoundPlayer* sound = SoundPlayer::inst;
    if (!sound) co_return;
    if (damageType == DamageType::SIMPLE) sound->PlaySwing(1.0f);
    if (damageType == DamageType::HARD) sound->PlaySoundFX(biteClip, 1.0f, uint8_t{2}, 0.95f);
}

void AngryRidodev::StrikeItself() {
    if (!attackStarted) return;
    // Cleared before the blow, so a second call for the same attack returns at the top and cannot
    // hit twice.
    attackStarted = false;
    float pause = 1.85f;
    switch (damageTypeToStrike) {
        case DamageType::HARD:
            InflictDamageToThePlayer(0.4f, DamageType::HARD, 0.2f);
            break;
        case DamageType::PROJECTILE:
            // Permission and weapon are tested again at the moment of firing; if either is gone no
            // shot leaves, but the strike still ends below with its usual pause.
            if (allowWeapon() && weapon) weapon->Fire();
            break;
        default:
            InflictDamageToThePlayer(0.25f, DamageType::SIMPLE, 0.2f);
            // The punch, the weakest blow at 0.25 against the bite's 0.4, is also followed by the
            // shortest pause.
            pause = 1.5f;
            break;
    }
    MonsterKit::EndStrike(*this, damageTypeToStrike, pause);
}

// ---------------------------------------------------------------- the player's hits

void AngryRidodev::AnimatePunched() {
    Animate(damagedCondition);
    PitchIdleSongOnDamaged(true);
}

void AngryRidodev::AnimateBlocked() {
    Animate(blockedCondition);
}

void AngryRidodev::PlayDamageSound(bool projectile, bool knockOut) {
    Enemy::PlayDamageSound(projectile, knockOut);
    // Added on top of the base's sound, for the knock-out only; ordinary hits keep the base's
    // sound alone.
    if (knockOut)
        if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayModuleHit(EnemyModuleMaterial::GLASS, true);
}

void AngryRidodev::KnockOut() {
    Enemy::KnockOut();
    PitchIdleSongOnKnockout();
    // On an inactive object the routine is not started, so the head stays shown and there is
    // neither flush nor splash.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(KnockoutCoroutine());
}

// Follows the knock-out in two steps: the flush sounds at 70/60 s, and 5/60 s later, at 1.25 s,
// the head vanishes under the splash.
engine::Routine AngryRidodev::KnockoutCoroutine() {
    co_await engine::WaitSeconds{70.0f / 60.0f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(flushDownClip, 1.25f, uint8_t{2}, 2.0f);
    co_await engine::WaitSeconds{5.0f / 60.0f};
    ShowHead(false);
    if (waterFlashParticFX) waterFlashParticFX->Play();
}

void AngryRidodev::Stun() {
    Enemy::Stun();
    PitchIdleSongOnDamaged(false);
}

bool AngryRidodev::StartBlocking() {
    // Only the loss of both arms refuses the block here; with one arm or two, the base decides.
    if (integrityState == Integrity::NO_HANDS) return false;
    return Enemy::StartBlocking();
}

// ---------------------------------------------------------------- integrity

void AngryRidodev::OnLeftArmTossed() {
    // The two single-loss states trade places between this call and the one in OnRightArmTossed:
    // the arm just lost comes first, the other arm's loss second. Keep them mirrored when changing
    // either.
    MonsterKit::StepIntegrity(integrityState, Integrity::FULL, Integrity::LEFT_HAND_MISSING,
                              Integrity::RIGHT_HAND_MISSING, Integrity::NO_HANDS);
}

void AngryRidodev::OnRightArmTossed() {
    MonsterKit::StepIntegrity(integrityState, Integrity::FULL, Integrity::RIGHT_HAND_MISSING,
                              Integrity::LEFT_HAND_MISSING, Integrity::NO_HANDS);
}

}  // namespace game
