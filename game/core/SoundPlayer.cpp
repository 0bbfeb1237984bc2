/*
 * Plays one-shot effects on shared audio sources and cross-fades a small set of music tracks, both
 * steered by the saved sound and music settings. The named effect requests pick a clip, volume,
 * source and pitch, then pass through the PlaySoundFX overloads. Music runs as a state machine: a
 * request stores the selected track, PlayCurrMusic or StopMusic marks tracks as flowing on or off,
 * and one shared tween moves their volumes and settles the states when it completes. Awake has to
 * run before any music request, since it sizes the per-track states and builds the tweens.
 */
#include "game/core/SoundPlayer.h"

#include "engine/audio/AudioListener.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/battle/MainCamera.h"
#include "game/core/Tween.h"
#include "game/core/VibrationUnit.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsSettings.h"
#include "game/enemies/EnemyController.h"
#include "game/ui/MenuOptions.h"

namespace game {

using FlowState = FlowChecker::FlowState;

// Gives null when there is no world or no such component in it, so callers must be ready for that.
// A failed search isn't remembered: the next call searches again.
SoundPlayer* SoundPlayer::InstAccess::Get() {
    if (inst_) return inst_.Get();
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    inst_ = world->FindObjectOfType<SoundPlayer>();
    return inst_.Get();
}

void SoundPlayer::Awake() {
    // An instance that is already registered, by an earlier Awake or by a search through Get,
    // keeps its place.
    if (!inst_) inst_ = this;
    // All game audio plays at half level.
    engine::AudioListener::SetVolume(0.5f);

    // States and volumes run parallel to musicClips and share its indexes, so the three vectors
    // must keep the same length.
    musicClipsFCks.assign(musicClips.size(), FlowChecker{});
    musicClipsVolumes.assign(musicClips.size(), 1.0f);
    for (size_t k = 0; k < musicClips.size(); ++k) {
        engine::AudioSource* track = musicClips[k].Get();
        if (!track) continue;
        // The authored volume is kept as the level a fade-in ends at, because the fades overwrite
        // the source's own volume. An empty slot keeps 1.0.
        musicClipsVolumes[k] = track->volume;
        track->SetEnabled(false);
    }

    // The callbacks capture this, so the component has to stay at its address for as long as its
    // tweens can run.
    tween_musicTransition = TweenValue(musicTransitionTime, [this](float p) { OnMusicTransitionUpdate(p); });
    tween_musicTransition.unscaledDeltaTime = true;
    tween_musicTransition.onComplete = [this] { OnMusicTransitionComplete(); };

    // The one second is only a starting value: PlayGong sets the boss's own delay before each
    // start.
    tween_playBossMusicAfterDelay = TweenValue(1.0f, nullptr);
    tween_playBossMusicAfterDelay.onComplete = [this] { PlayMusic_boss(); };

    // The ends 0 and 1 are replaced by ElectrumUp and ElectrumDown before they start the fade.
    tweenElectrumVolume = TweenValue(0.0f, 1.0f, 0.2f, [this](float v) {
        if (electrumSource) electrumSource->volume = v;
    });
    tweenElectrumVolume.onComplete = [this] {
        // One tween serves both directions, so the flag tells them apart: after a fade-in the loop
        // must go on playing, and only a fade-out stops it and switches its object off.
        if (electrumEnabling || !electrumSource) return;
        electrumSource->Stop();
        electrumSource->GetGameObject().SetActive(false);
    };
    // Read here, before a fade can change the source's volume, as the level ElectrumUp climbs to.
    electrumVolumeMax = electrumSource ? electrumSource->volume : 1.0f;
}

void SoundPlayer::Start() {
    WriteSound(PrefsSettings::sound);
}

// Muting also silences one-shots already under way, while the setting check in PlayOn keeps new
// ones from starting. Empty slots are skipped.
void SoundPlayer::WriteSound(bool enabled) {
    for (const engine::Ref<engine::AudioSource>& s : audioSources)
        if (s) s->mute = !enabled;
    for (const engine::Ref<engine::AudioSource>& s : audioSourcesOther)
        if (s) s->mute = !enabled;
}

// ------------------------------------------------------------------------- general playing

engine::AudioSource* SoundPlayer::SourceAt(uint8_t sourceID) const {
    // An index past the end gives null, which PlayOn turns into silence.
    if (sourceID >= audioSources.size()) return nullptr;
    return audioSources[sourceID].Get();
}

void SoundPlayer::PlayOn(engine::AudioSource* source, const engine::AudioClipRef& audioClip, float vol,
                         float pitch) {
    // With the sound setting off the source's pitch stays as it was, unlike in the rate-limited
    // overload that takes a source.
    if (!PrefsSettings::sound || !source) return;
    source->pitch = pitch;
    source->PlayOneShot(audioClip, vol);
}

const engine::AudioClipRef& SoundPlayer::RandomClip(const std::vector<engine::AudioClipRef>& clips) const {
    // The result is a reference, so the empty case needs an object that outlives the call.
    static const engine::AudioClipRef none;
    if (clips.empty()) return none;
    // The index is valid only because Range leaves out its upper bound: three clips give 0, 1 or
    // 2.
    return clips[engine::Random::Range(0, static_cast<int>(clips.size()))];
}

void SoundPlayer::PlaySoundFX(const engine::AudioClipRef& audioClip, float vol, uint8_t sourceID,
                              float pitch) {
    PlayOn(SourceAt(sourceID), audioClip, vol, pitch);
}

void SoundPlayer::PlaySoundFX(const engine::AudioClipRef& audioClip, float vol,
                              engine::AudioSource* audioSource, float pitch) {
    PlayOn(audioSource ? audioSource : SourceAt(0), audioClip, vol, pitch);
}

bool SoundPlayer::PlaySoundFX(const engine::AudioClipRef& audioClip, float vol, float& lastTimePlayed,
                              float minDelay, engine::AudioSource* audioSource, float pitch) {
    const float now = engine::Time::RealtimeSinceStartup();
    // Real time keeps the limit independent of slow motion. With a delay of 0.077 and a last play
    // at 10.00, a request at 10.05 is refused and one at 10.08 passes.
    if (vol == 0.0f || now < lastTimePlayed + minDelay) return false;
    engine::AudioSource* source = audioSource ? audioSource : SourceAt(0);
    // The pitch is set and the time recorded also while the setting silences the sound.
    if (source) {
        source->pitch = pitch;
        if (PrefsSettings::sound) source->PlayOneShot(audioClip, vol);
    }
    lastTimePlayed = now;
    return true;
}

bool SoundPlayer::PlaySoundFX(const engine::AudioClipRef& audioClip, float vol, float& lastTimePlayed,
                              float minDelay, uint8_t sourceID, float pitch) {
    engine::AudioSource* source = SourceAt(sourceID);
    // Handled here because the overload below reads a null source as source 0, which would move
    // the sound there. The request still counts as played: the time is stored and true returned,
    // although nothing sounds.
    if (!source) {
        const float now = engine::Time::RealtimeSinceStartup();
        if (vol == 0.0f || now < lastTimePlayed + minDelay) return false;
        lastTimePlayed = now;
        return true;
    }
    return PlaySoundFX(audioClip, vol, lastTimePlayed, minDelay, source, pitch);
}

bool SoundPlayer::PlaySoundFX(const engine::AudioClipRef& audioClip, float vol, float& lastTimePlayed,
                              uint8_t sourceID, float pitch) {
    return PlaySoundFX(audioClip, vol, lastTimePlayed, minSoundDelay, sourceID, pitch);
}

// The distance isn't clamped, so past maxDist the curve is asked for a value beyond 1. With
// maxDist 5, a sound 2.5 away reads the curve at 0.5. maxDist must not be 0.
float SoundPlayer::VolumeDistModifier(engine::Vector3 pos, float maxDist) const {
    // Without a camera rig the sound counts as right at the listener.
    const float dist =
        MainCamera::inst ? engine::Vector3::Distance(MainCamera::inst->GetTransform().Position(), pos) : 0.0f;
    return volumeDistCurve.Evaluate(dist / maxDist);
}

// ------------------------------------------------------------------------- named requests

void SoundPlayer::PlayButtonClick() {
    PlaySoundFX(btnClick, 1.0f);
    // The vibration is requested whatever the sound setting says.
    VibrationUnit::Vibrate(11);
}
void SoundPlayer::PlayWzhooh(float vol) {
    // The index is typed because a plain 0 would fit both the index and the pointer overload and
    // make the call ambiguous.
    PlaySoundFX(wzhooh, vol, lastTimeWzhoohPlayed, 0.1f, uint8_t{0}, 1.0f);
}
void SoundPlayer::PlayWzhooh(float vol, float pitch) {
    // Not rate-limited, and on source 2, so that the changed pitch doesn't bend what is sounding
    // on source 0.
    PlaySoundFX(wzhooh, vol, uint8_t{2}, pitch);
}
void SoundPlayer::PlayCoinsSplashSound(float vol) {
    PlaySoundFX(coinsMany, vol);
}
void SoundPlayer::PlayRegisterCashSound() {
    PlaySoundFX(registerCash, 1.0f);
}
void SoundPlayer::PlayCoinCollectSound(float volume, engine::AudioSource* audioSource) {
    // Without a source of its own the sound goes to source 0.
    PlaySoundFX(RandomClip(coinCollectSounds), volume, audioSource);
}
void SoundPlayer::PlayCoriumSound() {
    PlaySoundFX(corium, 1.0f);
}
void SoundPlayer::PlayPaSound(float pitch, float vol) {
    PlaySoundFX(paSound, vol, uint8_t{3}, pitch);
}
void SoundPlayer::PlayBang() {
    PlaySoundFX(bang, 1.5f, uint8_t{1});
}
void SoundPlayer::PlayProjctile() {
    PlaySoundFX(projectile, 1.0f);
}
void SoundPlayer::PlayBlocked(bool perfect) {
    PlaySoundFX(perfect ? blockedPerfect : blocked, 1.0f, uint8_t{2}, perfect ? 1.3f : 1.0f);
}
void SoundPlayer::PlayEnergyShieldBlocked(bool perfect) {
    PlaySoundFX(energyShieldBlocked, 1.0f, uint8_t{1}, perfect ? 1.2f : 1.0f);
}
void SoundPlayer::PlayEnergyShieldBroken(bool enemy) {
    PlaySoundFX(energyShieldBroken, enemy ? 0.9f : 1.0f);
}
void SoundPlayer::PlayEnemyBlocked() {
    PlaySoundFX(blocked, 0.9f, uint8_t{2}, 0.9f);
}
void SoundPlayer::PlayBirds() {
    PlaySoundFX(birds, 0.75f);
}
void SoundPlayer::PlayCannonShot() {
    PlaySoundFX(cannonShot, 0.7f);
}
void SoundPlayer::PlayEnemyLanding() {
    PlaySoundFX(enemyLanding, 0.8f);
}
void SoundPlayer::PlayEnemyLanding(float vol, float pitch) {
    PlaySoundFX(enemyLanding, vol, uint8_t{2}, pitch);
}
void SoundPlayer::PlayHudLoad() {
    PlaySoundFX(hudLoad, 0.5f);
}
void SoundPlayer::PlayGong() {
    PlaySoundFX(gong, 0.4f);
    // No track selected means the fight silenced music for its boss: the boss track follows
    // the gong after the boss's own delay, in game time.
    if (currMusicClipID >= 0) return;
    // The delay must be set before the start. Without an enemy controller it is 0. When it ends,
    // PlayMusic_boss selects the boss track, so a later gong returns early above.
    tween_playBossMusicAfterDelay.SetTime(
        EnemyController::inst ? EnemyController::inst->getCurrEnemyMusicDelay() : 0.0f);
    tween_playBossMusicAfterDelay.Start();
}
void SoundPlayer::PlayModuleHit(EnemyModuleMaterial moduleMaterial, bool destroyed) {
    switch (moduleMaterial) {
        case EnemyModuleMaterial::METAL:
            // One clip serves both cases: a hit is quieter and pitched up to 1.7, a destruction
            // plays at full volume and normal pitch.
            PlaySoundFX(moduleHit, destroyed ? 1.0f : 0.5f, uint8_t{2}, destroyed ? 1.0f : 1.7f);
            break;
        case EnemyModuleMaterial::BONE:
            PlayBonesBreak(destroyed);
            break;
        case EnemyModuleMaterial::STONE:
            PlaySoundFX(destroyed ? stoneBreak : stoneHit, destroyed ? 2.0f : 1.0f);
            break;
        case EnemyModuleMaterial::PLASTIC:
            PlaySoundFX(destroyed ? plasticBreak : plasticHit, destroyed ? 2.0f : 1.0f);
            break;
        case EnemyModuleMaterial::GLASS:
            // A destroyed pane uses the first clip at double the volume of a hit, which picks a
            // random one.
            if (destroyed)
                PlayGlassBreak(0, 1.6f);
            else
                PlayGlassBreak(-1, 0.8f);
            break;
        default:
            break;
    }
}
// The same clip either way; a break differs only by its raised pitch, for which it moves to source
// 2.
void SoundPlayer::PlayBonesBreak(bool broken) {
    PlaySoundFX(boneBreakSound, 1.5f, broken ? uint8_t{2} : uint8_t{0}, broken ? 1.1f : 1.0f);
}
void SoundPlayer::PlayGlassBreak(int id, float vol) {
    if (id < 0) {
        PlaySoundFX(RandomClip(glassBreakClips), vol);
        return;
    }
    // An id past the end is silent. Negative ids have returned by now, so the index below is in
    // range.
    if (id >= static_cast<int>(glassBreakClips.size())) return;
    PlaySoundFX(glassBreakClips[id], vol);
}
void SoundPlayer::PlayUpgrade() {
    PlaySoundFX(upgrade, 1.0f);
}
void SoundPlayer::PlayRepair() {
    PlaySoundFX(repair, 1.0f);
}
void SoundPlayer::PlayFists(bool player) {
    PlaySoundFX(fists, player ? 0.8f : 0.6f, player ? uint8_t{0} : uint8_t{2}, player ? 1.0f : 0.9f);
}
void SoundPlayer::PlayWindStroke() {
    PlaySoundFX(windStroke, 0.45f, uint8_t{2}, 0.95f);
}
void SoundPlayer::PlayWin() {
    PlaySoundFX(winSound, 0.65f);
}
void SoundPlayer::PlayDefeatSound() {
    PlaySoundFX(defeatSound, 1.0f);
}
void SoundPlayer::PlayRocketLaunch(bool player) {
    PlaySoundFX(rocketLaunch, player ? 1.0f : 0.8f);
}
void SoundPlayer::PlaySwing(float vol) {
    PlaySoundFX(swingSound, vol);
}
void SoundPlayer::PlaySwing(float vol, float pitch) {
    PlaySoundFX(swingSound, vol, uint8_t{2}, pitch);
}
void SoundPlayer::PlaySwingFingersTease() {
    PlaySoundFX(swingSound, 0.5f, uint8_t{2}, 0.95f);
}
void SoundPlayer::PlayEnemyBladeWave() {
    PlaySoundFX(bladeWaveSound, 3.3f, uint8_t{1}, 1.5f);
}
void SoundPlayer::PlayRevive() {
    PlaySoundFX(reviveSound, 0.6f);
}
void SoundPlayer::PlayMenuOpenClose(bool open) {
    PlaySoundFX(open ? menuOpenSound : menuCloseSound, 0.45f);
}
void SoundPlayer::PlayGunReloadSound(float volume) {
    PlaySoundFX(gunReloadSound, volume);
    VibrationUnit::Vibrate(15);
}
void SoundPlayer::PlayTeleport(float vol) {
    PlaySoundFX(teleportSound, vol);
}
void SoundPlayer::PlayEnemyRobotDmg(float vol, float pitch) {
    PlaySoundFX(enemyRobotDmg, vol, uint8_t{2}, pitch);
}
void SoundPlayer::PlayPistolShoot() {
    PlaySoundFX(pistolShoot, 1.0f);
}
void SoundPlayer::PlaySmallBotRobotShoot() {
    // Both are one-shots on source 0, so they sound together instead of one cutting off the other.
    PlaySoundFX(laserShoot, 1.0f);
    PlaySoundFX(projectileShoot, 1.0f);
}
void SoundPlayer::PlaySmallEnemyDmg(bool destroy) {
    // A destruction too close to the previous one still sounds, as a damage hit.
    if (destroy && Tween::AllowLimitedAction(lastTimeSmallEnemyDestroyed, Tween::minActionDelay)) {
        PlaySoundFX(smallEnemyDestroyClip, 2.3f, uint8_t{2}, 1.4f);
        return;
    }
    if (Tween::AllowLimitedAction(lastTimeSmallEnemyDamaged, Tween::minActionDelay))
        PlaySoundFX(RandomClip(smallEnemyDmgClips), 2.5f);
}
void SoundPlayer::PlayBoxLanding() {
    PlaySoundFX(enemyLanding, 0.7f, uint8_t{2}, 1.25f);
}
void SoundPlayer::PlayJoyfulNuke() {
    PlaySoundFX(joyfulNuke, 0.8f);
}
void SoundPlayer::PlaySmallEnemyFireIndication() {
    PlaySoundFX(smallEnemyFireIndication, 1.0f);
}
void SoundPlayer::PlaySpecialLvlSpawn() {
    PlaySoundFX(specialLvlSpawn, 1.0f);
}
void SoundPlayer::PlayLootSound(float pitch) {
    PlaySoundFX(showLootClip, 1.0f, uint8_t{2}, pitch);
}
void SoundPlayer::PlayIncomeReceive1() {
    PlaySoundFX(incomeReceive1, 1.0f);
}
void SoundPlayer::PlaySkipIt() {
    PlaySoundFX(skipIt, 1.0f);
}

// ------------------------------------------------------------------------- loops

void SoundPlayer::TickTackPlay() {
    if (PrefsSettings::sound && tickTackSource) tickTackSource->Play();
}
void SoundPlayer::TickTackPause() {
    if (PrefsSettings::sound && tickTackSource) tickTackSource->Pause();
}
void SoundPlayer::TickTackStop() {
    // Stopping ignores the sound setting, so a loop started earlier still ends after sound is
    // switched off.
    if (tickTackSource) tickTackSource->Stop();
}

void SoundPlayer::ElectrumUp() {
    if (!electrumSource) return;
    // Needed on every start, because a finished fade-out leaves the object inactive.
    electrumSource->GetGameObject().SetActive(true);
    electrumSource->Play();
    // Set before the fade starts, so that its completion doesn't stop the loop.
    electrumEnabling = true;
    tweenElectrumVolume.SetFrom(0.0f);
    tweenElectrumVolume.SetTo(electrumVolumeMax);
    tweenElectrumVolume.Start();
}

void SoundPlayer::ElectrumDown() {
    electrumEnabling = false;
    if (!electrumSource) return;
    // Starts from the present volume, so that a fade-in cut short at 0.3 goes down from 0.3
    // without a jump.
    tweenElectrumVolume.SetFrom(electrumSource->volume);
    tweenElectrumVolume.SetTo(0.0f);
    tweenElectrumVolume.Start();
}

// ------------------------------------------------------------------------- music

void SoundPlayer::PlayMusic_menu() {
    // The selection is stored even when the music setting is off, so a later PlayCurrMusic knows
    // which track is wanted.
    currMusicClipID = MUSIC_MENU;
    PlayCurrMusic();
}
void SoundPlayer::PlayMusic_battle() {
    currMusicClipID = MUSIC_BATTLE;
    PlayCurrMusic();
}
void SoundPlayer::PlayMusic_boss() {
    currMusicClipID = MUSIC_BOSS;
    PlayCurrMusic();
}
void SoundPlayer::PlayMusic_pvp() {
    currMusicClipID = MUSIC_PVP;
    PlayCurrMusic();
}

// True for a track that is fully on or on its way there, so these are the tracks that still need a
// fade-out. One already flowing off gives false.
bool SoundPlayer::IsFading(int track) const {
    const FlowState s = musicClipsFCks[track].currState;
    return s == FlowState::ON || s == FlowState::FLOW_TO_ON;
}

// Starts a cross-fade to the selected track. With battle on and boss selected, battle is marked as
// flowing off and boss as flowing on, and the transition tween moves both. Nothing sounds while
// the setting is off or undecided, or when no track is selected.
void SoundPlayer::PlayCurrMusic() {
    if (!PrefsSettings::music) return;
    if (currMusicClipID < 0 || PrefsSettings::musicNotDefined) return;
    const int count = static_cast<int>(musicClipsFCks.size());
    if (currMusicClipID >= count) {
        engine::Log::Warning("SoundPlayer: no music track for the selected id");
        return;
    }
    FlowChecker& selected = musicClipsFCks[currMusicClipID];
    // A selected track that is already on or coming on is left running instead of starting over
    // from its beginning.
    if (selected.currState == FlowState::OFF || selected.currState == FlowState::FLOW_TO_OFF) {
        if (engine::AudioSource* track = musicClips[currMusicClipID].Get()) {
            track->SetEnabled(true);
            track->Stop();
            track->Play();
        }
        selected.currState = FlowState::FLOW_TO_ON;
    }
    for (int k = 0; k < count; ++k)
        if (k != currMusicClipID && IsFading(k)) musicClipsFCks[k].currState = FlowState::FLOW_TO_OFF;
    tween_musicTransition.Start();
    // The music has now been chosen, so a boss start still waiting after a gong is dropped. When
    // that delay itself led here, it has already done its work.
    tween_playBossMusicAfterDelay.Break();
}

void SoundPlayer::StopMusic() {
    // Cleared even when the music setting is off, because PlayGong reads a negative id as leave to
    // start the boss track.
    currMusicClipID = -1;
    if (!PrefsSettings::music) return;
    bool anyFading = false;
    for (size_t k = 0; k < musicClipsFCks.size(); ++k) {
        if (!IsFading(static_cast<int>(k))) continue;
        musicClipsFCks[k].currState = FlowState::FLOW_TO_OFF;
        anyFading = true;
    }
    // When the tracks are all off or already flowing off, the tween isn't restarted, so a fade-out
    // under way runs on undisturbed.
    if (anyFading) tween_musicTransition.Start();
    tween_playBossMusicAfterDelay.Break();
}

// The volume stays where the fade left it; the updates of the next fade-in set it anew.
void SoundPlayer::StopTrackAtOnce(int track) {
    musicClipsFCks[track].currState = FlowState::OFF;
    if (engine::AudioSource* source = musicClips[track].Get()) {
        source->Stop();
        source->SetEnabled(false);
    }
}

void SoundPlayer::OnClick_DisableMusic() {
    // Ended first, so that the fade doesn't go on changing tracks that are being stopped below.
    tween_musicTransition.Break();
    for (size_t k = 0; k < musicClipsFCks.size(); ++k) {
        if (musicClipsFCks[k].currState == FlowState::OFF) continue;
        StopTrackAtOnce(static_cast<int>(k));
        // Left marked as fading out: a later cross-fade completes it to OFF.
        musicClipsFCks[k].currState = FlowState::FLOW_TO_OFF;
    }
    tween_playBossMusicAfterDelay.Break();
}

// Progress p scales the authored volume, and tracks that are on or off are left alone. At p 0.25,
// two tracks authored at 0.8 stand at 0.2 coming in and 0.6 going out.
void SoundPlayer::OnMusicTransitionUpdate(float p) {
    for (size_t k = 0; k < musicClipsFCks.size(); ++k) {
        engine::AudioSource* track = musicClips[k].Get();
        if (!track) continue;
        const FlowState s = musicClipsFCks[k].currState;
        if (s == FlowState::FLOW_TO_OFF)
            track->volume = (1.0f - p) * musicClipsVolumes[k];
        else if (s == FlowState::FLOW_TO_ON)
            track->volume = p * musicClipsVolumes[k];
    }
}

// Settles the flowing states. Only here does a faded-out track stop and get disabled; until then
// it plays on at falling volume.
void SoundPlayer::OnMusicTransitionComplete() {
    for (size_t k = 0; k < musicClipsFCks.size(); ++k) {
        const FlowState s = musicClipsFCks[k].currState;
        if (s == FlowState::FLOW_TO_OFF)
            StopTrackAtOnce(static_cast<int>(k));
        else if (s == FlowState::FLOW_TO_ON)
            musicClipsFCks[k].currState = FlowState::ON;
    }
}

void SoundPlayer::CheckMusic() {
    if (!PrefsSettings::musicNotDefined) return;
    // Off in memory only: the decision below saves it, or leaves the next launch to decide.
    PrefsSettings::music = false;
    tween_musicCheckDelay = std::make_unique<TweenValue>(5.0f, nullptr);
    // The delay is the fallback for remote values that don't arrive; it ends in the same method as
    // their arrival.
    tween_musicCheckDelay->onComplete = [this] { OnFirebaseFetchComplete(); };
    tween_musicCheckDelay->Start();
}

void SoundPlayer::OnFirebaseFetchComplete() {
    // The remote values and the five-second delay can both lead here. The first to arrive clears
    // the flag, so the second changes nothing.
    if (!PrefsSettings::musicNotDefined) {
        engine::Log::Info("_SOUND already defined by user");
        return;
    }
    engine::Log::Info("_SOUND defined_ OK");
    // Must be cleared before PlayCurrMusic below, which returns at once while the setting is
    // undecided.
    PrefsSettings::musicNotDefined = false;
    // Only broken, not released: this method may be running inside that tween's own completion
    // callback, and resetting the pointer would destroy the tween under it.
    if (tween_musicCheckDelay) tween_musicCheckDelay->Break();
    if (!MyFirebaseRemoteConfig::music_enabled_by_default) return;
    MenuOptions* options = MenuOptions::inst.Get();
    // When the options menu has its music button, switching on is left to that button; otherwise
    // the setting is written here and the track selected in the meantime is started.
    if (options && options->btn_music) {
        options->btn_music->EnableMusic();
        return;
    }
    PrefsSettings::WriteMusic(true);
    PlayCurrMusic();
}

}  // namespace game
