#pragma once
// The special monster kept apart from the regular roster: the director holds it on its own, the
// planet map brings it now and then on the first planet, and the city arena dresses up for it.
// One body part, a bite and a punch from either side, the weapon when the fight allows it, a
// block that always holds; and its theme song: an arrival song that hands over to a looping
// idle song, whose pitch and volume answer its attacks, the hits it takes, its stun and its
// knock-out, which ends with a flush and the head gone in a splash.
//
// The songs are two audio sources, each on an object of its own that plays while active;
// their pitch and volume run on three tweens, so a new reaction restarts them from its curve.
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"
#include "game/core/Easing.h"
#include "game/enemies/Enemy.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class AngryRidodev : public Enemy {
public:
    // Kept with the first-level robot's arm states; no part reports to it, so it stays FULL.
    enum class Robot1IntegrityState { FULL = 0, RIGHT_HAND_MISSING = 1, LEFT_HAND_MISSING = 2, NO_HANDS = 3 };

    float getHealthTotal() const override;
    float GetBlockedDamageMultiplier(bool projectile) override;
    void Init() override;
    void Prepare(bool altered, int level, MissionHardType missionHardType, uint8_t isWeaken,
                 bool isCoreBoosted) override;
    void Disable() override;
    void Arrive() override;
    void KnockOut() override;
    void Stun() override;
    void Attack() override;
    void Strike(DamageType damageType) override;
    void StrikeItself() override;
    bool StartBlocking() override;
    const SceneFields<Enemy>* Fields() const override;
    void AnimateBlocked() override;
    void AnimatePunched() override;
    void PlayDamageSound(bool projectile, bool knockOut) override;

    // The attack comes from the right.
    void AnimateRight(bool right);
    bool allowWeapon() const { return useWeapon(); }
    void OnLeftArmTossed();
    void OnRightArmTossed();

    engine::Routine PlayArriveSongCrt();
    void CheckDropArriveSongVolume();
    void DisableArriveSong();
    void PitchIdleSongOnAttack(DamageType dmgType);
    // onDamaged: a hit (true) or a stun (false).
    void PitchIdleSongOnDamaged(bool onDamaged);
    void PitchIdleSongOnKnockout();
    void DisableIdleSong();
    engine::Routine AttackSoundCoroutine(DamageType damageType);
    engine::Routine KnockoutCoroutine();

    static constexpr int ANIMATOR_PARAMETERS = 9;
    // The names under which the scene authors its song objects, children of the monster.
    static constexpr const char* ARRIVE_SONG = "ArriveSong";
    static constexpr const char* IDLE_SONG = "IdleSong";

    int blockCondition = 0;
    int blockedCondition = 0;
    int attackHardCondition = 0;
    int attackCondition = 0;
    int rightCondition = 0;  // a bool parameter
    int damagedCondition = 0;
    int stunnedCondition = 0;
    int knockoutCondition = 0;
    int idleCondition = 0;
    float punchSimpleAttackTime = 80.0f / 60.0f;
    float punchHardAttackTime = 100.0f / 60.0f;
    // The weapon shot has no clip of its own: it swings as a punch and fires after this wind-up.
    float fireAttackTime = 100.0f / 60.0f;
    Robot1IntegrityState integrityState = Robot1IntegrityState::FULL;
    // Empty: the base's blink over the monster's own material stays.
    std::vector<engine::Material*> materialsToBliink;
    std::vector<engine::Color> colorsToBlink;
    engine::AudioClipRef biteClip;
    engine::AudioClipRef flushDownClip;
    engine::Ref<engine::AudioSource> arriveSong;
    engine::Ref<engine::AudioSource> idleSong;
    engine::AnimationCurve curveIdleSongPitchOnHit, curveIdleSongPitchOnStun, curveIdleSongVolOnBite,
        curveIdleSongPitchOnAttack, curveIdleSongPitchOnKnockout;
    std::unique_ptr<Easing::Curve> easingIdleSongPitchOnHit, easingIdleSongPitchOnStun, easingIdleSongVolOnBite,
        easingIdleSongPitchOnAttack, easingIdleSongPitchOnKnockout;
    TweenValue tweenArriveSongVol;
    TweenValue tweenIdleSongPitch;
    TweenValue tweenIdleSongVol;
    float arriveSongVolumeStd = 1.0f;
    float idleSongVolumeStd = 0.6f;
    float idleSongPitchStd = 0.8f;
    engine::Ref<engine::ParticleSystem> waterFlashParticFX;
    // Empty at Init: the body part's object stands for the head.
    std::vector<engine::Ref<engine::GameObject>> headObjects;

private:
    static bool SongActive(const engine::Ref<engine::AudioSource>& song);
    static void ActivateSong(const engine::Ref<engine::AudioSource>& song);
    void RunIdleSongPitch(float time, const Easing* easing, bool endsSong);
    void ShowHead(bool shown);
};

}  // namespace game
