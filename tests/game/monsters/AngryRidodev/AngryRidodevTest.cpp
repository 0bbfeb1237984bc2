// The special monster as the scene authors it: kept apart from the roster, its strikes and
// their damage, its block, and its theme song answering the arrival, the attacks, the hits,
// the stun and the knock-out, which ends in a flush and the head gone in a splash.
#include "game/monsters/AngryRidodev/AngryRidodev.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSource.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "support/FightFixture.h"

using game::AngryRidodev;
using game::DamageType;

namespace {

// Fights enemy 20 through the fixture and reads the outcome from three places: the health lost,
// the state the animator is in or heading for, and the songs together with the journal of played
// clips. Most checks come in pairs, one shortly before an expected moment and one shortly after,
// so the waits in a test add up to a timeline from the strike, the arrival or the knock-out. The
// journal is cleared before a sound is counted. Each table row or variant gets a fight of its own,
// so song volumes and attack pauses do not carry over.
constexpr int kRidodev = 20;

AngryRidodev& Ridodev(FightFixture& fight) {
    return *fight.EnemyAs<AngryRidodev>();
}

// Gives the target state while a transition runs and the current state otherwise. A blend from
// another state into Attack thus reads as "Attack" from its first frame, with no wait for its end.
std::string Heading(const engine::Animator& a) {
    const engine::AnimatorStateInfo next = a.GetNextAnimatorStateInfo(0);
    return std::string(next.name.empty() ? a.GetCurrentAnimatorStateInfo(0).name : next.name);
}

// Looks in the first layer only, so the controller must have one. An unknown state gives -1, which
// fails a "longer than" check instead of reading past the end.
float StateLength(const engine::Animator& a, const char* state) {
    const auto& states = a.Controller()->layers.front().states;
    const auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.name == state; });
    return it == states.end() ? -1.0f : it->length;
}

// A song that is not set counts as inactive, and only the object's own flag is read, not its
// parents'.
bool Active(const engine::Ref<engine::AudioSource>& song) {
    return song && song->GetGameObject().ActiveSelf();
}

// The arrival again from its first moment, with the songs silent, the loop still held.
void ArriveAnew(FightFixture& fight, AngryRidodev& r) {
    // The fixture's fight has already arrived once. Disable has to come before Arrive, since it
    // clears the songs that the new arrival is about to start.
    r.Disable();
    r.allowBehaviour(false);
    r.Arrive();
    fight.Frames(1);
}

}  // namespace

TEST(AngryRidodev, TheDirectorKeepsItApartWithItsAnimatorPartAndSongs) {
    FightFixture fight({.enemyID = kRidodev});
    ASSERT_TRUE(fight.InFight());
    game::EnemyController& director = *game::EnemyController::inst;
    AngryRidodev& r = Ridodev(fight);
    EXPECT_EQ(director.ridodev.Get(), &r);
    // Without an enemy given, the answer must still be true while this fight runs.
    EXPECT_TRUE(director.IsRidodev(nullptr));
    for (const auto& e : director.enemies) EXPECT_NE(e.Get(), &r) << "not in the regular roster";

    // The position in this list is the parameter's index; index 4, "right", must also be a Bool.
    const char* names[] = {"block", "blocked", "attackHard", "attack", "right",
                           "damaged", "stunned", "knockout", "idle"};
    ASSERT_EQ(r.animator->ParameterCount(), AngryRidodev::ANIMATOR_PARAMETERS);
    for (int i = 0; i < AngryRidodev::ANIMATOR_PARAMETERS; ++i)
        EXPECT_EQ(r.animator->GetParameter(i).name, names[i]) << i;
    EXPECT_EQ(r.animator->GetParameter(4).type, engine::AnimatorControllerParameterType::Bool);
    // The punch and the shot both play the Attack state, so it must outlast the later of their two
    // hit times; the bite has AttackHard to itself. A shorter state would end before its hit
    // lands.
    EXPECT_GT(StateLength(*r.animator, "Attack"), std::max(r.punchSimpleAttackTime, r.fireAttackTime));
    EXPECT_GT(StateLength(*r.animator, "AttackHard"), r.punchHardAttackTime);
    ASSERT_EQ(r.bodyParts.size(), 1u);
    EXPECT_TRUE(r.weapon);
    EXPECT_TRUE(r.arriveSong && r.idleSong && r.biteClip && r.flushDownClip && r.waterFlashParticFX);
    EXPECT_TRUE(r.arriveSong->loop && r.idleSong->loop);
}

// The bounds are exclusive: 0.29 punches, while 0.5 with the weapon and 0.6 without it already
// belong to the next kind. The last row draws 0.4, which would be a bite on level 3 but stays a
// punch on level 2.
TEST(AngryRidodev, AttackRollsFollowTheWeaponAndBitesComeFromLevel3) {
    struct Case {
        int level;
        bool weapon;
        float roll;
        DamageType struck;
        const char* why;
    };
    const Case cases[] = {
        {3, true, 0.29f, DamageType::SIMPLE, "below 0.3 a punch"},
        {3, true, 0.49f, DamageType::HARD, "below 0.5 a bite"},
        {3, true, 0.5f, DamageType::PROJECTILE, "else the weapon"},
        {3, false, 0.59f, DamageType::SIMPLE, "without the weapon below 0.6 a punch"},
        {3, false, 0.6f, DamageType::HARD, "else a bite"},
        {2, true, 0.4f, DamageType::SIMPLE, "no bites on level 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FightFixture fight({.enemyID = kRidodev, .level = c.level});
        ASSERT_TRUE(fight.InFight());
        AngryRidodev& r = Ridodev(fight);
        // Set by hand, so the row and not the fight decides whether the weapon is in use.
        r.useWeapon_ = c.weapon;
        engine::Random::QueueFloatDraws({c.roll});
        r.Attack();
        EXPECT_TRUE(r.restrictActionsOnAttackCondition);
        EXPECT_EQ(r.damageTypeToStrike, c.struck);
    }
}

TEST(AngryRidodev, StrikesLandAsTheirSharesAndPauseTheLoop) {
    struct Case {
        DamageType type;
        const char* state;
        float share;
        float pause;
        float gap;
    };
    // The share is the part of the level's multiplier the player loses, and the pause is the time
    // from the hit until the loop may act again. The shot borrows the punch's animator state but
    // has the bite's share, pause and gap.
    const Case cases[] = {
        {DamageType::SIMPLE, "Attack", 0.25f, 1.5f, 0.7f},
        {DamageType::HARD, "AttackHard", 0.4f, 1.85f, 0.56f},
        {DamageType::PROJECTILE, "Attack", 0.4f, 1.85f, 0.56f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        FightFixture fight({.enemyID = kRidodev, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryRidodev& r = Ridodev(fight);
        game::PlayerController& player = fight.Player();
        const float before = player.health;
        // Strike skips Attack, which would have set this flag, so the test sets it to see it
        // released later.
        r.restrictActionsOnAttackCondition = true;
        r.Strike(c.type);
        fight.Frames(1);
        EXPECT_EQ(Heading(*r.animator), c.state);
        EXPECT_FLOAT_EQ(r.attackBreakTimeGap, c.gap);
        // The shot has a wind-up of its own, not the last attack's (or a frame's).
        EXPECT_GT(r.attackTime, 1.0f);
        fight.Seconds(r.attackTime + 0.3f);
        EXPECT_NEAR(before - player.health, c.share * r.currLevelDamageMultiplier, 1e-4f);
        // The checks lie about 0.1 s on either side of the pause's end. For the punch's 1.5 s the
        // loop is still held 1.4 s after the hit and free at 1.6 s.
        fight.Seconds(c.pause - 0.4f);
        EXPECT_TRUE(r.restrictActionsOnAttackCondition);
        fight.Seconds(0.2f);
        EXPECT_FALSE(r.restrictActionsOnAttackCondition);
    }
}

TEST(AngryRidodev, ACancelledAttackFallsSilent) {
    struct Case {
        DamageType type;
        float soundAt;
        const char* clip;
    };
    const Case cases[] = {{DamageType::SIMPLE, 65.0f / 60.0f, "swing"},
                          {DamageType::HARD, 80.0f / 60.0f, "angry_ridodev_bite"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // The run without a cancel is the control: it shows that the clip does fall into this
        // window, so the silence of the other run comes from the cancel.
        for (const bool cancelled : {false, true}) {
            FightFixture fight({.enemyID = kRidodev, .level = 5});
            ASSERT_TRUE(fight.InFight());
            AngryRidodev& r = Ridodev(fight);
            engine::AudioJournal::Clear();
            r.Strike(c.type);
            // The cancel comes 0.1 s before the sound is due, and the count is taken 0.1 s after.
            // For the punch that is 0.98 s and 1.18 s around 65 / 60 = 1.083 s.
            fight.Seconds(c.soundAt - 0.1f);
            if (cancelled) r.CheckPunchCancel(true);
            fight.Seconds(0.2f);
            EXPECT_EQ(engine::AudioJournal::CountPlays(c.clip), cancelled ? 0 : 1);
        }
    }
}

TEST(AngryRidodev, AlwaysBlocksAndAHitNeverChangesItsIntegrity) {
    FightFixture fight({.enemyID = kRidodev, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryRidodev& r = Ridodev(fight);
    EXPECT_TRUE(r.StartBlocking());
    EXPECT_TRUE(r.blocking);
    EXPECT_FLOAT_EQ(r.GetBlockedDamageMultiplier(false), 0.5f);
    EXPECT_FLOAT_EQ(r.GetBlockedDamageMultiplier(true), 0.75f);
    const float health = r.health;
    r.DealDamage(0.1f, false, -1.0f);
    // The block lets half of the blow through: 0.1 * 0.5 = 0.05.
    EXPECT_NEAR(health - r.health, 0.05f, 1e-5f);
    r.EndBlocking();
    EXPECT_FALSE(r.blocking);

    // Its only part knocked off: still FULL, still the same block.
    game::EnemyModule& head = *r.bodyParts[0];
    head.Highlight(1.0f);
    // Enough health for the monster to survive the blow that takes its head part off.
    r.health = 50.0f;
    r.DealDamage(head.health() * 2.0f + 0.001f, false, -1.0f);
    EXPECT_TRUE(head.tossed);
    EXPECT_EQ(r.integrityState, AngryRidodev::Robot1IntegrityState::FULL);
    EXPECT_FLOAT_EQ(r.GetBlockedDamageMultiplier(false), 0.5f);
    r.Tease();  // never taunts
    // Two frames give a taunt, had one been triggered, time to show as the state the animator is
    // heading for.
    fight.Frames(2);
    EXPECT_NE(Heading(*r.animator), "Teasing");
}

TEST(AngryRidodev, TheArrivalSongHandsOverToTheIdleSong) {
    FightFixture fight({.enemyID = kRidodev, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryRidodev& r = Ridodev(fight);
    ArriveAnew(fight, r);
    EXPECT_FALSE(Active(r.arriveSong)) << "silent for a quarter second";
    fight.Seconds(0.25f);
    ASSERT_TRUE(Active(r.arriveSong));
    EXPECT_TRUE(r.arriveSong->IsPlaying());
    // The song has only just started to fade in. It reaches its full volume by the next check,
    // 1.35 s after the arrival.
    EXPECT_LT(r.arriveSong->volume, 0.3f);
    fight.Seconds(1.1f);
    EXPECT_FLOAT_EQ(r.arriveSong->volume, r.arriveSongVolumeStd);
    EXPECT_FALSE(Active(r.idleSong));
    // The hand-over is due 4.355 s after the arrival. 1.35 s have passed, so this wait ends 0.05 s
    // beyond it.
    fight.Seconds(4.355f - 1.35f + 0.05f);
    EXPECT_TRUE(Active(r.idleSong)) << "the idle song takes over";
    EXPECT_FLOAT_EQ(r.idleSong->pitch, r.idleSongPitchStd);
    fight.Seconds(0.6f);
    EXPECT_FALSE(Active(r.arriveSong)) << "faded out over half a second";
}

TEST(AngryRidodev, AnEarlyAttackStartsTheIdleSongAtOnceAndTheLaterFadeInIsSkipped) {
    FightFixture fight({.enemyID = kRidodev, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryRidodev& r = Ridodev(fight);
    ArriveAnew(fight, r);
    // The arrival song is at full volume by now, and the regular hand-over at 4.355 s is still far
    // off.
    fight.Seconds(1.5f);
    r.Strike(DamageType::HARD);
    // Checked without a frame in between: Strike itself has to start the song.
    EXPECT_TRUE(Active(r.idleSong));
    fight.Seconds(0.6f);
    EXPECT_FALSE(Active(r.arriveSong));
    r.CheckPunchCancel(true);
    fight.Seconds(2.8f);  // the dip and the pitch run out
    const float settled = r.idleSong->volume;
    fight.Seconds(4.355f - 4.9f + 0.5f);  // past the routine's hand-over
    EXPECT_TRUE(Active(r.idleSong));
    EXPECT_FLOAT_EQ(r.idleSong->volume, settled) << "no second fade-in from silence";
}

TEST(AngryRidodev, APunchedReactionOrAStunBreaksTheBitesVolumeDip) {
    for (const bool stun : {false, true}) {
        SCOPED_TRACE(stun ? "stun" : "punched");
        FightFixture fight({.enemyID = kRidodev, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryRidodev& r = Ridodev(fight);
        r.Strike(DamageType::HARD);
        fight.Seconds(0.9f);  // inside the bite curve's dip
        // Makes sure the dip is really under way; without it, finding the standard volume later
        // would prove nothing.
        ASSERT_LT(r.idleSong->volume, r.idleSongVolumeStd - 0.05f);
        r.CheckPunchCancel(true);
        if (stun)
            r.Stun();
        else
            r.AnimatePunched();
        fight.Frames(1);  // the broken tween restores the volume at its next step
        EXPECT_FLOAT_EQ(r.idleSong->volume, r.idleSongVolumeStd);
        // Half a second on, the volume must still be the standard one, so the broken dip has not
        // come back.
        fight.Seconds(0.5f);
        EXPECT_FLOAT_EQ(r.idleSong->volume, r.idleSongVolumeStd);
        EXPECT_LT(r.idleSong->pitch, r.idleSongPitchStd) << "pitched down by the hit's or the stun's curve";
    }
}

TEST(AngryRidodev, AKnockOutFlushesAndTheHeadGoesInASplash) {
    FightFixture fight({.enemyID = kRidodev, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryRidodev& r = Ridodev(fight);
    engine::AudioJournal::Clear();
    // More damage than the health left, so this single blow ends the fight.
    r.DealDamage(r.health + 1.0f, false, -1.0f);
    ASSERT_TRUE(r.knockedOut);
    EXPECT_EQ(engine::AudioJournal::CountPlays("angry_ridodev_dmg"), 1);
    EXPECT_TRUE(Active(r.idleSong));
    fight.Seconds(0.6f);
    const float midPitch = r.idleSong->pitch;
    EXPECT_LT(midPitch, r.idleSongPitchStd) << "the pitch falls by the knock-out curve";
    // The flush is due 70 / 60 = 1.167 s after the knock-out; this stops at 1.117 s. The next
    // waits reach 1.217 s, with the flush played and the head still there, and 1.277 s, with the
    // head gone. The head thus vanishes between 0.05 s and 0.11 s after the flush.
    fight.Seconds(70.0f / 60.0f - 0.6f - 0.05f);
    EXPECT_EQ(engine::AudioJournal::CountPlays("angry_ridodev_flush"), 0);
    EXPECT_TRUE(r.headObjects[0]->ActiveSelf());
    fight.Seconds(0.1f);
    EXPECT_EQ(engine::AudioJournal::CountPlays("angry_ridodev_flush"), 1);
    EXPECT_TRUE(r.headObjects[0]->ActiveSelf());
    fight.Seconds(0.06f);
    EXPECT_FALSE(r.headObjects[0]->ActiveSelf());
    EXPECT_TRUE(r.waterFlashParticFX->IsEmitting());
    fight.Seconds(0.1f);
    EXPECT_FALSE(Active(r.idleSong)) << "the song ends with the pitch fall";

    // The next fight shows the head again.
    r.Disable();
    // Prepare has to undo what the knock-out hid, because the same monster object is used again.
    r.Prepare(false, 5, game::MissionHardType::EASY, 0, false);
    EXPECT_TRUE(r.headObjects[0]->ActiveSelf());
}
