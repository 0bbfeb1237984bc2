// The bosses' sound managers: the combo sound that avoids the one played last, the sound
// setting that silences them like every other effect, and the loops that end with the fight.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/random/Random.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/monsters/bosses/AngryLizardKing.h"
#include "game/monsters/bosses/AngryMechadzilla.h"
#include "game/monsters/bosses/BossWeakPoint.h"
#include "game/monsters/bosses/LizardKingSoundManager.h"
#include "game/monsters/bosses/MachadzillaSoundManager.h"
#include "support/BossFightFixture.h"
#include "support/TestScene.h"

namespace {

TEST(LizardKingSoundManager, TheComboSoundAvoidsTheOnePlayedLast) {
    TestScene scene;
    game::PlayerPrefsController::sound = true;
    auto& sounds = scene.Add<game::LizardKingSoundManager>();
    const auto a = engine::AudioClip::Create("a", 1.0f), b = engine::AudioClip::Create("b", 1.0f),
               c = engine::AudioClip::Create("c", 1.0f);
    sounds._comboClips = {a, b, c};
    struct Case {
        engine::AudioClipRef last;
        std::initializer_list<int> draws;
        engine::AudioClipRef next;
    };
    const Case cases[] = {
        {nullptr, {1}, b},    // the first: a draw from the list
        {a, {0, 2}, c},       // after A: redrawn until it is another
        {b, {}, a},           // after B or C: the first of the list, no draw
        {c, {}, a},
    };
    for (const Case& k : cases) {
        engine::Random::ClearQueuedDraws();
        engine::Random::QueueIntDraws(k.draws);
        sounds._currentComboClip = k.last;
        sounds.StartPlayComboSound();
        EXPECT_EQ(sounds._currentComboClip, k.next);
        EXPECT_EQ(engine::Random::QueuedIntDrawsLeft(), 0);
    }
    sounds._comboClips = {a};
    sounds._currentComboClip = a;
    sounds.StartPlayComboSound();  // one clip: played again
    EXPECT_EQ(sounds._currentComboClip, a);
}

TEST(EnemySoundManagerAbstract, BossSoundsFollowTheSoundSetting) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        TestScene scene;
        game::PlayerPrefsController::sound = on;
        auto& sounds = scene.Add<game::MachadzillaSoundManager>();
        auto& charge = scene.Add<engine::AudioSource>("charge");
        charge.clip = engine::AudioClip::Create("charge", 3.0f);
        sounds._chargeSound = &charge;
        sounds.StartPlayChargingSound();
        sounds.StartPlayChargingSound();  // twice in one step: one sound, from its start
        EXPECT_EQ(charge.IsPlaying(), on);
    }
}

TEST(EnemySoundManagerAbstract, TheLoopsStopAtTheKnockOutAndAtTheCleanUp) {
    for (bool knockOut : {true, false}) {
        SCOPED_TRACE(knockOut ? "knock-out" : "clean-up");
        BossFightFixture f(BossFightFixture::kMechadzilla);
        ASSERT_TRUE(f.fight.InFight());
        game::PlayerPrefsController::sound = true;
        auto& boss = f.Boss<game::AngryMechadzilla>();
        auto& sounds = static_cast<game::MachadzillaSoundManager&>(*boss._enemySound);
        sounds.StartPlayContinuingSound();
        sounds.StartPlayChargingSound();
        sounds.PlayFireBreathe();
        ASSERT_TRUE(sounds._fireBreatheSound->IsPlaying());
        if (knockOut) {
            boss.weakPoint->Highlight(1.0f);
            boss.DealDamage(boss.health + 1.0f, false, -1.0f);
        } else {
            boss.Disable();
        }
        EXPECT_FALSE(sounds._continuingSound->IsPlaying());
        EXPECT_FALSE(sounds._chargeSound->IsPlaying());
        EXPECT_FALSE(sounds._fireBreatheSound->IsPlaying());
    }
}

}  // namespace
