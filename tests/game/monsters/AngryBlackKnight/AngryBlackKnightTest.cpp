// The black knight: its swings with and without the axe, its block by what is left, its moves
// (the arrival, the swings and the recovery after a hit), the stun's bool and its first level.
#include "game/monsters/AngryBlackKnight/AngryBlackKnight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/BlackKnightHorns.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/monsters/MonsterKit.h"
#include "support/FightFixture.h"

using game::AngryBlackKnight;
using game::DamageType;
using Integrity = AngryBlackKnight::BlackKnightIntegrityState;

namespace {

constexpr int kKnight = 2;

// The blow goes to the part highlighted at the time, and the extra 0.001 keeps the damage above
// zero even for a part with no health left. The knight is lifted to 50 health so that it stays up,
// so a test that compares its health must take the first reading after this call.
void BreakPart(AngryBlackKnight& knight, int index) {
    game::EnemyModule& part = *knight.bodyParts[static_cast<size_t>(index)];
    part.Highlight(1.0f);
    knight.health = 50.0f;
    knight.DealDamage(part.health() * 2.0f + 0.001f, false, -1.0f);
    part.UnHighlight();
}

// Returns a copy, so a caller can keep it as a snapshot while the body moves on.
engine::Vector3 BodyPosition(AngryBlackKnight& knight) {
    return game::MonsterKit::MovedBody(knight)->localPosition;
}

}  // namespace

TEST(AngryBlackKnight, TheSceneAuthorsItsAnimatorPartsAndMoves) {
    FightFixture fight({.enemyID = kKnight});
    ASSERT_TRUE(fight.InFight());
    AngryBlackKnight* knight = fight.EnemyAs<AngryBlackKnight>();
    ASSERT_NE(knight, nullptr);
    const char* names[] = {"idle",  "axeLight", "axeHard", "stun",     "stunned", "teasing",
                           "block", "blocked",  "damaged", "knockout", "punch"};
    ASSERT_EQ(knight->animator->ParameterCount(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(knight->animator->GetParameter(i).name, names[i]) << i;
    // Only a lower bound, because the test needs the indices it names and no exact total. The
    // horns are looked for by type, so their place in the list does not matter.
    ASSERT_GE(knight->bodyParts.size(), 6u);
    EXPECT_EQ(knight->bodyParts[AngryBlackKnight::SHIELD]->GetGameObject().name, "Shield");
    EXPECT_EQ(knight->bodyParts[AngryBlackKnight::AXE]->GetGameObject().name, "Axe");
    bool horns = false;
    for (const auto& part : knight->bodyParts)
        horns = horns || dynamic_cast<game::BlackKnightHorns*>(part.Get()) != nullptr;
    EXPECT_TRUE(horns);
    EXPECT_GT(knight->posArrive.y, knight->posStd.y) << "it drops in";
    EXPECT_NEAR(BodyPosition(*knight).y, knight->posStd.y, 1e-4f) << "landed at its stand";
    // The blink colour is one value for all enemies: the knight's Init writes 3.5, and the
    // lizard king, initialised after every regular monster, has the last word.
    knight->Init();
    EXPECT_EQ(game::Enemy::colorWhiteBlink.r, 3.5f);
}

TEST(AngryBlackKnight, ItsSwingsLandByTheAxeThatIsLeft) {
    struct Case {
        DamageType type;
        bool axeOff;
        float share;
        float pause;
    };
    // Without the axe a swing keeps 0.7 of its share, 0.168 instead of 0.24 and 0.336 instead of
    // 0.48, while the pause after it stays the same.
    const Case cases[] = {
        {DamageType::SIMPLE, false, 0.24f, 1.53f},
        {DamageType::HARD, false, 0.48f, 2.2f},
        {DamageType::SIMPLE, true, 0.24f * 0.7f, 1.53f},
        {DamageType::HARD, true, 0.48f * 0.7f, 2.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.axeOff ? " without the axe" : ""));
        // Every case gets its own fight, since a broken axe and the player's lost health would
        // carry over into the next one.
        FightFixture fight({.enemyID = kKnight, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryBlackKnight& knight = *fight.EnemyAs<AngryBlackKnight>();
        if (c.axeOff) BreakPart(knight, AngryBlackKnight::AXE);
        fight.Seconds(1.3f);
        game::PlayerController& player = fight.Player();
        const float before = player.health;
        // Raised by hand because the test calls Strike itself. What is checked is when the strike
        // lowers it again.
        knight.restrictActionsOnAttackCondition = true;
        knight.Strike(c.type);
        fight.Seconds(knight.attackTime + 0.05f);
        EXPECT_NEAR(before - player.health, c.share * knight.currLevelDamageMultiplier, 1e-4f);
        // The pause is counted from attackTime, with 0.1 s of slack on either side. For 1.53 the
        // flag must still be up 1.43 s after attackTime and down at 1.63 s.
        fight.Seconds(c.pause - 0.15f);
        EXPECT_TRUE(knight.restrictActionsOnAttackCondition);
        fight.Seconds(0.2f);
        EXPECT_FALSE(knight.restrictActionsOnAttackCondition);
    }
}

TEST(AngryBlackKnight, TheRollsHaveNoLevelLimitAndTheWeaponOnlyWhenGiven) {
    struct Case {
        bool weapon;
        float r;
        DamageType struck;
    };
    // Each bound belongs to the kind above it. Without the weapon 0.59 is a light swing and 0.6 a
    // hard one; with it the hard swing runs from 0.5 up to 0.7, where the projectile begins. The
    // fight is at level 2, so the hard results also show that this low level does not hold them
    // back.
    const Case cases[] = {
        {false, 0.59f, DamageType::SIMPLE}, {false, 0.6f, DamageType::HARD},
        {true, 0.49f, DamageType::SIMPLE},  {true, 0.5f, DamageType::HARD},
        {true, 0.69f, DamageType::HARD},    {true, 0.7f, DamageType::PROJECTILE},
    };
    FightFixture fight({.enemyID = kKnight, .level = 2});
    ASSERT_TRUE(fight.InFight());
    AngryBlackKnight& knight = *fight.EnemyAs<AngryBlackKnight>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        knight.useWeapon_ = c.weapon;
        // Past kinds are dropped so that the roll alone decides, whatever the earlier cases have
        // struck.
        knight.damageTypeList.Drop();
        engine::Random::QueueFloatDraws({c.r});
        knight.Attack();
        EXPECT_EQ(knight.damageTypeToStrike, c.struck);
        knight.CheckPunchCancel(true);
    }
}

TEST(AngryBlackKnight, ItBlocksByWhatIsLeftAndLosingBothInEitherOrderIsEmpty) {
    FightFixture fight({.enemyID = kKnight, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryBlackKnight& knight = *fight.EnemyAs<AngryBlackKnight>();
    struct Case {
        Integrity integrity;
        float punch, projectile;
    };
    // With shield and axe gone it lets through what the shield's loss alone lets through.
    for (const Case c : {Case{Integrity::FULL, 0.4f, 0.6f}, Case{Integrity::AXE_MISSING, 0.4f, 0.6f},
                         Case{Integrity::SHIELD_MISSING, 0.65f, 0.8f}, Case{Integrity::EMPTY, 0.65f, 0.8f}}) {
        // The multiplier is the part of the damage that gets through, so 0.4 is the stronger block
        // and 0.65 the weaker. In each of the four states a projectile gets more through than a
        // punch.
        knight.integrityState = c.integrity;
        EXPECT_FLOAT_EQ(knight.GetBlockedDamageMultiplier(false), c.punch) << static_cast<int>(c.integrity);
        EXPECT_FLOAT_EQ(knight.GetBlockedDamageMultiplier(true), c.projectile) << static_cast<int>(c.integrity);
    }
    // Both orders are tried because the second loss has to add to the first. A callback that
    // simply wrote its own missing state would forget the part that went before.
    knight.integrityState = Integrity::FULL;
    knight.OnShieldTossed();
    knight.OnAxeTossed();
    EXPECT_EQ(knight.integrityState, Integrity::EMPTY);
    knight.integrityState = Integrity::FULL;
    knight.OnAxeTossed();
    knight.OnShieldTossed();
    EXPECT_EQ(knight.integrityState, Integrity::EMPTY);

    knight.integrityState = Integrity::FULL;
    // Here the shield goes by real damage instead of a direct call, which also covers the link
    // from the part to the knight's state.
    BreakPart(knight, AngryBlackKnight::SHIELD);
    EXPECT_EQ(knight.integrityState, Integrity::SHIELD_MISSING);
    fight.Seconds(1.3f);
    EXPECT_TRUE(knight.StartBlocking()) << "without the shield too";
    // Read only now, because BreakPart has overwritten the health. Of the 0.1 dealt next, 0.65
    // gets through, hence 0.065.
    const float before = knight.health;
    knight.DealDamage(0.1f, false, -1.0f);
    EXPECT_NEAR(before - knight.health, 0.065f, 1e-5f);
}

TEST(AngryBlackKnight, AHitDuringASwingSnapsItBackWhileTheBlowStillLands) {
    FightFixture fight({.enemyID = kKnight, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryBlackKnight& knight = *fight.EnemyAs<AngryBlackKnight>();
    game::PlayerController& player = fight.Player();
    knight.Strike(DamageType::HARD);
    fight.Seconds(0.9f);  // past the break window, the body on its way out
    const engine::Vector3 swung = BodyPosition(knight);
    // Makes sure that the body really has left its stand. Otherwise the return checked below would
    // prove nothing.
    EXPECT_GT(std::abs(swung.z - knight.posStd.z), 0.05f);
    const float before = player.health;
    knight.DealDamage(0.01f, false, -1.0f);
    EXPECT_TRUE(knight.attackStarted) << "not cancelled";
    fight.Seconds(0.55f);
    EXPECT_NEAR(BodyPosition(knight).z, knight.posStd.z, 1e-4f);
    const engine::Vector3 axe = knight.axeParentTansform->LocalEulerAngles();
    const engine::Vector3 rest = knight.weaponAxeRotSafe;
    // Angles a full turn apart are the same, so the difference is wrapped into -180 to 180. An axe
    // at 359.98 with its rest at 0.01 differs by 359.97, which wraps to -0.03 and passes.
    EXPECT_NEAR(std::remainder(axe.x - rest.x, 360.0f), 0.0f, 0.05f);
    EXPECT_NEAR(std::remainder(axe.y - rest.y, 360.0f), 0.0f, 0.05f);
    // One whole attackTime more puts the clock past the moment of the blow, however much of the
    // swing had run before the hit.
    fight.Seconds(knight.attackTime);
    EXPECT_LT(player.health, before) << "the blow lands all the same";
}

TEST(AngryBlackKnight, AStunHoldsItsBoolUntilASecondBeforeTheEnd) {
    FightFixture fight({.enemyID = kKnight, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryBlackKnight& knight = *fight.EnemyAs<AngryBlackKnight>();
    knight.Stun();
    EXPECT_TRUE(knight.animator->GetBool(knight.stunnedCondition));
    // The two checks stand 1.1 s and 0.9 s before the stun's end, so the bool has to fall between
    // them.
    fight.Seconds(knight.stunnedTime - 1.1f);
    EXPECT_TRUE(knight.animator->GetBool(knight.stunnedCondition));
    fight.Seconds(0.2f);
    EXPECT_FALSE(knight.animator->GetBool(knight.stunnedCondition));
}

TEST(AngryBlackKnight, AtThePlayersFirstLevelItsBaseHealthIs075) {
    GameSceneFixture game(1);
    AngryBlackKnight* knight = nullptr;
    // No fight is started here, so the knight is found by its type among the controller's enemies
    // and prepared by hand below.
    for (const auto& e : game::EnemyController::inst->enemies)
        if (auto* k = dynamic_cast<AngryBlackKnight*>(e.Get())) knight = k;
    ASSERT_NE(knight, nullptr);
    knight->Prepare(false, 1, game::MissionHardType::EASY, 1, false);
    // The flag is set although the level passed in is 1, so its name must not be read as the
    // player's level.
    EXPECT_TRUE(knight->thirdLevel);
    // The base of 0.75 is still scaled by the level's multiplier, so the total is 0.75 only where
    // that multiplier is 1.
    EXPECT_FLOAT_EQ(knight->getHealthTotal(), 0.75f * knight->currLevelHealthMultiplier);
    EXPECT_FLOAT_EQ(knight->health, knight->getHealthTotal()) << "full whatever the weaken kind";
}
