// The gun kinds: the ball's and the bot's shot, its flight time by distance, and the bot's
// charge and fire indication.
#include "game/enemies/herd/SmallEnemyBall.h"

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/enemies/herd/SmallEnemyBot.h"
#include "game/enemies/herd/HerdFixture.h"

namespace {

engine::AnimationCurve Flat(float v) {
    return engine::AnimationCurve({{0.0f, v, 0.0f, 0.0f}, {1.0f, v, 0.0f, 0.0f}});
}

void ReadyToAttack(HerdFight& f, game::SmallEnemyAbstract& e) {
    f.herd().windownOpenCurve = Flat(1.0f);
    f.herd().windownCloseCurve = Flat(1.0f);
    e.allowBehaviour_ = true;
    e.delayBetweenActionsCurr = 0.0f;
}

}  // namespace

TEST(SmallEnemyBall, TheProjectileFliesForItsDistanceTimesTheRate) {
    EXPECT_FLOAT_EQ(10.0f * game::SmallEnemyBall::kProjectileTimePerUnit, 0.1875f);
    HerdFight f;
    auto* ball = dynamic_cast<game::SmallEnemyBall*>(&f.member(0));
    ASSERT_NE(ball, nullptr);
    ReadyToAttack(f, *ball);
    ASSERT_TRUE(ball->CheckAction());
    ASSERT_GE(f.game.StepUntil([&] { return !ball->attackPreparing; }, 3.0), 0.0);
    EXPECT_TRUE(ball->projectile_go->ActiveSelf());
    EXPECT_NEAR(ball->tweenProjectile.time(), ball->projPosDiff.Magnitude() * 0.1875f / 10.0f, 1e-5f);
    const float health = game::PlayerController::inst->health;
    f.Seconds(ball->tweenProjectile.time() + 0.05f);
    EXPECT_FALSE(ball->projectile_go->ActiveSelf());
    EXPECT_LT(game::PlayerController::inst->health, health);
    // It turns back and completes the attack half a second later.
    f.Seconds(0.5f);
    EXPECT_FALSE(ball->attacking);
}

TEST(SmallEnemyBot, ItChargesAndShowsTheShotComingBeforeItFires) {
    HerdFight f;
    auto* bot = dynamic_cast<game::SmallEnemyBot*>(&f.member(1));
    ASSERT_NE(bot, nullptr);
    ReadyToAttack(f, *bot);
    ASSERT_TRUE(bot->CheckAction());
    f.game.scene.Step(GameSceneFixture::kFrame);
    EXPECT_TRUE(bot->chargeFX->IsPlaying());
    f.Seconds(bot->shootTime * 0.9f);
    EXPECT_FALSE(bot->fireIndicationFX->IsPlaying());
    f.Seconds(bot->shootTime * 0.08f);
    EXPECT_TRUE(bot->fireIndicationFX->IsPlaying());
    EXPECT_TRUE(bot->attackPreparing);
    // Broken off before the shot: the charge ends and nothing flies.
    bot->BreakAttack(false);
    EXPECT_FALSE(bot->chargeFX->IsPlaying());
    f.Seconds(1.0f);
    EXPECT_FALSE(bot->projectile_go->ActiveSelf());
}
