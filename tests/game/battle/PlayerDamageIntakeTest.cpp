// A hit on the player's robot on the whole scene: the plain shield's table with its perfect-block
// window, the armour, the damage kinds, what spares a hit, and a hit of nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/GSt_lvlComplete.h"
#include "game/battle/GameManager.h"
#include "game/battle/HUD_HealthBar_new.h"
#include "game/battle/PlayerArmourComponent.h"
#include "game/battle/PlayerController.h"
#include "game/meta/DailyMissionsController.h"
#include "game/ui/TutorialController.h"
#include "tests/game/battle/PlayerFightFixture.h"

using game::DamageType;

namespace {

// Counts a daily mission's progress from here on.
game::DailyMission& Counting(game::DailyMission& mission) {
    mission.currState = game::DailyMission::State::ACTIVE;
    mission.amountHas = 0;
    // A target far above the single hit of a test keeps the mission unfinished, so amountHas stays
    // a plain count.
    mission.amountNeeded = 100;
    return mission;
}

}  // namespace

TEST(PlayerDamageIntake, ThePlainShieldBlocksByItsTableAndTheFirstMomentsArePerfect) {
    // The pose the robot should be heading for one frame after the hit; None means that it keeps
    // the raised block.
    enum class After { Blocked, Punched, None };
    // The health lost is the hit minus defenses times the shield's defence. If that defence were
    // 0.1, a hit of 0.3 would cost 0.05 in a perfect SIMPLE block, 0.2 in a late one and 0.22 when
    // a late HARD hit breaks the block. 0.2 s lies within the perfect window and 0.4 s beyond it.
    struct Case {
        const char* why;
        double at;  // seconds after raising the block
        DamageType type;
        float defenses;  // multiples of the shield's defence taken off
        bool stillBlocking;
        bool stunned;
        After reaction;
    };
    const Case cases[] = {
        {"perfect SIMPLE", 0.2, DamageType::SIMPLE, 2.5f, true, true, After::Blocked},
        {"perfect HARD", 0.2, DamageType::HARD, 1.0f, true, false, After::Blocked},
        {"perfect PROJECTILE", 0.2, DamageType::PROJECTILE, 1.0f, true, false, After::Blocked},
        {"an unavoidable projectile is a projectile", 0.2, DamageType::UNAVOIDABLE_PROJECTILE, 1.0f, true,
         false, After::Blocked},
        {"ENEMY_PLAYER passes in full", 0.2, DamageType::ENEMY_PLAYER, 0.0f, true, false, After::Punched},
        {"DONT_ANIMATE passes in full", 0.2, DamageType::DONT_ANIMATE, 0.0f, true, false, After::None},
        {"late SIMPLE", 0.4, DamageType::SIMPLE, 1.0f, true, false, After::Blocked},
        {"late HARD breaks the block", 0.4, DamageType::HARD, 0.8f, false, false, After::Punched},
        {"late PROJECTILE breaks the block", 0.4, DamageType::PROJECTILE, 0.8f, false, false, After::Punched},
        {"late ENEMY_PLAYER passes in full", 0.4, DamageType::ENEMY_PLAYER, 0.0f, true, false,
         After::Punched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlayerFightFixture f;
        auto& p = f.P();
        const float def = p.shieldDefaultDefense;
        // With a defence of 0 all rows would cost the same, and the table would prove nothing.
        ASSERT_GT(def, 0.0f) << "the training shield handed over its defence";
        game::DailyMission& blocked = Counting(game::DailyMissionsController::inst->dm_blockHit);
        p.StartBlocking();
        f.Seconds(c.at);
        const float before = p.health;
        // The hit has to be larger than 2.5 defences; otherwise the perfect SIMPLE loss would stop
        // at zero and the formula below would not hold.
        const float d = 0.3f;
        p.DealDamage(d, 0.0f, c.type);
        EXPECT_NEAR(before - p.health, d - c.defenses * def, 1e-5f);
        EXPECT_EQ(p.blocking, c.stillBlocking);
        EXPECT_EQ(game::EnemyController::inst->enemyCurr->stunned, c.stunned);
        // The count goes by the block still being up, so ENEMY_PLAYER and DONT_ANIMATE hits count
        // although their damage passes in full.
        EXPECT_EQ(blocked.amountHas, c.stillBlocking ? 1 : 0)
            << "a hit on the raised block counts as blocked";
        if (!c.stillBlocking) {
            EXPECT_FALSE(p.blockAvailable()) << "a broken block reloads";
            EXPECT_FALSE(p.commonAvailable()) << "and the robot is stunned";
        }
        f.Frames(1);
        if (c.reaction == After::Blocked) {
            EXPECT_TRUE(f.RobotHeadsTo("Blocked"));
        }
        if (c.reaction == After::Punched) {
            EXPECT_TRUE(f.RobotHeadsTo("Punched"));
        }
        if (c.reaction == After::None) {
            EXPECT_TRUE(f.RobotHeadsTo("Block"));
        }
    }
}

TEST(PlayerDamageIntake, ArmourTakesAFixedShareAndMoreWhileItsPointsLast) {
    // The reduction has a fixed part, 0.7 of the defence, and a part that depends on the points
    // left, up to 0.8 of it. With a defence of 0.1 that is 0.07 and at most 0.08. The rows fit a
    // weight of 1 - (1 - x)^2 for the share x of points left: 0, 0.75 and 1 for 0, 0.5 and 1. Half
    // the points thus let 0.5 - 0.07 - 0.06 = 0.37 pass.
    struct Case {
        const char* why;
        float armorCurr;
        float damage;
        // A floor for the damage that passes: the armour alone would let 0.43 through, which is
        // raised to 0.45.
        float damageMin;
        float passes;
        float armourLeft;
    };
    const Case cases[] = {
        {"full armour points", 1.0f, 0.5f, 0.0f, 0.5f - 0.07f - 0.08f, 0.5f},
        {"no armour points left", 0.0f, 0.5f, 0.0f, 0.5f - 0.07f, 0.0f},
        {"half the points left", 0.5f, 0.5f, 0.0f, 0.5f - 0.07f - 0.08f * 0.75f, 0.0f},
        {"the minimum still passes", 0.0f, 0.5f, 0.45f, 0.45f, 0.0f},
        {"a hit below the reduction passes nothing", 0.0f, 0.05f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlayerFightFixture f(false);
        auto& p = f.P();
        p.armorDefense = 0.1f;
        p.armorMax = 1.0f;
        p.armorCurr = c.armorCurr;
        const float before = p.health;
        p.DealDamage(c.damage, c.damageMin, DamageType::SIMPLE);
        EXPECT_NEAR(before - p.health, c.passes, 1e-5f);
        // The points lose the whole hit rather than the part it was reduced by, and stop at zero:
        // 1.0 - 0.5 = 0.5, and 0.5 - 0.5 = 0.
        EXPECT_NEAR(p.armorCurr, c.armourLeft, 1e-6f);
    }
}

TEST(PlayerDamageIntake, AHitThatThePerfectBlockMoreThanStoppedTakesNoArmourAndGivesNone) {
    PlayerFightFixture f;
    auto& p = f.P();
    p.armorDefense = 0.0f;
    p.armorMax = 1.0f;
    p.armorCurr = 0.6f;
    p.StartBlocking();
    f.Seconds(0.1);
    const float before = p.health;
    // One defence minus 2.5 leaves -1.5 defences. That remainder has to count as zero, since
    // subtracting a negative amount would add health and armour points.
    p.DealDamage(p.shieldDefaultDefense, 0.0f, DamageType::SIMPLE);  // 2.5 defences are taken off
    EXPECT_FLOAT_EQ(p.health, before);
    EXPECT_FLOAT_EQ(p.armorCurr, 0.6f);
    EXPECT_FLOAT_EQ(game::HUD_HealthBar_new::inst->armourLineTransform->localScale.x,
                    0.6f * p.armorShowPercentMultiplier);
}

TEST(PlayerDamageIntake, TheArmourPiecesFixTheFightsHealthArmourAndAttack) {
    struct Case {
        const char* why;
        bool top;
        bool bottom;
    };
    const Case cases[] = {
        {"both pieces", true, true}, {"only the top piece", true, false}, {"none", false, false}};
    using Spec = game::EquipmentSpec::CompareType;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlayerFightFixture f(false);
        auto& p = f.P();
        float hp = 0.0f, defense = 0.0f, armour = 0.0f, attack = 0.0f;
        for (const auto& [id, worn] : {std::pair{401, c.top}, std::pair{501, c.bottom}}) {
            if (!worn) continue;
            const game::EquipItem* item = f.Equip(id);
            hp += item->GetSpecValue(Spec::Add_health) / 100.0f;
            defense += item->GetSpecValue(Spec::Defense) / 100.0f;
            armour += item->GetSpecValue(Spec::Armour) / 100.0f;
            attack += item->GetSpecValue(Spec::Add_attack) / 100.0f;
        }
        EXPECT_EQ(static_cast<bool>(p.armorTop), c.top);
        EXPECT_EQ(static_cast<bool>(p.armorBottom), c.bottom);
        // Has to follow the equipping: it derives the totals from the pieces worn and fills the
        // health up to the new maximum.
        p.CalculateHealthArmorParams();
        EXPECT_FLOAT_EQ(p.healthMax, 1.0f + hp);
        EXPECT_FLOAT_EQ(p.health, p.healthMax);
        EXPECT_FLOAT_EQ(p.armorDefense, defense);
        EXPECT_FLOAT_EQ(p.armorMax, armour);
        EXPECT_FLOAT_EQ(p.weaponDamageMultiplier, 1.0f + attack);
        EXPECT_EQ(p.getShowArmor(), c.top || c.bottom);
        EXPECT_FLOAT_EQ(p.armorShowPercentMultiplier, c.top && c.bottom ? 1.0f : 0.5f);
        if (!p.getShowArmor()) continue;
        // Half the points are spent, so GetArmorPercent(false) gives 0.5, while the line shows 0.5
        // * 0.5 = 0.25 with one piece and 0.5 with both.
        p.DealDamage(armour / 2.0f, 0.0f, DamageType::SIMPLE);
        EXPECT_NEAR(game::HUD_HealthBar_new::inst->armourLineTransform->localScale.x,
                    0.5f * p.armorShowPercentMultiplier, 1e-5f)
            << "one piece shows half the armour fraction";
        EXPECT_NEAR(p.GetArmorPercent(false), 0.5f, 1e-5f);
    }
}

TEST(PlayerDamageIntake, ASpecTheArmourLacksContributesNothing) {
    using Spec = game::EquipmentSpec::CompareType;
    PlayerFightFixture f(false);
    auto& p = f.P();
    game::EquipItem* item = f.Equip(401);
    ASSERT_NE(item, nullptr);
    game::EquipmentSpec defense;
    defense.typeName = Spec::Defense;
    defense.currValue = 20.0f;
    // Replacing the list leaves Defense as the one spec, so lookups for health, armour and attack
    // find nothing; each must add 0 and not a marker for a missing value.
    item->upgradeableSpecs = {defense};
    p.CalculateHealthArmorParams();
    EXPECT_FLOAT_EQ(p.healthMax, p.healthMaxStd);
    EXPECT_FLOAT_EQ(p.armorMax, 0.0f);
    EXPECT_FLOAT_EQ(p.weaponDamageMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(p.armorDefense, 0.2f);
}

TEST(PlayerDamageIntake, AHitOfNothingChangesNothing) {
    for (const bool blocking : {false, true}) {
        SCOPED_TRACE(blocking ? "blocking" : "unguarded");
        PlayerFightFixture f;
        auto& p = f.P();
        p.armorDefense = 0.1f;
        p.armorMax = p.armorCurr = 0.5f;
        if (blocking) p.StartBlocking();
        f.Seconds(0.1);
        const float hud = game::HUD_HealthBar_new::inst->healthLineTransform->localScale.x;
        const float hudArmour = game::HUD_HealthBar_new::inst->armourLineTransform->localScale.x;
        // The minimum of 0.2 must not lift a hit of 0, though a minimum does raise 0.43 to 0.45 in
        // the armour table.
        p.DealDamage(0.0f, 0.2f, DamageType::SIMPLE);
        EXPECT_FLOAT_EQ(p.health, 1.0f);
        EXPECT_FLOAT_EQ(p.armorCurr, 0.5f);
        EXPECT_FALSE(std::isnan(game::HUD_HealthBar_new::inst->healthLineTransform->localScale.x));
        EXPECT_FLOAT_EQ(game::HUD_HealthBar_new::inst->healthLineTransform->localScale.x, hud);
        EXPECT_FLOAT_EQ(game::HUD_HealthBar_new::inst->armourLineTransform->localScale.x, hudArmour);
        EXPECT_TRUE(p.commonAvailable());
        // At 0.1 s the block is in its perfect window, where a real SIMPLE hit would stun the
        // enemy.
        EXPECT_FALSE(game::EnemyController::inst->enemyCurr->stunned);
    }
}

TEST(PlayerDamageIntake, HitsOutsideTheFightOrDuringALessonChangeNothing) {
    struct Case {
        const char* why;
        void (*arrange)(PlayerFightFixture&);
    };
    const Case cases[] = {
        {"the dodge lesson runs",
         [](PlayerFightFixture&) { game::TutorialController::inst->dodgeTutorialActive = true; }},
        {"the block lesson runs",
         [](PlayerFightFixture&) { game::TutorialController::inst->blockTutorialActive = true; }},
        {"the fight is over",
         [](PlayerFightFixture&) { game::GameManager::inst->SetGameState(game::GSt_lvlComplete::inst); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlayerFightFixture f;
        c.arrange(f);
        // Five times the full health, of the kind that lands even during a dodge, so nothing but
        // the arranged state can spare the robot.
        f.P().DealDamage(5.0f, 0.0f, DamageType::UNAVOIDABLE_PROJECTILE);
        EXPECT_FLOAT_EQ(f.P().health, 1.0f);
        EXPECT_TRUE(f.P().commonAvailable());
    }

    // A dodged hit only counts, even outside the fight.
    PlayerFightFixture f;
    game::DailyMission& dodged = Counting(game::DailyMissionsController::inst->dm_dodgeHit);
    f.P().Dodge(false);
    // The dodge starts while the fight is on; ending the fight before the hit shows that a dodge
    // is recognised ahead of the state check.
    game::GameManager::inst->SetGameState(game::GSt_lvlComplete::inst);
    f.P().DealDamage(5.0f, 0.0f, DamageType::HARD);
    EXPECT_EQ(dodged.amountHas, 1);
    EXPECT_FLOAT_EQ(f.P().health, 1.0f);
}

TEST(PlayerDamageIntake, AHitWithoutAReactionSparesThePreparedAttackUnlessItKnocksOut) {
    for (const bool fatal : {false, true}) {
        SCOPED_TRACE(fatal ? "fatal" : "survived");
        PlayerFightFixture f(false);
        auto& p = f.P();
        p.PrepareAttackHandR();
        f.Seconds(0.2);
        // 1.0 is the full health, so the fatal hit ends at exactly 0. With 0.3 the punch goes on
        // preparing, as 0.2 s is short of its 0.70 s.
        p.DealDamage(fatal ? 1.0f : 0.3f, 0.0f, DamageType::DONT_ANIMATE);
        EXPECT_EQ(p.actionPreparing, !fatal);
        EXPECT_EQ(f.State(), fatal ? game::GameStateType::LEVEL_LOST : game::GameStateType::ACTIVE);
        f.Frames(1);
        // A knock-out is animated even for a hit that asks for no reaction.
        EXPECT_EQ(f.RobotHeadsTo("KnockOut"), fatal);
        EXPECT_EQ(f.RobotHeadsTo("RIGHT Punch Prepare"), !fatal) << "no hit reaction";
    }
}
