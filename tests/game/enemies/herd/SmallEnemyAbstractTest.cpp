// A herd member's shared flow: the spring, the wandering between seats with its pauses, the
// attack check and its refusals, the spacing of attacks, the hit that breaks a prepared attack,
// the exact-health kill with its explosion, debris and cores.
#include "game/enemies/herd/SmallEnemyAbstract.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/enemies/CoreItemsController.h"
#include "game/enemies/herd/SmallEnemyJellyfish.h"
#include "game/enemies/herd/SmallEnemyPart.h"
#include "game/enemies/herd/SmallEnemySeat.h"
#include "game/enemies/herd/HerdFixture.h"

using game::SmallEnemyAbstract;

namespace {

// Equal keys with flat tangents, so the reading is v at any time between them.
engine::AnimationCurve Flat(float v) {
    return engine::AnimationCurve({{0.0f, v, 0.0f, 0.0f}, {1.0f, v, 0.0f, 0.0f}});
}

// Windows always open, and the member's wait since its last attack over.
void ReadyToAttack(HerdFight& f, SmallEnemyAbstract& e) {
    f.herd().windownOpenCurve = Flat(1.0f);
    f.herd().windownCloseCurve = Flat(1.0f);
    // Far enough back that the half window in which some types hold off at the start is over.
    f.herd().allowBehaviourStartTime = engine::Time::RealtimeSinceStartup() - 100.0f;
    // Sets the member's own field and not the herd's allowance, which would release the other
    // members and restart the windows.
    e.allowBehaviour_ = true;
    e.delayBetweenActionsCurr = 0.0f;
}

// During a transition the state being entered counts, otherwise the current one; the next state's
// name is empty when there is no transition. The name is copied, so a test can keep it over later
// steps.
std::string Heading(const engine::Animator& a) {
    const engine::AnimatorStateInfo next = a.GetNextAnimatorStateInfo(0);
    return std::string(next.name.empty() ? a.GetCurrentAnimatorStateInfo(0).name : next.name);
}

}  // namespace

TEST(SmallEnemyAbstract, TheBodySpringsTowardItsTarget) {
    HerdFight f;
    ASSERT_TRUE(f.InFight());
    SmallEnemyAbstract& e = f.member(0);
    ASSERT_TRUE(e.springToTarget);
    const engine::Vector3 from = e.GetTransform().Position();
    // Offset from the body's own position, so the distance to cover is exactly 1.
    e.targetTransform->SetPosition(from + engine::Vector3{1.0f, 0.0f, 0.0f});
    f.game.scene.Step(0.01f);
    // One step covers rate times time of the distance: 15 * 0.01 = 0.15 of 1.
    EXPECT_NEAR(e.GetTransform().Position().x - from.x, 0.01f * 15.0f, 1e-4f);
}

TEST(SmallEnemyAbstract, ItWandersFromSeatToSeatWithPausesBetweenMoves) {
    // Behaviour is left on, as the wandering itself is under test.
    HerdFight f(true);
    SmallEnemyAbstract& e = f.member(0);  // a ball: it takes the seat preference as drawn
    f.herd().windownOpenCurve = Flat(0.0f);  // no attacks
    f.herd().windownCloseCurve = Flat(0.0f);
    const game::SmallEnemySeat* first = e.seatCurr.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->taken());
    int moves = 0;
    const game::SmallEnemySeat* last = first;
    // At 60 steps a second this is 12 s, or about three to six rounds of 2 to 3.5 s; the bounds
    // below leave one more either way.
    for (int i = 0; i < 60 * 12; ++i) {
        f.game.scene.Step(GameSceneFixture::kFrame);
        // A change of seat shows between two steps, and by then the old seat must be free and the
        // new one taken.
        if (e.seatCurr.Get() != last) {
            EXPECT_FALSE(last->taken());
            last = e.seatCurr.Get();
            EXPECT_TRUE(last->taken());
            ++moves;
        }
    }
    // One move and one pause take 2 to 3.5 s.
    EXPECT_GE(moves, 2);
    EXPECT_LE(moves, 7);
    int taken = 0;
    for (const auto& s : {f.herd().structureClose, f.herd().structureFar})
        taken += s->takenSeatsCount;
    // After all the moves there are as many taken seats as members, so no seat was left marked
    // behind anyone.
    EXPECT_EQ(taken, f.herd().enemiesCurr.Count());
}

TEST(SmallEnemyAbstract, AMeleeMemberOnAFarSeatNeverAttacksAndHeadsNear) {
    HerdFight f;
    // The fixture's third controller makes member 2 a jellyfish; the cast stops the test if that
    // order changes.
    auto* jelly = dynamic_cast<game::SmallEnemyJellyfish*>(&f.member(2));
    ASSERT_NE(jelly, nullptr);
    ReadyToAttack(f, *jelly);
    // Everything else is ready, so the far seat is the one reason left to refuse.
    jelly->closeRange = false;
    EXPECT_FALSE(jelly->CheckAction());
    EXPECT_FALSE(jelly->attacking);
    // Its next move asks the near structure first.
    game::SmallEnemySeat* seat = f.herd().GetFreeSeat(false);
    ASSERT_NE(seat, nullptr);
    // GetFreeSeat is asked for a far seat, and the rest of the test means nothing unless it gave
    // one.
    ASSERT_FALSE(seat->closeRange);
    // The old seat is freed by hand, since the seat is swapped here without going through a move.
    jelly->seatCurr->taken(false);
    jelly->seatCurr = seat;
    jelly->closeRange = false;
    jelly->allowBehaviour_ = true;
    // Both windows are shut, so that the step below brings a move and not an attack.
    f.herd().windownOpenCurve = Flat(0.0f);
    f.herd().windownCloseCurve = Flat(0.0f);
    jelly->tweenMoveAround.Start();
    f.game.scene.Step(GameSceneFixture::kFrame);
    // The new seat is assigned as the move begins, so one frame is enough to see it.
    EXPECT_TRUE(jelly->seatCurr->closeRange);
}

TEST(SmallEnemyAbstract, TheAttackCheckRefusesWhatMustWait) {
    // `set` spoils one condition of a member that is otherwise ready, so each refusal has a single
    // cause.
    struct Case { const char* why; void (*set)(HerdFight&, SmallEnemyAbstract&); bool starts; };
    const Case cases[] = {
        {"nothing in the way", [](HerdFight&, SmallEnemyAbstract&) {}, true},
        {"behaviour off", [](HerdFight&, SmallEnemyAbstract& e) { e.allowBehaviour_ = false; }, false},
        {"attacking", [](HerdFight&, SmallEnemyAbstract& e) { e.attacking = true; }, false},
        {"flinching", [](HerdFight&, SmallEnemyAbstract& e) { e.takingDamage = true; }, false},
        {"a closed window", [](HerdFight& f, SmallEnemyAbstract&) { f.herd().windownOpenCurve = Flat(0.0f); }, false},
        {"too soon after the last attack",
         [](HerdFight&, SmallEnemyAbstract& e) {
             e.delayBetweenActionsCurr = 2.0f;
             // 1.9 s gone of a wait of 2.0 s: refused by a tenth of a second.
             e.lastTimeAttackPerformed = engine::Time::RealtimeSinceStartup() - 1.9f;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HerdFight f;
        SmallEnemyAbstract& e = f.member(0);
        ReadyToAttack(f, e);
        // ReadyToAttack's 100 s could fall in either window. At 3 s the open one applies, so
        // flattening the open curve alone is enough for the closed-window case.
        f.herd().allowBehaviourStartTime = engine::Time::RealtimeSinceStartup() - 3.0f;  // an open window
        c.set(f, e);
        EXPECT_EQ(e.CheckAction(), c.starts);
        // A refused check must not leave the member half prepared.
        EXPECT_EQ(e.attackPreparing, c.starts);
        if (c.starts) {
            // A check that succeeds also draws the wait before the next attack, within the
            // member's own limits.
            EXPECT_GE(e.delayBetweenActionsCurr, e.delayBetweenActionsMin);
            EXPECT_LE(e.delayBetweenActionsCurr, e.delayBetweenActionsMax);
        }
    }
}

TEST(SmallEnemyAbstract, TwoAttacksAreSpacedFromThePreviousAttacksEnd) {
    HerdFight f;
    SmallEnemyAbstract& e = f.member(0);
    ReadyToAttack(f, e);
    ASSERT_TRUE(e.CheckAction());
    // Drawn by the check that has just succeeded, and read now because the next success draws
    // another.
    const float wait = e.delayBetweenActionsCurr;
    // Waits for the attack to end, as the pause is counted from there; counted from the start, it
    // would be over too early.
    ASSERT_GE(f.game.StepUntil([&] { return !e.attacking; }, 5.0), 0.0);
    f.Seconds(wait - 0.1f);
    EXPECT_FALSE(e.CheckAction());
    // Now wait - 0.1 + 0.15 has passed, 0.05 s more than needed.
    f.Seconds(0.15f);
    EXPECT_TRUE(e.CheckAction());
}

TEST(SmallEnemyAbstract, AHitWhilePreparingBreaksTheAttackButACommittedOneGoesOn) {
    HerdFight f;
    SmallEnemyAbstract& e = f.member(0);  // a ball: it aims for 7/6 s, then its shot flies
    ReadyToAttack(f, e);
    ASSERT_TRUE(e.CheckAction());
    // Well inside the 7/6 s of aiming, so the attack can still be broken.
    f.Seconds(0.3f);
    e.Highlight(1.0f);
    // HitHighlighted changes the amount it is given to what is left over, so it needs a variable.
    float v = e.health() * 0.1f;
    // False means that the member survived; true is kept for a kill.
    EXPECT_FALSE(e.HitHighlighted(v));
    EXPECT_FALSE(e.attacking);
    EXPECT_TRUE(e.takingDamage);
    // The animator takes up the flinch on the next step.
    f.game.scene.Step(GameSceneFixture::kFrame);
    EXPECT_EQ(Heading(*e.animator), "Damage");

    f.Seconds(1.0f);  // the flinch is over
    ReadyToAttack(f, e);
    ASSERT_TRUE(e.CheckAction());
    const float playerBefore = game::PlayerController::inst->health;
    // The end of preparing is the point after which a hit no longer stops the attack.
    ASSERT_GE(f.game.StepUntil([&] { return !e.attackPreparing; }, 3.0), 0.0);  // the shot is out
    f.game.scene.Step(GameSceneFixture::kFrame);
    const std::string before = Heading(*e.animator);
    v = e.health() * 0.1f;
    e.HitHighlighted(v);
    EXPECT_TRUE(e.attacking);
    f.game.scene.Step(GameSceneFixture::kFrame);
    // The hit still costs health, but the animator must not turn to the flinch.
    EXPECT_EQ(Heading(*e.animator), before);
    // Time for the shot to reach the player.
    f.Seconds(0.6f);
    EXPECT_LT(game::PlayerController::inst->health, playerBefore);  // its blow landed
}

TEST(SmallEnemyAbstract, AHitOfExactlyItsHealthDestroysItWithDebrisAndCores) {
    HerdFight f;
    SmallEnemyAbstract& e = f.member(0);
    // Kept from before the hit, to compare with where the explosion is placed.
    const engine::Vector3 at = e.GetTransform().Position();
    game::CoreItemsController::inst->coresCollectedOnLevel = 0;
    e.coreCollectChanceMultiplier = 1000.0f;  // a sure drop
    e.Highlight(1.0f);
    // The exact health is the edge case: a hit equal to it must kill, leaving neither health nor
    // damage over.
    float v = e.health();
    EXPECT_TRUE(e.HitHighlighted(v));
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_TRUE(e.destroyed);
    EXPECT_FLOAT_EQ(e.health(), 0.0f);
    EXPECT_FALSE(e.GetGameObject().ActiveSelf());
    // The explosion plays on although the member's own object is already switched off.
    EXPECT_TRUE(e.explosionFX->IsPlaying());
    EXPECT_NEAR(engine::Vector3::Distance(e.explosionTransform->Position(), at), 0.0f, 1e-4f);
    for (const auto& part : e.parts) {
        EXPECT_TRUE(part->GetGameObject().ActiveSelf());
        // No longer kinematic, so physics carries the pieces away.
        EXPECT_FALSE(part->rigidbody->isKinematic);
    }
    EXPECT_GT(game::CoreItemsController::inst->coresCollectedOnLevel, 0);
    // A destroyed member takes no more hits.
    v = 1.0f;
    // Refused with the amount untouched, so a destroyed member uses up none of a hit.
    EXPECT_FALSE(e.HitHighlighted(v));
    EXPECT_FLOAT_EQ(v, 1.0f);
    f.Seconds(7.5f);  // the debris shrinks away and goes back
    for (const auto& part : e.parts)
        EXPECT_FALSE(part->GetGameObject().ActiveSelf());
}

TEST(SmallEnemyAbstract, AMemberStillOnItsWayInStartsBehavingOnceItHasShownUp) {
    GameSceneFixture game(3);
    game::SmallEnemiesHerd& herd = TheHerd();
    QueueHerdDraws(10);
    herd.Prepare(false, 3, game::MissionHardType::EASY, 0, false);
    herd.Arrive();
    // Activation reaches members that are not showing yet; the permission to behave must still
    // hold for them when they appear.
    herd.OnActivate();  // at once: all but the first are still to come
    EXPECT_FALSE(herd.enemiesCurr[9]->GetGameObject().ActiveSelf());
    // The same 2.5 s that HerdFight waits, by which time the last member has come in.
    game.scene.StepSeconds(2.5f, GameSceneFixture::kFrame);
    for (int i = 0; i < herd.enemiesCurr.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(herd.enemiesCurr[i]->allowBehaviour());
        // The spring has to be on as well, or a member allowed to behave would not follow its
        // target.
        EXPECT_TRUE(herd.enemiesCurr[i]->springToTarget);
    }
}
