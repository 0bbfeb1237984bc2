// The melee kind: its lunge at the player and its way back, the blow between them, and the
// flight back when a hit breaks the lunge off.
#include "game/enemies/herd/SmallEnemyJellyfish.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/enemies/herd/SmallEnemySeat.h"
#include "game/enemies/herd/HerdFixture.h"

namespace {

// Null when member 2 is of another kind, so callers assert on the result before using it. The
// fixture owns the object.
game::SmallEnemyJellyfish* ReadyJelly(HerdFight& f) {
    auto* jelly = dynamic_cast<game::SmallEnemyJellyfish*>(&f.member(2));
    if (!jelly) return nullptr;
    f.herd().windownOpenCurve = engine::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}});
    // Back-dated by 3 s, so the herd's behaviour counts as long since allowed without stepping the
    // clock.
    f.herd().allowBehaviourStartTime = engine::Time::RealtimeSinceStartup() - 3.0f;
    jelly->allowBehaviour_ = true;
    jelly->delayBetweenActionsCurr = 0.0f;
    jelly->closeRange = true;
    return jelly;
}

}  // namespace

TEST(SmallEnemyJellyfish, ItLungesAtThePlayerStrikesAndFliesBackToItsSeat) {
    HerdFight f;
    game::SmallEnemyJellyfish* jelly = ReadyJelly(f);
    ASSERT_NE(jelly, nullptr);
    const engine::Vector3 p = jelly->GetTransform().Position();
    const float health = game::PlayerController::inst->health;
    ASSERT_TRUE(jelly->CheckAction());
    EXPECT_FALSE(jelly->springToTarget);
    f.Seconds(0.9f);
    EXPECT_TRUE(jelly->attackPreparing);
    // Still preparing at 0.9 s and done within 0.2 s more, so the strike falls between 0.9 and 1.1
    // s.
    ASSERT_GE(f.game.StepUntil([&] { return !jelly->attackPreparing; }, 0.2), 0.0);
    const engine::Vector3 reached = jelly->GetTransform().Position();
    EXPECT_NEAR(reached.z, 4.3f, 0.05f);
    // The lunge closes two thirds of the sideways offset: from x = 1.5 it would end at 0.5.
    EXPECT_NEAR(reached.x, p.x / 3.0f, 0.05f);
    EXPECT_LT(game::PlayerController::inst->health, health);
    // The wait gives the seconds stepped, or a negative value on timeout, which also fails the
    // check below.
    const double back = f.game.StepUntil([&] { return !jelly->attacking; }, 1.1);
    EXPECT_NEAR(back, 1.0, 0.05);
    EXPECT_TRUE(jelly->springToTarget);
    EXPECT_NEAR(engine::Vector3::Distance(jelly->GetTransform().Position(), jelly->seatCurr->GetTransform().Position()),
                0.0f, 0.05f);
}

TEST(SmallEnemyJellyfish, AHitDuringTheLungeSendsItBackWithoutItsBlow) {
    HerdFight f;
    game::SmallEnemyJellyfish* jelly = ReadyJelly(f);
    ASSERT_NE(jelly, nullptr);
    const float health = game::PlayerController::inst->health;
    ASSERT_TRUE(jelly->CheckAction());
    f.Seconds(0.5f);
    jelly->Highlight(1.0f);
    // Scaled from its current health, so the hit stays a tenth of it whatever the herd was given.
    float v = jelly->health() * 0.1f;
    jelly->HitHighlighted(v);
    EXPECT_FALSE(jelly->attacking);
    // Broken off halfway, it is back on its spring sooner than the 1 s return of a full lunge.
    f.Seconds(0.55f);
    EXPECT_TRUE(jelly->springToTarget);
    // This brings the total to 2.05 s, past the moment an unbroken lunge would have struck.
    f.Seconds(1.0f);
    EXPECT_FLOAT_EQ(game::PlayerController::inst->health, health);
}
