#pragma once
// The game's sound service: one scene component, reached through inst, that owns every authored
// effect clip, a handful of long-lived effect sources, the revive countdown's ticking loop, the
// energy shield's humming loop and the four music tracks. Effects honour the sound setting;
// music honours the music setting and cross-fades over unscaled time, so it keeps moving in slow
// motion and at time scale 0. Nothing is created per request: one-shots are mixed on the
// authored sources.
//
// A pitch belongs to its source, so a request that sets one also bends the one-shots still
// sounding there. Callers keep source indexes inside audioSources and clip ids inside
// glassBreakClips.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"
#include "game/enemies/EnemyModuleMaterial.h"

namespace game {

class SoundPlayer : public engine::Behaviour {
public:
    // Reads like the registered instance; when none is registered it searches the current
    // world for one and registers it.
    struct InstAccess {
        operator SoundPlayer*() const { return Get(); }
        SoundPlayer* operator->() const { return Get(); }
        static SoundPlayer* Get();
    };

    void Awake() override;
    void Start() override;

    // Mutes (when not enabled) or unmutes audioSources and audioSourcesOther; music follows its
    // own setting.
    void WriteSound(bool enabled);

    // --- general playing ------------------------------------------------------------------
    void PlaySoundFX(const engine::AudioClipRef& audioClip, float vol, uint8_t sourceID = 0,
                     float pitch = 1.0f);
    // None plays on source 0.
    void PlaySoundFX(const engine::AudioClipRef& audioClip, float vol, engine::AudioSource* audioSource,
                     float pitch = 1.0f);
    // Rate-limited: false (and nothing changed) for a silent volume or within minSoundDelay of
    // lastTimePlayed; otherwise the pitch is set, the clip plays when the setting allows, and the
    // real time is stored even when it does not.
    bool PlaySoundFX(const engine::AudioClipRef& audioClip, float vol, float& lastTimePlayed,
                     float minSoundDelay, uint8_t sourceID = 0, float pitch = 1.0f);
    bool PlaySoundFX(const engine::AudioClipRef& audioClip, float vol, float& lastTimePlayed,
                     float minSoundDelay, engine::AudioSource* audioSource, float pitch = 1.0f);
    // Uses the field minSoundDelay.
    bool PlaySoundFX(const engine::AudioClipRef& audioClip, float vol, float& lastTimePlayed,
                     uint8_t sourceID = 0, float pitch = 1.0f);
    // The authored distance curve at (distance from the main camera) / maxDist.
    float VolumeDistModifier(engine::Vector3 pos, float maxDist = 5.0f) const;

    // --- named requests -------------------------------------------------------------------
    void PlayButtonClick();
    void PlayWzhooh(float vol = 1.0f);
    void PlayWzhooh(float vol, float pitch);
    void PlayCoinsSplashSound(float vol = 1.0f);
    void PlayRegisterCashSound();
    void PlayCoinCollectSound(float volume = 0.8f, engine::AudioSource* audioSource = nullptr);
    void PlayCoriumSound();
    void PlayPaSound(float pitch = 1.0f, float vol = 1.0f);
    void PlayBang();
    void PlayProjctile();
    void PlayBlocked(bool perfect);
    void PlayEnergyShieldBlocked(bool perfect);
    void PlayEnergyShieldBroken(bool enemy = false);
    void PlayEnemyBlocked();
    void PlayBirds();
    void PlayCannonShot();
    void PlayEnemyLanding();
    void PlayEnemyLanding(float vol, float pitch);
    void PlayHudLoad();
    // Also starts the boss track after the boss's delay when no track is selected.
    void PlayGong();
    void PlayModuleHit(EnemyModuleMaterial moduleMaterial = EnemyModuleMaterial::METAL,
                       bool destroyed = false);
    void PlayBonesBreak(bool broken);
    // A random clip when id < 0.
    void PlayGlassBreak(int id = -1, float vol = 1.0f);
    void PlayUpgrade();
    void PlayRepair();
    void PlayFists(bool player = true);
    void PlayWindStroke();
    void PlayWin();
    void PlayDefeatSound();
    void PlayRocketLaunch(bool player = true);
    void PlaySwing(float vol = 1.0f);
    void PlaySwing(float vol, float pitch);
    void PlaySwingFingersTease();
    void PlayEnemyBladeWave();
    void PlayRevive();
    void PlayMenuOpenClose(bool open);
    void PlayGunReloadSound(float volume = 1.0f);
    void PlayTeleport(float vol = 1.0f);
    void PlayEnemyRobotDmg(float vol, float pitch);
    void PlayPistolShoot();
    void PlaySmallBotRobotShoot();
    // Destruction and damage sounds of a herd, each on its own 0.077 s clock.
    void PlaySmallEnemyDmg(bool destroy = false);
    void PlayBoxLanding();
    void PlayJoyfulNuke();
    void PlaySmallEnemyFireIndication();
    void PlaySpecialLvlSpawn();
    void PlayLootSound(float pitch = 1.0f);
    void PlayIncomeReceive1();
    void PlaySkipIt();

    // --- loops ----------------------------------------------------------------------------
    void TickTackPlay();
    void TickTackPause();
    void TickTackStop();
    // The humming loop ignores the sound setting; it fades in 0.2 s of game time.
    void ElectrumUp();
    void ElectrumDown();

    // --- music ----------------------------------------------------------------------------
    void PlayMusic_menu();
    void PlayMusic_battle();
    void PlayMusic_boss();
    void PlayMusic_pvp();
    void PlayCurrMusic();
    void StopMusic();
    // Music switched off by the player: every track stops at once; the selection stays.
    void OnClick_DisableMusic();
    // Once, from the start state: an undecided music setting waits for the remote values.
    void CheckMusic();
    // Settles an undecided music setting, at the remote values or 5 s after CheckMusic.
    void OnFirebaseFetchComplete();

    static inline engine::Ref<SoundPlayer> inst_;
    static inline InstAccess inst;

    // Indexes of musicClips.
    static constexpr int MUSIC_MENU = 0;
    static constexpr int MUSIC_BATTLE = 1;
    static constexpr int MUSIC_BOSS = 2;
    static constexpr int MUSIC_PVP = 3;

    std::vector<engine::Ref<engine::AudioSource>> musicClips;
    float musicTransitionTime = 0.5f;
    std::vector<float> musicClipsVolumes;
    std::vector<FlowChecker> musicClipsFCks;
    TweenValue tween_musicTransition;
    TweenValue tween_playBossMusicAfterDelay;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    engine::Ref<engine::AudioSource> tickTackSource;
    engine::Ref<engine::AudioSource> electrumSource;
    TweenValue tweenElectrumVolume;
    float electrumVolumeMax = 1.0f;
    bool electrumEnabling = false;
    std::vector<engine::Ref<engine::AudioSource>> audioSourcesOther;
    float minSoundDelay = 0.077f;

    engine::AudioClipRef btnClick;
    engine::AudioClipRef wzhooh;
    engine::AudioClipRef coinsMany;
    std::vector<engine::AudioClipRef> coinCollectSounds;
    engine::AudioClipRef registerCash;
    engine::AudioClipRef corium;
    engine::AudioClipRef paSound;
    engine::AudioClipRef bang;
    engine::AudioClipRef projectile;
    engine::AudioClipRef blocked;
    engine::AudioClipRef blockedPerfect;
    engine::AudioClipRef energyShieldBlocked;
    engine::AudioClipRef energyShieldBroken;
    engine::AudioClipRef birds;
    engine::AudioClipRef cannonShot;
    engine::AudioClipRef enemyLanding;
    engine::AudioClipRef hudLoad;
    engine::AudioClipRef gong;
    engine::AudioClipRef moduleDamaged;  // authored, played by no request
    engine::AudioClipRef moduleHit;
    engine::AudioClipRef boneBreakSound;
    engine::AudioClipRef stoneHit;
    engine::AudioClipRef stoneBreak;
    engine::AudioClipRef plasticHit;
    engine::AudioClipRef plasticBreak;
    engine::AudioClipRef upgrade;
    engine::AudioClipRef repair;
    engine::AudioClipRef fists;
    engine::AudioClipRef windStroke;
    engine::AudioClipRef winSound;
    engine::AudioClipRef defeatSound;
    engine::AudioClipRef rocketLaunch;
    engine::AudioClipRef swingSound;
    engine::AudioClipRef bladeWaveSound;
    engine::AudioClipRef reviveSound;
    engine::AudioClipRef menuOpenSound;
    engine::AudioClipRef menuCloseSound;
    engine::AudioClipRef gunReloadSound;
    engine::AudioClipRef teleportSound;
    engine::AudioClipRef enemyRobotDmg;
    engine::AudioClipRef pistolShoot;
    engine::AudioClipRef laserShoot;
    engine::AudioClipRef projectileShoot;
    engine::AudioClipRef smallEnemyDestroyClip;
    std::vector<engine::AudioClipRef> smallEnemyDmgClips;
    std::vector<engine::AudioClipRef> glassBreakClips;
    engine::AudioClipRef joyfulNuke;
    engine::AudioClipRef smallEnemyFireIndication;
    engine::AudioClipRef specialLvlSpawn;
    engine::AudioClipRef showLootClip;
    engine::AudioClipRef incomeReceive1;
    engine::AudioClipRef skipIt;

    engine::AnimationCurve volumeDistCurve;
    float lastTimeWzhoohPlayed = 0.0f;
    float lastTimeSmallEnemyDestroyed = 0.0f;
    float lastTimeSmallEnemyDamaged = 0.0f;
    std::unique_ptr<TweenValue> tween_musicCheckDelay;  // none until an undecided setting needs it
    int currMusicClipID = -1;

private:
    engine::AudioSource* SourceAt(uint8_t sourceID) const;
    void PlayOn(engine::AudioSource* source, const engine::AudioClipRef& audioClip, float vol, float pitch);
    const engine::AudioClipRef& RandomClip(const std::vector<engine::AudioClipRef>& clips) const;
    bool IsFading(int track) const;
    void OnMusicTransitionUpdate(float p);
    void OnMusicTransitionComplete();
    void StopTrackAtOnce(int track);
};

}  // namespace game
