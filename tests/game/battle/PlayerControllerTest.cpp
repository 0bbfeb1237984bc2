// The combat controller's action protocol on the whole scene: preparation and release timings,
// the gates that allow one action at a time, the block's hold, the dodge's reach and reload,
// the stun lock and the knock-out.
#include "game/battle/PlayerController.h"

#include <gtest/gtest.h>

#include "game/battle/ControlButton.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/HUD_HealthBar_new.h"
#include "game/battle/Scope.h"
#include "game/core/Easing.h"
#include "tests/game/battle/PlayerFightFixture.h"

using game::DamageType;
using game::GameStateType;

namespace {
// An event shows only at a frame's end, so a measured time may be off by one frame, plus a little
// rounding.
constexpr double kTol = PlayerFightFixture::kFrame + 1e-3;

float EnemyHealth() {
    return game::EnemyController::inst->enemyCurr->health;
}
}  // namespace

TEST(PlayerController, APunchReleasesAfterItsPreparationOrOnFingerUpWhenHeldLonger) {
    // The release falls at the later of two moments, the end of the 0.70 s preparation and the
    // lifting of the finger: a hold of 0.3 s gives 0.70, one of 2.0 s gives 2.0.
    struct Case {
        const char* why;
        double holdSeconds;  // 0: a tap
        double releasedAt;
    };
    const Case cases[] = {
        {"a tap releases when the preparation ends", 0.0, 0.70},
        {"a short hold also waits for the preparation", 0.3, 0.70},
        {"a long hold releases on finger up", 2.0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlayerFightFixture f(false);
        auto& p = f.P();
        const float before = EnemyHealth();
        const double start = f.game.Now();
        p.PrepareAttackHandR();
        ASSERT_TRUE(p.attackIsPreparing());
        EXPECT_EQ(game::Scope::inst->scopeMode, game::ScopeMode::DEFAULT);
        double released = -1.0;
        // The limit of 3 s ends the loop when no release comes; the time check below then fails
        // instead of the test hanging.
        while (f.game.Now() - start < 3.0) {
            // The 1e-6 makes up for rounding in the summed frame times, so that a 2.0 s hold is
            // not noticed a frame late. The request is repeated in each later pass.
            if (f.game.Now() - start + 1e-6 >= c.holdSeconds) p.RequestReleaseAction();
            // A request made after the preparation releases at once, before the clock moves; one
            // made earlier takes effect inside a frame, which the check after the step catches.
            if (p.actionIsPerforming) break;
            f.Frames(1);
            if (f.game.Now() - start < 0.05) {
                EXPECT_TRUE(f.RobotHeadsTo("RIGHT Punch Prepare"));
            }
            if (p.actionIsPerforming) break;
        }
        released = f.game.Now() - start;
        EXPECT_NEAR(released, c.releasedAt, kTol);
        const double releaseTime = f.game.Now();
        EXPECT_FALSE(p.handRightAvailable()) << "the bare hand reloads";
        EXPECT_FALSE(game::ControlButtonsController::inst->buttonAttackRight->ready);
        EXPECT_FALSE(game::Scope::inst->showing);
        // The strike lands 0.1167 s after the release.
        f.Seconds(0.1);
        EXPECT_FLOAT_EQ(EnemyHealth(), before);
        f.Frames(2);
        EXPECT_NEAR(EnemyHealth(), before - p.punchDamage, 1e-6f);
        // The bare hand is ready again after 1 s; the action counts as performing for 1 s.
        f.StepUntil([&] { return p.handRightAvailable(); });
        EXPECT_NEAR(f.game.Now() - releaseTime, 1.0, kTol);
        EXPECT_TRUE(game::ControlButtonsController::inst->buttonAttackRight->ready);
        f.StepUntil([&] { return !p.actionIsPerforming; });
        EXPECT_NEAR(f.game.Now() - releaseTime, 1.0, kTol);
    }
}

TEST(PlayerController, WhileOneActionPreparesNoOtherStarts) {
    struct Case {
        const char* why;
        void (*first)(game::PlayerController&);
    };
    const Case cases[] = {
        {"an attack prepares", [](game::PlayerController& p) { p.PrepareAttackHandR(); }},
        {"a block prepares", [](game::PlayerController& p) { p.StartBlocking(); }},
        {"a continuous-fire gun fires", [](game::PlayerController& p) { p.SetAttackingCondition(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlayerFightFixture f;
        auto& p = f.P();
        c.first(p);
        // The opening actions set these flags differently, so their values are recorded and have
        // to survive the refused calls.
        const bool wasBlocking = p.blocking;
        const bool wasAttack = p.actionIsAttack;
        p.PrepareAttackHandL();
        p.PrepareAttackHandR();
        p.StartBlocking();
        p.Dodge(true);
        p.Dodge(false);
        EXPECT_EQ(p.blocking, wasBlocking);
        EXPECT_EQ(p.actionIsAttack, wasAttack);
        EXPECT_FALSE(p.dodge);
        EXPECT_TRUE(p.dodgeLeftAvailable_);
        EXPECT_TRUE(p.dodgeRightAvailable_);
        if (p.continuingFiring) {
            // This kind of hit cancels a punch in preparation, but the continuous fire goes on.
            p.DealDamage(0.05f, 0.0f, DamageType::SIMPLE);
            EXPECT_TRUE(p.continuingFiring) << "a hit does not stop the firing";
        }
    }
}

TEST(PlayerController, ABlockHoldsForItsMinimumAndEachBlockedHitRestartsIt) {
    struct Case {
        const char* why;
        double hitAt;  // < 0: no hit
        // Without a hit the block lasts its minimum of 1.45 s; the hit at 1.2 s restarts the hold,
        // which gives 1.2 + 0.6667 = 1.8667.
        double loweredAt;
    };
    const Case cases[] = {
        {"released at 0.5 s, held to its minimum", -1.0, 1.45},
        {"a hit blocked at 1.2 s holds 0.6667 s more", 1.2, 1.8667},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlayerFightFixture f;
        auto& p = f.P();
        const double start = f.game.Now();
        p.StartBlocking();
        ASSERT_TRUE(p.blocking);
        bool released = false;
        bool hit = false;
        // The condition also plays the finger and the enemy: it runs as the scene steps, and the
        // two flags let the release and the hit happen once each.
        const double lowered = f.StepUntil([&] {
            const double t = f.game.Now() - start;
            if (!released && t + 1e-6 >= 0.5) {
                p.RequestReleaseAction();
                released = true;
            }
            if (!hit && c.hitAt >= 0.0 && t + 1e-6 >= c.hitAt) {
                p.DealDamage(0.05f, 0.0f, DamageType::SIMPLE);
                hit = true;
            }
            if (t > 0.0 && t < 0.1) {
                EXPECT_TRUE(f.RobotHeadsTo("Block"));
            }
            return !p.blocking;
        });
        // Twice the tolerance, since the hit and the lowering can each come a frame late.
        EXPECT_NEAR(lowered, c.loweredAt, 2 * kTol);
        EXPECT_FALSE(p.blockAvailable()) << "the plain shield's block reloads";
        // The training shield's block reload is its Energy spec in seconds.
        EXPECT_NEAR(p.blockReloadTime, 1.5f, 1e-4f);
        // Waiting starts at the lowering, so the 1.5 s shows that the reload counts from there and
        // not from the raising.
        EXPECT_NEAR(f.StepUntil([&] { return p.blockAvailable(); }), 1.5, kTol);
    }
}

TEST(PlayerController, WithoutAShieldTheBlockDoesNotStart) {
    PlayerFightFixture f(false);
    f.P().StartBlocking();
    EXPECT_FALSE(f.P().blocking);
    EXPECT_FALSE(f.P().actionPreparing);
    EXPECT_FLOAT_EQ(f.P().getShieldDefense(), 0.001f);
    EXPECT_FLOAT_EQ(f.P().getShieldEnergy(), -1.0f);
    EXPECT_FLOAT_EQ(f.P().getShieldRegenerationSpeed(), 0.07f);
}

TEST(PlayerController, ADodgeIsOutOfReachUntilHalfwayBackAndEachSideReloadsOnItsOwn) {
    struct Case {
        const char* why;
        double hitAt;
        DamageType type;
        bool lands;
    };
    const Case cases[] = {
        {"0.5 s after the press it misses", 0.5, DamageType::SIMPLE, false},
        {"0.7 s after the press it lands", 0.7, DamageType::SIMPLE, true},
        {"an unavoidable projectile lands during the dodge", 0.2, DamageType::UNAVOIDABLE_PROJECTILE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlayerFightFixture f;
        auto& p = f.P();
        p.Dodge(true);
        EXPECT_TRUE(p.dodge);
        EXPECT_FALSE(p.dodgeLeftAvailable());
        f.Frames(1);
        EXPECT_TRUE(f.RobotHeadsTo("Dodge Left"));
        // One frame has been spent on the animation check, so it is taken off to land the hit at
        // hitAt after the press.
        f.Seconds(c.hitAt - PlayerFightFixture::kFrame);
        const float before = p.health;
        p.DealDamage(0.1f, 0.0f, c.type);
        EXPECT_EQ(p.health < before, c.lands);
    }

    PlayerFightFixture f;
    auto& p = f.P();
    const double left = f.game.Now();
    p.Dodge(true);
    f.Seconds(0.2);
    // Halfway through the 0.4 s move outward: the cubic ease gives 1 - 0.5^3 = 0.875, so x is near
    // -2.5 * 0.875 = -2.19.
    EXPECT_NEAR(p.GetTransform().localPosition.x, -2.5f * game::Easing::OutCubic::inst.Evaluate(0.5f), 0.1f);
    // This is 0.2 + 0.45 = 0.65 s after the press, the 0.4 s out and half of the 0.5 s back. That
    // is why a hit at 0.5 s misses and one at 0.7 s lands.
    EXPECT_NEAR(f.StepUntil([&] { return !p.dodge; }), 0.45, kTol);
    f.Seconds(0.3);
    EXPECT_NEAR(p.GetTransform().localPosition.x, 0.0f, 1e-4f) << "back at rest after 0.9 s";
    EXPECT_NEAR(p.GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);
    const double right = f.game.Now();
    p.Dodge(false);
    EXPECT_TRUE(p.dodge) << "the right side is ready while the left reloads";
    // The left side was pressed about 0.95 s earlier, so it is ready first; the dodge to the right
    // neither restarts nor delays its 2.2 s.
    f.StepUntil([&] { return p.dodgeLeftAvailable(); });
    EXPECT_NEAR(f.game.Now() - left, 2.2, kTol);
    EXPECT_FALSE(p.dodgeRightAvailable());
    f.StepUntil([&] { return p.dodgeRightAvailable(); });
    EXPECT_NEAR(f.game.Now() - right, 2.2, kTol);
    EXPECT_TRUE(game::ControlButtonsController::inst->buttonDodgeRight->ready);
}

TEST(PlayerController, AHitDuringAPunchsPreparationCancelsItAndLeavesTheHandReady) {
    PlayerFightFixture f(false);
    auto& p = f.P();
    const float enemy = EnemyHealth();
    p.PrepareAttackHandR();
    f.Seconds(0.3);
    p.DealDamage(0.05f, 0.0f, DamageType::DONT_ANIMATE);
    EXPECT_TRUE(p.actionPreparing) << "a hit the robot survives without a reaction spares the attack";
    p.DealDamage(0.05f, 0.0f, DamageType::SIMPLE);
    EXPECT_FALSE(p.actionPreparing);
    f.Seconds(1.0);
    EXPECT_FALSE(p.actionIsPerforming) << "never released";
    // The hand's reload begins with the release, so a cancelled punch costs nothing.
    EXPECT_TRUE(p.handRightAvailable_);
    EXPECT_FLOAT_EQ(EnemyHealth(), enemy);
}

TEST(PlayerController, APunchedHitLocksEveryActionForAFifthOfASecond) {
    struct Case {
        DamageType type;
        double lockedFor;
    };
    const Case cases[] = {
        {DamageType::SIMPLE, 0.2}, {DamageType::HARD, 0.2}, {DamageType::DONT_ANIMATE, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        PlayerFightFixture f;
        auto& p = f.P();
        p.DealDamage(0.05f, 0.0f, c.type);
        EXPECT_EQ(p.commonAvailable(), c.lockedFor == 0.0);
        p.PrepareAttackHandR();
        EXPECT_EQ(p.actionPreparing, c.lockedFor == 0.0);
        f.Frames(1);
        EXPECT_EQ(f.RobotHeadsTo("Punched"), c.type != DamageType::DONT_ANIMATE);
        // One frame of the lock has already passed. For the hit that locks nothing the expected
        // wait is minus one frame, which a wait of 0 s still meets within kTol.
        EXPECT_NEAR(f.StepUntil([&] { return p.commonAvailable(); }),
                    c.lockedFor - PlayerFightFixture::kFrame, kTol);
    }
}

TEST(PlayerController, AKnockOutAtExactlyZeroLosesTheLevelAndLocksEverything) {
    PlayerFightFixture f;
    auto& p = f.P();
    // 0.25 is exact in binary, so the subtraction gives a true 0 and the limit itself is tested:
    // no health left counts as a knock-out.
    p.health = 0.25f;
    p.DealDamage(0.25f, 0.0f, DamageType::SIMPLE);
    EXPECT_EQ(p.health, 0.0f);
    EXPECT_EQ(f.State(), GameStateType::LEVEL_LOST);
    EXPECT_TRUE(f.Robot().knockedOut);
    f.Frames(1);
    EXPECT_TRUE(f.RobotHeadsTo("KnockOut"));
    EXPECT_FLOAT_EQ(game::HUD_HealthBar_new::inst->healthLineTransform->localScale.x, 0.0f);
    // An ordinary stun ends after 0.2 s, so being locked after 1 s comes from the knock-out.
    f.Seconds(1.0);
    EXPECT_FALSE(p.commonAvailable()) << "no restore after a knock-out";
    p.PrepareAttackHandR();
    p.Dodge(true);
    EXPECT_FALSE(p.actionPreparing);
    EXPECT_FALSE(p.dodge);

    // Reviving must undo the whole knock-out: the lost health, the lock and the robot's fallen
    // state.
    p.Revive();
    EXPECT_EQ(p.health, p.healthMax);
    EXPECT_TRUE(p.commonAvailable());
    EXPECT_FALSE(f.Robot().knockedOut);
}
