// The trooper robot: the flag that readies its sixth part (where the galaxy robot's own flag
// does not count) and its louder, lower voice as the soldier.
#include "game/monsters/AngryTrooperRobot/AngryTrooperRobot.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioJournal.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/EnemyModule.h"
#include "support/FightFixture.h"

using game::AngryGalaxyRobot;

namespace {

// Both ids are read as AngryGalaxyRobot below, so the same test body can run either robot.
constexpr int kGalaxy = 5;
constexpr int kTrooper = 6;

}  // namespace

// Each row sets one of the two flags and clears the other, which shows that each robot answers to
// its own flag and ignores the other's.
TEST(AngryTrooperRobot, ItsFlagReadiesTheSixthPartAndTheGalaxyRobotsDoesNot) {
    struct Case {
        int id;
        bool galaxyRobot;
        bool soldierRobot;
        bool sixthPart;
    };
    const Case cases[] = {
        {kTrooper, false, true, true},
        {kTrooper, true, false, false},
        {kGalaxy, false, true, false},
        {kGalaxy, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.galaxyRobot ? " galaxy" : "") +
                     (c.soldierRobot ? " soldier" : ""));
        FightFixture fight({.enemyID = c.id, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryGalaxyRobot& robot = *fight.EnemyAs<AngryGalaxyRobot>();
        // The flags go in before Init and Prepare are run again, since the fixture has already
        // started the fight with the scene's own values.
        robot.SetFlag("galaxyRobot", c.galaxyRobot);
        robot.SetFlag("soldierRobot", c.soldierRobot);
        robot.Init();
        robot.Prepare(false, 5, game::MissionHardType::EASY, 0, false);
        EXPECT_EQ(robot.PreparesBodyPart(AngryGalaxyRobot::EXTRA_PART), c.sixthPart);
        EXPECT_EQ(robot.bodyParts[AngryGalaxyRobot::EXTRA_PART]->GetGameObject().ActiveSelf(), c.sixthPart);
        // A control: the ordinary hand stays active in every row, so a missing sixth part is not
        // just a robot with nothing shown.
        EXPECT_TRUE(robot.bodyParts[AngryGalaxyRobot::RIGHT_HAND]->GetGameObject().ActiveSelf());
    }
}

TEST(AngryTrooperRobot, ItsVoiceIsLouderAndLowerAsTheSoldier) {
    struct Case {
        int id;
        bool soldier;
        const char* clip;
        float volume, pitch;
    };
    // The volume goes with the robot and the pitch also with the flag: the trooper is at 1.25
    // either way, but drops from 1.0 to 0.7 as the soldier.
    const Case cases[] = {
        {kGalaxy, false, "galaxy_robot_tease", 1.0f, 0.9f},
        {kTrooper, true, "trooper_robot_tease", 1.25f, 0.7f},
        {kTrooper, false, "trooper_robot_tease", 1.25f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip + std::string(c.soldier ? " soldier" : ""));
        FightFixture fight({.enemyID = c.id, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryGalaxyRobot& robot = *fight.EnemyAs<AngryGalaxyRobot>();
        robot.SetFlag("soldierRobot", c.soldier);
        engine::AudioJournal::Clear();
        robot.Tease();
        // The voice comes with a delay: silent at 0.05 s, heard by 0.15 s.
        fight.Seconds(0.05f);
        EXPECT_EQ(engine::AudioJournal::CountPlays(c.clip), 0);
        fight.Seconds(0.1f);
        const engine::AudioEvent* voice = engine::AudioJournal::LastPlay();
        // Guards the reads below when nothing was played.
        ASSERT_NE(voice, nullptr);
        EXPECT_EQ(voice->ClipName(), c.clip);
        EXPECT_FLOAT_EQ(voice->volumeScale, c.volume);
        EXPECT_FLOAT_EQ(voice->pitch, c.pitch);
    }
}
