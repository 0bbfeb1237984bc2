/*
 * Checks which clip, volume, source and pitch a sound request gives, how requests are limited in
 * time, how the two loops run, and how music fades and is switched on at a first launch. Effects
 * are read from AudioJournal, music from the state and volume of the four tracks: 0 menu, 1
 * battle, 2 boss, 3 pvp. A track goes from OFF through FLOW_TO_ON to ON and back through
 * FLOW_TO_OFF. The settings are static in PlayerPrefsController, so a test sets them before the
 * call that reads them, and time passes only through scene steps.
 */
#include "game/core/SoundPlayer.h"

#include <gtest/gtest.h>

#include <string>

#include "content/core/SoundContent.h"
#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioListener.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/core/MusicController.h"
#include "game/core/TweenController.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/ui/MenuOptions.h"
#include "support/TestEnemy.h"
#include "support/TestScene.h"

using engine::AudioJournal;
using FlowState = game::FlowChecker::FlowState;
using game::PlayerPrefsController;
using game::SoundPlayer;

namespace {

// The authored sound player over a tween host, with sound and music on and decided.
class SoundPlayerFixture : public ::testing::Test {
protected:
    SoundPlayerFixture() {
        engine::GameObject& host = scene.Object("GameManager");
        host.AddComponent<game::TweenController>().Init();
        // Only the start-up and the routine host: disabled, its first frame never enters INIT
        // (which would vibrate and start the menu music).
        host.AddComponent<game::GameManager>().SetEnabled(false);
        // After the start-up, which reads the settings from the store.
        PlayerPrefsController::sound = true;
        PlayerPrefsController::music = true;
        PlayerPrefsController::musicNotDefined = false;
        // Built after the settings are in place, because the player applies the sound setting on
        // its first frame, the step below.
        player = content::BuildSoundPlayer(scene.world).GetComponent<SoundPlayer>();
        scene.Step();
        // Leaves the start-up's sounds out, so the tests count from an empty journal.
        AudioJournal::Clear();
    }

    engine::AudioSource& Track(int id) { return *player->musicClips[id]; }
    FlowState State(int id) const { return player->musicClipsFCks[id].currState; }
    // The volume a track was authored with, kept apart because the fades change the source's own
    // volume.
    float Full(int id) const { return player->musicClipsVolumes[id]; }
    int Plays(const char* clip) const { return AudioJournal::CountPlays(clip); }

    TestScene scene;
    SoundPlayer* player = nullptr;
};

// Gives an empty event when nothing has played, so a missing sound fails a comparison instead of
// ending the run on a null pointer. Where silence itself is the question, the tests ask the
// journal directly.
const engine::AudioEvent& LastPlay() {
    static const engine::AudioEvent none;
    const engine::AudioEvent* e = AudioJournal::LastPlay();
    return e ? *e : none;
}

}  // namespace

TEST_F(SoundPlayerFixture, CreationHalvesTheListenerAndParksEveryTrack) {
    EXPECT_EQ(SoundPlayer::inst_, player);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.5f);
    // Asserted before the loop, since the helpers index the track lists without a check.
    ASSERT_EQ(player->musicClips.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(State(k), FlowState::OFF);
        EXPECT_FALSE(Track(k).Enabled());
        // A parked track is disabled but keeps its volume, which is what the fades later aim for.
        EXPECT_FLOAT_EQ(Full(k), Track(k).volume);
    }
    EXPECT_FLOAT_EQ(player->electrumVolumeMax, player->electrumSource->volume);
}

TEST_F(SoundPlayerFixture, InstFindsAnUnregisteredPlayerInTheWorld) {
    // Drops the registration, so the next read of inst has to search the world and store what it
    // finds.
    SoundPlayer::inst_ = nullptr;
    EXPECT_EQ(SoundPlayer::inst.Get(), player);
    EXPECT_EQ(SoundPlayer::inst_, player);
}

TEST_F(SoundPlayerFixture, TheSoundSettingMutesEffectsAndLoopsButNotMusic) {
    // Goes through WriteSound, which passes the change on to the player; assigning the field alone
    // would leave the sources to themselves until the setting is next applied.
    PlayerPrefsController::WriteSound(false);
    for (const auto& s : player->audioSources)
        EXPECT_TRUE(s->mute);
    EXPECT_TRUE(player->tickTackSource->mute);
    EXPECT_TRUE(player->electrumSource->mute);
    EXPECT_FALSE(Track(0).mute);
    PlayerPrefsController::WriteSound(true);
    for (const auto& s : player->audioSources)
        EXPECT_FALSE(s->mute);
}

TEST(SoundPlayer, FirstFrameAppliesTheSavedSoundSetting) {
    TestScene scene;
    PlayerPrefsController::sound = false;
    SoundPlayer& player = *content::BuildSoundPlayer(scene.world).GetComponent<SoundPlayer>();
    EXPECT_FALSE(player.audioSources[0]->mute);  // not before its first frame
    scene.Step();
    EXPECT_TRUE(player.audioSources[0]->mute);
}

// The time of a request is noted even when the sound is off, so the limits are the same whether or
// not the player hears anything.
TEST_F(SoundPlayerFixture, WithTheSoundOffNothingPlaysButTheLimitsStillCount) {
    PlayerPrefsController::sound = false;
    // Moves the clock past the limits, which would otherwise reject a first request measured from
    // a last time of 0.
    scene.StepFrames(10);
    player->PlayButtonClick();
    player->PlayBang();
    player->PlayWzhooh(1.0f);
    player->PlaySmallEnemyDmg(true);
    player->TickTackPlay();
    EXPECT_EQ(AudioJournal::LastPlay(), nullptr);
    const float now = engine::Time::RealtimeSinceStartup();
    EXPECT_FLOAT_EQ(player->lastTimeWzhoohPlayed, now);
    EXPECT_FLOAT_EQ(player->lastTimeSmallEnemyDestroyed, now);

    // The rate-limited general form sets the pitch and reports a play it did not make.
    float last = 0.0f;
    EXPECT_TRUE(player->PlaySoundFX(player->bang, 1.0f, last, 0.1f, uint8_t{1}, 1.7f));
    EXPECT_FLOAT_EQ(player->audioSources[1]->pitch, 1.7f);
    EXPECT_FLOAT_EQ(last, now);
    EXPECT_EQ(AudioJournal::LastPlay(), nullptr);
}

TEST_F(SoundPlayerFixture, RateLimitedFormsSkipSilentAndEarlyRequests) {
    scene.StepFrames(10);
    float last = 0.0f;
    // A silent request is refused before it touches anything: neither the last time nor the pitch
    // of source 1 may change.
    EXPECT_FALSE(player->PlaySoundFX(player->bang, 0.0f, last, 0.5f, uint8_t{1}, 2.0f)) << "silent volume";
    EXPECT_FLOAT_EQ(last, 0.0f);
    EXPECT_FLOAT_EQ(player->audioSources[1]->pitch, 1.0f);
    // The uint8_t picks the form that takes a source by its index; the last request below passes
    // the source itself.
    EXPECT_TRUE(player->PlaySoundFX(player->bang, 1.0f, last, uint8_t{1}));
    scene.StepSeconds(0.05f);
    EXPECT_FALSE(player->PlaySoundFX(player->bang, 1.0f, last, uint8_t{1})) << "inside the field's 0.077 s";
    scene.StepSeconds(0.05f);
    // 0.1 s after the accepted play and 0.05 s after the refused one. It passes the 0.077 s limit
    // only because a refusal does not restart the clock.
    EXPECT_TRUE(player->PlaySoundFX(player->bang, 1.0f, last, 0.077f, player->audioSources[2].Get(), 1.0f));
    EXPECT_EQ(Plays("bang"), 2);
    EXPECT_EQ(LastPlay().source, player->audioSources[2].Get());
}

TEST_F(SoundPlayerFixture, WhooshIsLimitedToOnePerTenthOfASecondUnlessPitched) {
    scene.StepFrames(10);
    player->PlayWzhooh(1.0f);
    scene.StepSeconds(0.05f);
    player->PlayWzhooh(1.0f);
    EXPECT_EQ(Plays("wzhooh"), 1);
    // Giving a pitch, even 1.0, skips the limit, so both calls sound in the same frame.
    player->PlayWzhooh(1.0f, 1.0f);
    player->PlayWzhooh(1.0f, 1.2f);
    EXPECT_EQ(Plays("wzhooh"), 3);
    EXPECT_EQ(LastPlay().source, player->audioSources[2].Get());
    scene.StepSeconds(0.06f);
    // 0.11 s after the first whoosh but 0.06 s after the pitched ones: it plays only because those
    // left the clock alone.
    player->PlayWzhooh(1.0f);
    EXPECT_EQ(Plays("wzhooh"), 4);
}

// Destructions and plain hits are timed apart. A destruction that comes too soon falls back to a
// hit and uses up the hit's clock, while the time of the last destruction stays as it was.
TEST_F(SoundPlayerFixture, SmallEnemyHitsKeepTwoIndependentClocks) {
    scene.StepFrames(10);
    player->PlaySmallEnemyDmg(true);
    EXPECT_EQ(LastPlay().ClipName(), "small_enemy_destroy");
    EXPECT_FLOAT_EQ(LastPlay().volumeScale, 2.3f);
    EXPECT_FLOAT_EQ(LastPlay().pitch, 1.4f);
    const float destroyedAt = player->lastTimeSmallEnemyDestroyed;
    scene.Step();
    player->PlaySmallEnemyDmg(true);  // too soon for a second destruction: a damage hit instead
    // The clip's ending varies between requests, so only the 16 characters of the common beginning
    // are compared.
    EXPECT_EQ(LastPlay().ClipName().substr(0, 16), "small_enemy_dmg_");
    EXPECT_FLOAT_EQ(LastPlay().volumeScale, 2.5f);
    EXPECT_FLOAT_EQ(player->lastTimeSmallEnemyDestroyed, destroyedAt);
    player->PlaySmallEnemyDmg(false);  // both clocks closed
    EXPECT_EQ(static_cast<int>(AudioJournal::Events().size()), 2);
    // Long enough for another hit; since it is no destruction, it must leave the destruction clock
    // untouched again.
    scene.StepSeconds(0.08f);
    player->PlaySmallEnemyDmg(false);
    EXPECT_FLOAT_EQ(player->lastTimeSmallEnemyDestroyed, destroyedAt);
    EXPECT_EQ(static_cast<int>(AudioJournal::Events().size()), 3);
}

TEST_F(SoundPlayerFixture, ModuleHitsSoundByMaterial) {
    using M = game::EnemyModuleMaterial;
    struct Case {
        M material;
        bool destroyed;
        const char* clip;
        float volume;
        int source;
        float pitch;
    };
    // The same clip can serve both outcomes: metal rings at half volume and higher pitch when it
    // is only hit, and bone keeps clip and volume but changes source and pitch. A destroyed glass
    // part has a fixed clip, unlike a hit one, which is checked further down.
    const Case cases[] = {
        {M::METAL, true, "module_hit", 1.0f, 2, 1.0f},      {M::METAL, false, "module_hit", 0.5f, 2, 1.7f},
        {M::BONE, true, "bone_break", 1.5f, 2, 1.1f},       {M::BONE, false, "bone_break", 1.5f, 0, 1.0f},
        {M::STONE, true, "stone_break", 2.0f, 0, 1.0f},     {M::STONE, false, "stone_hit", 1.0f, 0, 1.0f},
        {M::PLASTIC, true, "plastic_break", 2.0f, 0, 1.0f}, {M::PLASTIC, false, "plastic_hit", 1.0f, 0, 1.0f},
        {M::GLASS, true, "glass_break_1", 1.6f, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip + std::string(c.destroyed ? " destroyed" : " hit"));
        // Emptied for each row, so a request that plays nothing cannot pass on the sound of the
        // row before.
        AudioJournal::Clear();
        player->PlayModuleHit(c.material, c.destroyed);
        ASSERT_NE(AudioJournal::LastPlay(), nullptr);
        EXPECT_EQ(LastPlay().ClipName(), c.clip);
        EXPECT_FLOAT_EQ(LastPlay().volumeScale, c.volume);
        EXPECT_EQ(LastPlay().source, player->audioSources[c.source].Get());
        EXPECT_FLOAT_EQ(LastPlay().pitch, c.pitch);
    }
    AudioJournal::Clear();
    // The clip of a glass hit varies, so twenty are played and compared by their beginning and by
    // 0.8, half the volume of a break.
    for (int k = 0; k < 20; ++k)
        player->PlayModuleHit(M::GLASS, false);
    for (const auto& e : AudioJournal::Events()) {
        EXPECT_EQ(e.ClipName().substr(0, 12), "glass_break_");
        EXPECT_FLOAT_EQ(e.volumeScale, 0.8f);
    }
    AudioJournal::Clear();
    // A material outside the known ones has to stay silent and not borrow another's sound.
    player->PlayModuleHit(static_cast<M>(9), true);
    EXPECT_EQ(AudioJournal::LastPlay(), nullptr);
}

TEST_F(SoundPlayerFixture, NamedRequestsFixClipVolumeSourceAndPitch) {
    struct Case {
        const char* what;
        void (*play)(SoundPlayer&);
        const char* clip;
        float volume;
        int source;
        float pitch;
    };
    // The lambdas capture nothing and so convert to the plain function pointers of the table. Rows
    // share one player: the perfect block leaves source 2 at pitch 1.3, and the plain block after
    // it must set 1.0 again.
    const Case cases[] = {
        {"perfect block", [](SoundPlayer& p) { p.PlayBlocked(true); }, "blocked_perfect", 1.0f, 2, 1.3f},
        {"block", [](SoundPlayer& p) { p.PlayBlocked(false); }, "blocked", 1.0f, 2, 1.0f},
        {"enemy shield broken", [](SoundPlayer& p) { p.PlayEnergyShieldBroken(true); },
         "energy_shield_broken", 0.9f, 0, 1.0f},
        {"enemy fists", [](SoundPlayer& p) { p.PlayFists(false); }, "fists", 0.6f, 2, 0.9f},
        {"landing item", [](SoundPlayer& p) { p.PlayPaSound(1.3f, 0.7f); }, "pa", 0.7f, 3, 1.3f},
        {"blade wave", [](SoundPlayer& p) { p.PlayEnemyBladeWave(); }, "blade_wave", 3.3f, 1, 1.5f},
        {"box landing", [](SoundPlayer& p) { p.PlayBoxLanding(); }, "enemy_landing", 0.7f, 2, 1.25f},
        {"menu close", [](SoundPlayer& p) { p.PlayMenuOpenClose(false); }, "menu_close", 0.45f, 0, 1.0f},
        {"small bot shot ends with", [](SoundPlayer& p) { p.PlaySmallBotRobotShoot(); }, "projectile_shoot",
         1.0f, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.play(*player);
        EXPECT_EQ(LastPlay().ClipName(), c.clip);
        EXPECT_FLOAT_EQ(LastPlay().volumeScale, c.volume);
        EXPECT_EQ(LastPlay().source, player->audioSources[c.source].Get());
        EXPECT_FLOAT_EQ(LastPlay().pitch, c.pitch);
    }
    // The small bot's shot is two sounds at once. The table sees the later one, so the laser is
    // counted here.
    EXPECT_EQ(Plays("laser_shoot"), 1);
}

TEST_F(SoundPlayerFixture, ClicksAndReloadsAlsoVibrate) {
    // Vibration has a setting of its own, apart from sound; a click gives a pulse of 11 ms and a
    // reload one of 15 ms.
    game::PlayerPrefsController::vibro = true;
    player->PlayButtonClick();
    player->PlayGunReloadSound(0.7f);
    const auto& pulses = engine::Services::GetLocalVibrator()->Pulses();
    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_EQ(pulses[0].millis, 11);
    EXPECT_EQ(pulses[1].millis, 15);
    EXPECT_EQ(Plays("btn_click"), 1);
    EXPECT_FLOAT_EQ(LastPlay().volumeScale, 0.7f);
}

TEST_F(SoundPlayerFixture, TheTickingLoopFollowsTheSettingButAlwaysStops) {
    player->TickTackPlay();
    EXPECT_TRUE(player->tickTackSource->IsPlaying());
    PlayerPrefsController::sound = false;
    // With the sound off a pause is ignored, so the journal still ends with the start of the loop.
    // A stop has to work regardless, or a loop started earlier could not be ended.
    player->TickTackPause();
    EXPECT_EQ(AudioJournal::Events().back().kind, engine::AudioEventKind::Play);
    player->TickTackStop();
    EXPECT_FALSE(player->tickTackSource->IsPlaying());
}

TEST_F(SoundPlayerFixture, TheHummingLoopFadesInAndOutAndHidesWhenDown) {
    engine::AudioSource& hum = *player->electrumSource;
    EXPECT_FALSE(hum.GetGameObject().ActiveSelf());
    player->ElectrumUp();
    EXPECT_TRUE(hum.GetGameObject().ActiveSelf());
    EXPECT_TRUE(hum.IsPlaying());
    // The fade lasts about 0.2 s: half the volume after 0.1 s and the full one by 0.25 s.
    scene.StepSeconds(0.1f);
    EXPECT_NEAR(hum.volume, player->electrumVolumeMax * 0.5f, 0.05f);
    scene.StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(hum.volume, player->electrumVolumeMax);

    player->ElectrumDown();
    scene.StepSeconds(0.1f);
    // The fade-out under way would hide the object at its end. Going up has to cancel that, so the
    // loop is looked at 0.3 s later, well after the old end.
    player->ElectrumUp();  // back up before the fade-out ends: the loop stays
    scene.StepSeconds(0.3f);
    EXPECT_TRUE(hum.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(hum.volume, player->electrumVolumeMax);

    player->ElectrumDown();
    scene.StepSeconds(0.1f);
    EXPECT_NEAR(hum.volume, player->electrumVolumeMax * 0.5f, 0.05f);
    scene.StepSeconds(0.15f);
    // Once faded out, the loop is stopped and its object hidden, as it was before the first use.
    EXPECT_FALSE(hum.GetGameObject().ActiveSelf());
    EXPECT_FALSE(hum.IsPlaying());
}

// ---------------------------------------------------------------------------------- music

TEST_F(SoundPlayerFixture, ATrackChangeCrossFadesOnUnscaledTimeEvenAtTimeScaleZero) {
    player->PlayMusic_menu();
    // Longer than the 0.5 s fade, so the menu track is fully on before the change.
    scene.StepSeconds(0.6f);
    ASSERT_EQ(State(0), FlowState::ON);
    EXPECT_FLOAT_EQ(Track(0).volume, Full(0));

    // Game time stands still from here on, as in a pause; the fades must go on by real time.
    engine::Time::SetTimeScale(0.0f);
    player->PlayMusic_battle();
    EXPECT_TRUE(Track(1).Enabled());
    EXPECT_TRUE(Track(1).IsPlaying());
    EXPECT_EQ(State(0), FlowState::FLOW_TO_OFF);
    EXPECT_EQ(State(1), FlowState::FLOW_TO_ON);
    // Half of the 0.5 s fade: both tracks should be near half of their own full volume, one
    // falling and one rising.
    scene.StepSeconds(0.25f);
    EXPECT_NEAR(Track(0).volume, 0.5f * Full(0), 0.05f * Full(0));
    EXPECT_NEAR(Track(1).volume, 0.5f * Full(1), 0.05f * Full(1));
    scene.StepSeconds(0.26f);
    EXPECT_EQ(State(0), FlowState::OFF);
    EXPECT_EQ(State(1), FlowState::ON);
    // A faded-out track is stopped and disabled too, not left running at volume 0.
    EXPECT_FALSE(Track(0).Enabled());
    EXPECT_FALSE(Track(0).IsPlaying());
    EXPECT_FLOAT_EQ(Track(1).volume, Full(1));
}

TEST_F(SoundPlayerFixture, SelectingThePlayingTrackAgainDoesNotRestartIt) {
    player->PlayMusic_menu();
    scene.StepSeconds(0.6f);
    const int plays = Plays("music_menu");
    // The selection is already on, so the call must neither start the clip from its beginning nor
    // fade it again.
    player->PlayMusic_menu();
    scene.StepSeconds(0.3f);
    EXPECT_EQ(Plays("music_menu"), plays);
    EXPECT_EQ(State(0), FlowState::ON);
    EXPECT_FLOAT_EQ(Track(0).volume, Full(0));
}

TEST_F(SoundPlayerFixture, ATrackSelectedWhileFadingOutRestartsAndFadesIn) {
    player->PlayMusic_menu();
    scene.StepSeconds(0.6f);
    player->PlayMusic_battle();
    scene.StepSeconds(0.2f);
    // The menu track is still sounding at this point, yet it counts as a new selection: it plays
    // from its beginning and the two fades swap direction.
    player->PlayMusic_menu();
    EXPECT_EQ(Plays("music_menu"), 2);
    EXPECT_LT(Track(0).PlaybackTime(), 0.001f);
    EXPECT_EQ(State(0), FlowState::FLOW_TO_ON);
    EXPECT_EQ(State(1), FlowState::FLOW_TO_OFF);
    scene.StepSeconds(0.6f);
    EXPECT_EQ(State(0), FlowState::ON);
    EXPECT_EQ(State(1), FlowState::OFF);
}

TEST_F(SoundPlayerFixture, AThirdTrackMidFadeStartsTheCrossFadeOver) {
    player->PlayMusic_menu();
    scene.StepSeconds(0.6f);
    player->PlayMusic_battle();
    scene.StepSeconds(0.25f);
    player->PlayMusic_boss();
    // One frame into the new fade, at 60 frames a second, 1 - (1/60) / 0.5 leaves about 0.97 of
    // the full volume, hence the bound of 0.9.
    scene.Step();
    // The menu track, half faded, jumps back to full and fades out from there.
    EXPECT_GT(Track(0).volume, 0.9f * Full(0));
    EXPECT_GT(Track(1).volume, 0.9f * Full(1));
    EXPECT_EQ(State(1), FlowState::FLOW_TO_OFF);
    // The common fade began anew with the boss track, so half a second after it the two older
    // tracks are off together.
    scene.StepSeconds(0.5f);
    EXPECT_EQ(State(0), FlowState::OFF);
    EXPECT_EQ(State(1), FlowState::OFF);
    EXPECT_EQ(State(2), FlowState::ON);
}

TEST_F(SoundPlayerFixture, StopMusicFadesEverythingOutAndWithMusicOffOnlyDeselects) {
    player->PlayMusic_pvp();
    scene.StepSeconds(0.6f);
    player->StopMusic();
    // The selection goes at once, while the track itself still needs its fade.
    EXPECT_EQ(player->currMusicClipID, -1);
    scene.StepSeconds(0.6f);
    EXPECT_EQ(State(3), FlowState::OFF);

    player->PlayMusic_menu();
    scene.StepSeconds(0.6f);
    // Changes the field alone, which does not stop the track. StopMusic then clears the selection
    // but starts no fade, so track 0 is still ON after a full fade time.
    PlayerPrefsController::music = false;
    player->StopMusic();
    EXPECT_EQ(player->currMusicClipID, -1);
    scene.StepSeconds(0.6f);
    EXPECT_EQ(State(0), FlowState::ON);
}

TEST_F(SoundPlayerFixture, DisablingMusicStopsAtOnceAndReenablingFadesTheSelectionIn) {
    player->PlayMusic_menu();
    scene.StepSeconds(0.6f);
    player->PlayMusic_battle();
    scene.StepSeconds(0.2f);
    // The setting is written before the player is told. Both tracks of the running cross-fade must
    // fall silent without a fade, although their state reads FLOW_TO_OFF.
    PlayerPrefsController::WriteMusic(false);
    player->OnClick_DisableMusic();
    for (int k : {0, 1}) {
        EXPECT_EQ(State(k), FlowState::FLOW_TO_OFF);
        EXPECT_FALSE(Track(k).Enabled());
        EXPECT_FALSE(Track(k).IsPlaying());
    }
    // The selection outlives the switch-off, so that music can come back to it.
    EXPECT_EQ(player->currMusicClipID, 1);
    player->PlayMusic_menu();  // music off: only the selection moves
    EXPECT_FALSE(Track(0).Enabled());

    PlayerPrefsController::WriteMusic(true);
    // Starts the track selected while music was off, the menu, and not the battle track that was
    // interrupted.
    player->PlayCurrMusic();
    EXPECT_TRUE(Track(0).IsPlaying());
    scene.StepSeconds(0.6f);
    EXPECT_EQ(State(0), FlowState::ON);
    EXPECT_EQ(State(1), FlowState::OFF);
}

// The gong starts a wait whose length is the current enemy's musicStartDelay. It runs in game
// time, unlike the fades, so slow motion stretches it.
TEST_F(SoundPlayerFixture, TheBossTrackFollowsTheGongAfterTheBossDelayInGameTime) {
    auto& director = scene.Add<game::EnemyController>("enemies");
    director.Init();
    auto& boss = scene.Add<TestEnemy>("boss");
    boss.enemyType = game::EnemyType::BOSS;
    boss.musicStartDelay = 1.5f;
    // The delay is taken from the director's current enemy, so the boss has to be set before the
    // gong.
    director.enemyCurr = boss;

    player->PlayMusic_battle();
    scene.StepSeconds(0.6f);
    player->StopMusic();  // the play button of a boss mission
    player->PlayGong();
    EXPECT_EQ(Plays("gong"), 1);
    engine::Time::SetTimeScale(0.5f);
    // At half speed 2.9 s are 1.45 s of game time, just short of 1.5; the 0.2 s below bring it to
    // 1.55.
    scene.StepSeconds(2.9f);
    EXPECT_EQ(player->currMusicClipID, -1) << "1.45 s of game time";
    scene.StepSeconds(0.2f);
    EXPECT_EQ(player->currMusicClipID, 2);
    EXPECT_EQ(State(2), FlowState::FLOW_TO_ON);

    // A selection in between cancels the pending start.
    player->StopMusic();
    player->PlayGong();
    player->PlayMusic_menu();
    // Four seconds are 2 s of game time, past the delay, so a start that was still pending would
    // have selected the boss track by now.
    scene.StepSeconds(4.0f);
    EXPECT_EQ(player->currMusicClipID, 0);
}

TEST_F(SoundPlayerFixture, FirstLaunchWithoutRemoteValuesTurnsMusicOnAfterFiveSeconds) {
    LogCapture log;
    PlayerPrefsController::musicNotDefined = true;
    // With the setting undecided, this turns music off in memory and begins a wait of 5 s for
    // remote values.
    player->CheckMusic();
    EXPECT_FALSE(PlayerPrefsController::music);
    // Music is off, so this only notes the selection that the decision will later fade in.
    player->PlayMusic_menu();
    scene.StepSeconds(4.9f);
    EXPECT_EQ(State(0), FlowState::OFF);
    // Nothing is saved before the decision, so a launch cut short leaves the question open for the
    // next one.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PlayerPrefsController::MUSIC_KEY));
    scene.StepSeconds(0.2f);
    EXPECT_TRUE(log.Contains("_SOUND defined_ OK"));
    EXPECT_FALSE(PlayerPrefsController::musicNotDefined);
    EXPECT_TRUE(PlayerPrefsController::music);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerPrefsController::MUSIC_KEY, -100), 1);
    EXPECT_EQ(State(0), FlowState::FLOW_TO_ON);
}

TEST_F(SoundPlayerFixture, RemoteValuesSayingNoKeepMusicOffAndSaveNothing) {
    LogCapture log;
    PlayerPrefsController::musicNotDefined = true;
    game::MyFirebaseRemoteConfig::music_enabled_by_default = false;
    player->CheckMusic();
    player->PlayMusic_menu();
    scene.StepSeconds(1.0f);
    // The remote values arrive 1 s into the wait and decide at once; the wait must end with them,
    // or it would decide a second time.
    player->OnFirebaseFetchComplete();
    // Runs to 6 s, past the end of the wait, so a second decision would show in the log.
    scene.StepSeconds(5.0f);
    EXPECT_EQ(log.Count("_SOUND defined_ OK"), 1);
    EXPECT_FALSE(log.Contains("_SOUND already defined by user")) << "the 5-second wait was stopped";
    EXPECT_FALSE(PlayerPrefsController::music);
    // A remote no is not stored, since the key stands for a choice that was made on this device.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PlayerPrefsController::MUSIC_KEY));
    EXPECT_EQ(State(0), FlowState::OFF);
}

TEST_F(SoundPlayerFixture, ThePlayersChoiceBeforeTheDecisionWins) {
    LogCapture log;
    auto& options = scene.Add<game::MenuOptions>("options");
    // The decision looks for this button, and its press takes the same way as a player's.
    options.btn_music = scene.Add<game::MO_button_music>("music button");
    PlayerPrefsController::musicNotDefined = true;
    player->CheckMusic();
    player->PlayMusic_menu();
    scene.StepSeconds(2.0f);
    options.btn_music->OnClick();  // music was off in memory: the press turns it on
    options.btn_music->OnClick();  // and off again
    // Brings the wait to 5.1 s. It finds the question settled and leaves the player's choice
    // alone, here off and saved as 0.
    scene.StepSeconds(3.1f);
    EXPECT_TRUE(log.Contains("_SOUND already defined by user"));
    EXPECT_FALSE(log.Contains("_SOUND defined_ OK"));
    EXPECT_FALSE(PlayerPrefsController::music);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerPrefsController::MUSIC_KEY, -100), 0);
    // The second press stopped the track at once, which leaves this state behind, as when music is
    // disabled in mid-fade.
    EXPECT_EQ(State(0), FlowState::FLOW_TO_OFF);
    EXPECT_FALSE(Track(0).IsPlaying());
}

TEST_F(SoundPlayerFixture, ADecisionOnGoesThroughTheOptionsButtonWhenOneExists) {
    auto& options = scene.Add<game::MenuOptions>("options");
    options.btn_music = scene.Add<game::MO_button_music>("music button");
    PlayerPrefsController::musicNotDefined = true;
    player->CheckMusic();
    player->PlayMusic_menu();
    player->OnFirebaseFetchComplete();
    // The button has to show the new state, so the change goes through it and not past it. No step
    // is needed: setting, button and fade change within the call.
    EXPECT_TRUE(options.btn_music->shownOn);
    EXPECT_TRUE(PlayerPrefsController::music);
    EXPECT_EQ(State(0), FlowState::FLOW_TO_ON);
}

TEST(MusicController, FollowsTheMusicSettingOnItsFirstFrame) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "music on" : "music off");
        TestScene scene;
        PlayerPrefsController::music = on;
        engine::GameObject& object = scene.Object("music");
        auto& source = object.AddComponent<engine::AudioSource>();
        source.clip = engine::AudioClip::Create("theme", 60.0f);
        source.loop = true;
        // The source would start by itself on the first frame, so with music off the silence must
        // come from the controller.
        source.playOnAwake = true;
        auto& controller = object.AddComponent<game::MusicController>();
        // The controller registers as soon as it is added, before its first frame.
        EXPECT_EQ(game::MusicController::inst, &controller);
        scene.Step();
        EXPECT_EQ(source.IsPlaying(), on);
    }
}
