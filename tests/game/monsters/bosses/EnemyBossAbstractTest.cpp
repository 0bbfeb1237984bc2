// The boss flow both bosses share, played on the lizard king in a fight: the attack picker and
// its history, the weak point's share of each hit, the charge break, the activation's daily
// mission and the knock-out.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/random/Random.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/EnemyController.h"
#include "game/meta/DailyMissionsController.h"
#include "game/monsters/bosses/AngryLizardKing.h"
#include "game/monsters/bosses/BossWeakPoint.h"
#include "game/monsters/bosses/EnemyBossWeaponAbstract.h"
#include "support/FightFixture.h"
#include "support/TestScene.h"

namespace {

using game::AngryLizardKing;
using Kind = game::EnemyBossAttackType;

// Plays the boss in real fights: the fixture starts one against enemy 100 at level 6, a test then
// sets fields on the boss, calls its attack or damage methods and reads health and flags back.
// DealDamage takes its share from the part highlighted beforehand, so aiming comes before the hit.
// Waits and the push-back are played out by stepping the fight in seconds. Tests that loop over
// attack or damage cases build a new fight for each, so history, health and highlights do not
// carry over.
constexpr int kLizardKing = 100;

struct BossFixture {
    BossFixture() : fight(Options()) {}
    // Static because it builds the argument for `fight` in the constructor's initialiser, before
    // that member exists.
    static FightFixture::Options Options() {
        FightFixture::Options o;
        o.enemyID = kLizardKing;
        o.level = 6;
        return o;
    }
    // Dereferences the enemy without a check, so the tests assert InFight() before they call it.
    AngryLizardKing& Boss() { return *fight.EnemyAs<AngryLizardKing>(); }
    // A name that matches no part gives the first part instead of null, so a case must spell the
    // object's name exactly. The list must not be empty.
    game::EnemyModule& PartNamed(const char* name) {
        for (auto& part : Boss().bodyParts)
            if (part->GetGameObject().name == name) return *part;
        return *Boss().bodyParts.front();
    }
    FightFixture fight;
};

TEST(EnemyBossAbstract, TheFightReachesTheBossFromItsRoster) {
    BossFixture f;
    ASSERT_TRUE(f.fight.InFight());
    ASSERT_NE(f.fight.EnemyAs<AngryLizardKing>(), nullptr);
    AngryLizardKing& boss = f.Boss();
    EXPECT_TRUE(boss.bossEnemy);
    EXPECT_EQ(boss.enemyType, game::EnemyType::BOSS);
    ASSERT_TRUE(boss.weakPoint);
    EXPECT_EQ(boss.colorWhiteBlink, AngryLizardKing::WHITE_BLINK);  // the last enemy initialised sets it
    EXPECT_EQ(boss.playerOneStrikeMultiplierMax_medium.x, 4.0f);
    // The boss music waits its own delay after the gong.
    EXPECT_GT(boss.musicStartDelay, 0.0f);
    EXPECT_EQ(game::EnemyController::inst->getCurrEnemyMusicDelay(), boss.musicStartDelay);
}

TEST(EnemyBossAbstract, TheContinuingAttacksPartialDamageIsFiniteWithoutDamageEvents) {
    struct Case {
        int events;
        float partial;
    };
    // Four events share 40 into 10 apiece. With no events a plain division would give infinity, so
    // the expected share is 0.
    for (const Case& c : {Case{0, 0.0f}, Case{4, 10.0f}}) {
        SCOPED_TRACE(c.events);
        TestScene scene;
        auto& king = scene.Add<AngryLizardKing>();
        king.continuingAttackDamageTotal = 40.0f;
        king.damageAttemptsContinuingAttack = c.events;
        // The total and the event count are set first, because the partial share is read as Init
        // leaves it.
        king.Init();
        EXPECT_TRUE(std::isfinite(king.continuingAttackDamagePartial));
        EXPECT_EQ(king.continuingAttackDamagePartial, c.partial);
    }
}

TEST(EnemyBossAbstract, AMenuEntryItCannotStartOrAnEmptyMenuLeavesTheNextActionFree) {
    struct Case {
        std::vector<Kind> menu;
        const char* why;
    };
    const Case cases[] = {
        {{Kind::TailBlow}, "a kind the lizard king has no attack of"},
        {{}, "an empty menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        BossFixture f;
        ASSERT_TRUE(f.fight.InFight());
        AngryLizardKing& boss = f.Boss();
        boss.teasing = false;
        boss._availableAttacks = c.menu;
        boss.Attack();
        EXPECT_FALSE(boss.isAttacking);
        // With a menu it can start, the next pick starts an attack.
        boss._availableAttacks = {Kind::Counter};
        // The same boss is asked again, which shows that the failed pick left no flag behind that
        // would block later attacks.
        boss.Attack();
        EXPECT_TRUE(boss.isAttacking);
    }
}

TEST(EnemyBossAbstract, TheHistoryReplacesAKindUsedThreeTimesByTheLeastUsed) {
    struct Case {
        Kind drawn;
        Kind kept;
        const char* why;
    };
    const Case cases[] = {
        {Kind::ChargedUnavoidable, Kind::Continuing, "used three times: the least used, first in tie order"},
        {Kind::Combo, Kind::Combo, "used twice"},
        {Kind::Counter, Kind::Counter, "never tracked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        BossFixture f;
        ASSERT_TRUE(f.fight.InFight());
        AngryLizardKing& boss = f.Boss();
        // Starting from an empty history makes the counts below exact: ChargedUnavoidable three
        // times, Combo twice, Short once. No seeding call is replaced itself, since even the third
        // ChargedUnavoidable has only two before it.
        boss.damageTypeListBoss.Drop();
        // Oldest first, so the newest ends up at the front.
        for (Kind k : {Kind::Combo, Kind::Short, Kind::Combo, Kind::ChargedUnavoidable, Kind::ChargedUnavoidable,
                       Kind::ChargedUnavoidable})
            boss.CorrectDamageType(k);
        EXPECT_EQ(boss.CorrectDamageType(c.drawn), c.kept);
        // The history records the kind that was returned, not the one drawn, so a replaced kind
        // gains no further use.
        EXPECT_EQ(boss.damageTypeListBoss[0], c.kept);
        // Seven calls leave six entries, so the history is held to six and the oldest one drops
        // out.
        EXPECT_EQ(boss.damageTypeListBoss.Count(), 6);
    }
}

TEST(EnemyBossAbstract, AHitCountsByTheWeakPointsFactor) {
    // On the weak point the share is the factor squared, with 0.15 as its floor: 0.6 gives 0.36,
    // while 0.3 gives 0.09 and is raised to 0.15. Another part gets that floor even at factor 1,
    // and with nothing highlighted the share is 0.
    struct Case {
        const char* part;  // none: nothing aimed at
        float factor;
        float share;
    };
    const Case cases[] = {
        {"Chest", 1.0f, 1.0f},   // the weak point, aimed at directly
        {"Chest", 0.6f, 0.36f},  // a splash on the weak point
        {"Chest", 0.3f, 0.15f},  // 0.09 raised to the least share
        {"Head", 1.0f, 0.15f},   // another body part
        {nullptr, 0.0f, 0.0f},   // a miss
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part ? c.part : "miss");
        SCOPED_TRACE(c.factor);
        BossFixture f;
        ASSERT_TRUE(f.fight.InFight());
        AngryLizardKing& boss = f.Boss();
        if (c.part) f.PartNamed(c.part).Highlight(c.factor);
        const float before = boss.health;
        boss.teasing = true;
        boss.DealDamage(0.1f, false, -1.0f);
        EXPECT_NEAR(before - boss.health, 0.1f * c.share, 1e-5f);
        EXPECT_FALSE(boss.teasing);  // any hit ends the tease
        if (!c.part) {
            EXPECT_FALSE(boss.takingDamage());  // no flinch without damage
        }
    }
}

TEST(EnemyBossAbstract, AStunnedBossTakesFourTimesAndACriticalValueTwice) {
    BossFixture f;
    ASSERT_TRUE(f.fight.InFight());
    AngryLizardKing& boss = f.Boss();
    // Far more health than both hits take, so the knock-out cannot cut a loss short. Near 100 a
    // float moves in steps of about 0.000008, hence the wider tolerance below.
    boss.health = 100.0f;
    boss.stunned = true;
    boss.weakPoint->Highlight(1.0f);
    boss.DealDamage(0.1f, false, -1.0f);
    EXPECT_NEAR(100.0f - boss.health, 0.4f, 1e-4f);
    // With 0.5 as the third argument the loss is 2 * 0.5 = 1.0. The base damage of 0.1 and the
    // stun's factor of four do not show in it.
    boss.DealDamage(0.1f, false, 0.5f);
    EXPECT_NEAR(100.0f - 0.4f - boss.health, 1.0f, 1e-4f);
}

TEST(EnemyBossAbstract, ABlockedHitTakesHalfAndPushesTheBossBackAndReturns) {
    BossFixture f;
    ASSERT_TRUE(f.fight.InFight());
    AngryLizardKing& boss = f.Boss();
    // Taken before the hit, since the push moves this same local position.
    const engine::Vector3 rest = boss.GetTransform().localPosition;
    boss.blocking = true;
    boss.weakPoint->Highlight(1.0f);
    const float before = boss.health;
    boss.DealDamage(0.1f, false, -1.0f);
    EXPECT_NEAR(before - boss.health, 0.05f, 1e-5f);
    f.fight.Seconds(0.2f);
    EXPECT_LT(boss.GetTransform().localPosition.z, rest.z);
    f.fight.Seconds(0.6f);
    EXPECT_NEAR(boss.GetTransform().localPosition.z, rest.z, 1e-4f);
}

TEST(EnemyBossAbstract, AChargeBreaksAtAFifthOfTheHealthLostDuringItsWindUp) {
    struct Case {
        std::vector<float> losses;  // shares of the total health, one a hit
        bool broken;
    };
    // The losses of one wind-up add up against a limit of 0.2: 0.1 + 0.05 = 0.15 leaves the charge
    // whole, while 0.1 + 0.12 = 0.22 breaks it although neither hit would do so alone.
    const Case cases[] = {{{0.25f}, true}, {{0.1f, 0.05f}, false}, {{0.1f, 0.12f}, true}};
    for (const Case& c : cases) {
        BossFixture f;
        ASSERT_TRUE(f.fight.InFight());
        AngryLizardKing& boss = f.Boss();
        boss.teasing = false;
        boss._availableAttacks = {Kind::ChargedUnavoidable};
        boss.Attack();
        ASSERT_TRUE(boss.charging);
        for (float loss : c.losses) {
            // Aimed anew before each hit, so the full loss counts and not a reduced share of it.
            boss.weakPoint->Highlight(1.0f);
            boss.DealDamage(loss * boss.getHealthTotal(), false, -1.0f);
        }
        EXPECT_EQ(boss.isAttacking, !c.broken);
        // The wait ends; a broken charge skips its strike.
        f.fight.Seconds(3.1f);
        EXPECT_FALSE(boss.charging);
    }
}

TEST(EnemyBossAbstract, ASecondChargeStopsTheFirstsWait) {
    BossFixture f;
    ASSERT_TRUE(f.fight.InFight());
    AngryLizardKing& boss = f.Boss();
    // Attack() sets this flag when it starts an attack. The charge is called directly here, so the
    // test sets it instead.
    boss.isAttacking = true;
    boss.ChargedUnavoidableAttack();
    f.fight.Seconds(2.0f);
    boss.ChargedUnavoidableAttack();
    // This is 3.5 s after the first charge but 1.5 s after the second. A first wait still running
    // would have cleared `charging` by now.
    f.fight.Seconds(1.5f);  // past the first wait, inside the second
    EXPECT_TRUE(boss.charging);
    f.fight.Seconds(1.6f);
    EXPECT_FALSE(boss.charging);
}

TEST(EnemyBossAbstract, EachActivationStepsTheBossFightMission) {
    BossFixture f;
    ASSERT_TRUE(f.fight.InFight());
    // A reference into the controller, so the values set here are the ones that OnActivate counts
    // on.
    game::DailyMission& mission = game::DailyMissionsController::inst->dm_fightBoss;
    mission.currState = game::DailyMission::State::ACTIVE;
    // Five needed keeps the mission unfinished after two steps, so the count is not affected by
    // its completion.
    mission.amountNeeded = 5;
    mission.amountHas = 0;
    f.Boss().OnActivate();
    f.Boss().OnActivate();
    EXPECT_EQ(mission.amountHas, 2);
}

TEST(EnemyBossAbstract, TheKnockOutBreaksTheWeakPointAndEndsTheFightOnce) {
    BossFixture f;
    ASSERT_TRUE(f.fight.InFight());
    AngryLizardKing& boss = f.Boss();
    boss.weakPoint->Highlight(1.0f);
    // One more than the health left, so the checks below also show that health stops at 0 and does
    // not turn negative.
    boss.DealDamage(boss.health + 1.0f, false, -1.0f);
    EXPECT_EQ(boss.health, 0.0f);
    EXPECT_TRUE(boss.weakPoint->tossed);
    EXPECT_EQ(boss.weakPoint->health(), 0.0f);
    EXPECT_FALSE(boss.allowBehaviour());
    boss.DealDamage(1.0f, false, -1.0f);  // ignored at 0 health
    EXPECT_EQ(boss.health, 0.0f);
    f.fight.Seconds(1.0f);
    EXPECT_NE(f.fight.game.State(), game::GameStateType::ACTIVE);
}

}  // namespace
