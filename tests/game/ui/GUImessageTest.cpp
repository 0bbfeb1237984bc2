/*
 * Drives the battle announcer frame by frame in a small hand-built scene and checks its text, its
 * place and how long it stays busy. A test asks for a message through one of the Show calls, steps
 * the scene at a fixed rate and reads the announcer's own fields, with isActive telling when the
 * message has ended. Requests made while it is busy go through a single waiting slot,
 * nextPriorMsg, and CancelRemote ends a held message. The later tests add an enemy director, whose
 * challenge series sets the wording and whose current enemy decides whether a gong follows.
 */
#include "game/ui/GUImessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/battle/AnnouncerContent.h"
#include "content/core/SoundContent.h"
#include "engine/audio/AudioJournal.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/battle/GameManager.h"
#include "game/core/Tween.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "support/TestEnemy.h"
#include "support/TestScene.h"

using engine::AudioJournal;
using game::GUImessage;
using Type = GUImessage::MsgSpecialType;

namespace {

// The authored announcer on a canvas, with the sound player and a tween host.
class GUImessageTest : public ::testing::Test {
protected:
    // A power of two, so a sum of steps carries no rounding error and a tolerance of 2 * dt is
    // exactly two frames.
    static constexpr float dt = 1.0f / 64.0f;

    GUImessageTest() {
        engine::GameObject& host = scene.Object("GameManager");
        host.AddComponent<game::TweenController>().Init();
        host.AddComponent<game::GameManager>().SetEnabled(false);
        game::PlayerPrefsController::sound = true;
        content::BuildSoundPlayer(scene.world);
        engine::GameObject& gui = scene.Object("GUI");
        gui.AddComponent<engine::Canvas>();
        msg = &content::BuildGUImessage(scene.world, &gui.GetTransform());
        // One frame runs before the journal is cleared, so start-up sounds and those of an earlier
        // test do not count in CountPlays or Gong.
        scene.Step(dt);
        AudioJournal::Clear();
    }

    double Now() const { return engine::Time::RealtimeSinceStartupPrecise(); }
    // Real seconds until the announcer is idle again; -1 when it is still busy after `limit`.
    double SecondsUntilIdle(double limit = 10.0) {
        // An announcer that is already idle gives 0, so callers ask for more than 0: that rejects
        // both a message that never started and the -1 of one that never ended.
        const double start = Now();
        while (msg->isActive) {
            if (Now() - start > limit) return -1.0;
            scene.Step(dt);
        }
        return Now() - start;
    }
    void StepSeconds(float s) { scene.StepSeconds(s, dt); }
    const std::string& Text() const { return msg->text_main->text; }
    float Alpha() const { return msg->text_main->color.a; }
    float MainY() const { return msg->mainRT->anchoredPosition.y; }

    TestScene scene;
    GUImessage* msg = nullptr;
};

TEST_F(GUImessageTest, StartsIdleAndParkedOffScreen) {
    EXPECT_EQ(GUImessage::inst.Get(), msg);
    EXPECT_FALSE(msg->isActive);
    EXPECT_FLOAT_EQ(MainY(), 10000.0f);
}

TEST_F(GUImessageTest, AFightMessageLastsItsRealTimeWhateverTheTimeScale) {
    // At scale 0 game time stands still, so the message can end there only if its whole course
    // runs on real time.
    for (const float scale : {1.0f, 0.2f, 0.0f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        const double start = Now();
        msg->ShowFight();
        EXPECT_TRUE(msg->isActive);
        EXPECT_EQ(Text(), "战斗！");
        EXPECT_EQ(msg->text_shadow->text, "战斗！");
        EXPECT_FLOAT_EQ(MainY(), -70.0f);
        // Fight style.
        const engine::Text& t = *msg->text_main;
        EXPECT_FLOAT_EQ(t.color.r, 1.0f);
        EXPECT_FLOAT_EQ(t.color.g, 240.0f / 255.0f);
        EXPECT_FLOAT_EQ(t.color.b, 0.0f);
        EXPECT_EQ(t.fontStyle, engine::FontStyle::BoldItalic);
        EXPECT_FLOAT_EQ(t.outlineWidth, 0.261f);
        EXPECT_FLOAT_EQ(t.underlayColor.r, 75.0f / 255.0f);

        StepSeconds(0.6f);  // the entry is over: at rest, full size, opaque
        EXPECT_FLOAT_EQ(msg->txtRT->anchoredPosition.x, 0.0f);
        EXPECT_FLOAT_EQ(msg->txtRT->anchoredPosition.y, -140.0f);
        EXPECT_FLOAT_EQ(msg->txtRT->GetTransform().localScale.x, 1.0f);
        EXPECT_FLOAT_EQ(Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(msg->text_shadow->color.a, 1.0f);
        // About 1.6 s in: 0.55 s of entry and 1 s of stay are over, and the 0.3 s fade that ends
        // at 1.85 s is partly done.
        StepSeconds(1.0f);  // into the fade-out
        EXPECT_LT(Alpha(), 1.0f);
        EXPECT_GT(Alpha(), 0.0f);
        ASSERT_GT(SecondsUntilIdle(), 0.0);
        EXPECT_NEAR(Now() - start, 1.85, 2 * dt);
        // The end leaves the text transparent and parked off screen again, which is the state the
        // next time scale starts from.
        EXPECT_FLOAT_EQ(Alpha(), 0.0f);
        EXPECT_FLOAT_EQ(MainY(), 10000.0f);
    }
}

TEST_F(GUImessageTest, TheTextComesFromOneOfThreePlacesWithASmallTilt) {
    std::set<std::pair<float, float>> starts;
    for (int i = 0; i < 15; ++i) {
        msg->ShowMessage(false, false, "x", 0.0f, 0.0f, Type::Fight);
        const engine::Vector2 s = msg->txtStartPos;
        starts.insert({s.x, s.y});
        // The path is the resting place (0, -140) minus the start: from (-300, -135) it is (300,
        // -5), from (0, 60) it is (0, -200).
        EXPECT_FLOAT_EQ(msg->txtDiffPos.x, 0.0f - s.x);
        EXPECT_FLOAT_EQ(msg->txtDiffPos.y, -140.0f - s.y);
        EXPECT_LE(std::abs(msg->txtLEAs.z), 3.5f);
        ASSERT_GT(SecondsUntilIdle(), 0.0);
    }
    // The set drops repeats, so the fifteen messages must have used each of these starts at least
    // once and no fourth one.
    const std::set<std::pair<float, float>> expected{{0.0f, 60.0f}, {-300.0f, -135.0f}, {300.0f, -135.0f}};
    EXPECT_EQ(starts, expected);
}

TEST_F(GUImessageTest, ADefeatStaysAndWobblesUntilCancelledThenFades) {
    msg->ShowDefeat();
    EXPECT_EQ(AudioJournal::CountPlays("defeat"), 1);
    EXPECT_EQ(Text(), "失败！");
    EXPECT_FLOAT_EQ(MainY(), 0.0f);
    EXPECT_FLOAT_EQ(msg->text_main->color.g, 57.0f / 255.0f);
    EXPECT_FLOAT_EQ(msg->text_main->color.b, 128.0f / 255.0f);
    float largestTilt = 0.0f;
    const double start = Now();
    // Six seconds is far beyond the 1.85 s of a timed message, so still being active shows that
    // the defeat is held.
    while (Now() - start < 6.0) {
        scene.Step(dt);
        // The angle is made signed first, because a tilt of -3 degrees can read as 357 and would
        // pass for a huge swing. Taking off the message's own tilt leaves just the wobble.
        const float z = game::Tween::SimplifyEulerAxis(msg->txtRT->GetTransform().LocalEulerAngles().z);
        largestTilt = std::max(largestTilt, std::abs(z - msg->txtLEAs.z));
    }
    EXPECT_TRUE(msg->isActive);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_GT(largestTilt, 3.0f) << "the authored wobble swings up to 6 degrees";
    msg->CancelRemote();
    EXPECT_NEAR(SecondsUntilIdle(), 0.3, 2 * dt);
}

TEST_F(GUImessageTest, AFightDuringAHeldDefeatFollowsTheCancelAndTheFade) {
    msg->ShowDefeat();
    StepSeconds(2.0f);
    // A held message is not replaced: the fight goes into the waiting slot and the text on screen
    // stays.
    msg->ShowFight();
    EXPECT_EQ(Text(), "失败！");
    EXPECT_TRUE(msg->nextPriorMsg.demanded);
    StepSeconds(2.0f);
    EXPECT_EQ(Text(), "失败！");
    msg->CancelRemote();
    // Stops one frame short of the end of the 0.3 s fade; the two frames after it cross that end,
    // so the change of text is pinned to it.
    StepSeconds(0.3f - dt);
    EXPECT_EQ(Text(), "失败！");
    StepSeconds(2 * dt);
    EXPECT_EQ(Text(), "战斗！");
    EXPECT_FLOAT_EQ(MainY(), -70.0f);
    EXPECT_FALSE(msg->nextPriorMsg.demanded);
    EXPECT_NEAR(SecondsUntilIdle(), 1.85, 3 * dt) << "a timed message, not held";
}

TEST_F(GUImessageTest, WhileBusyTheLastPriorityMessageWinsAndOthersAreDropped) {
    msg->ShowFight();
    msg->ShowMessage(true, false, "A", 10.0f, 0.5f, Type::Fight);
    msg->ShowMessage(true, false, "B", 20.0f, 0.5f, Type::Fight);
    // This call does not ask for priority, so it must be dropped. Had it taken the slot, its text
    // would be shown in place of "B".
    msg->ShowChallengeLevel(2, 3);
    std::vector<std::string> shown;
    while (msg->isActive) {
        // Notes a text when it differs from the last one noted, so a message counts once however
        // many frames it stays. "A" must be missing because "B" overwrote it in the slot.
        if (shown.empty() || shown.back() != Text()) shown.push_back(Text());
        scene.Step(dt);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"战斗！", "B"}));
}

TEST_F(GUImessageTest, CancelRemoteDuringTheEntryOfAHeldMessageSkipsTheStay) {
    const double start = Now();
    msg->ShowDefeat();
    StepSeconds(0.2f);
    // The cancel comes 0.2 s into the 0.55 s entry. The entry still plays to its end and the fade
    // follows at once, 0.85 s in total.
    msg->CancelRemote();
    EXPECT_FALSE(msg->cancelRemoteActive);
    EXPECT_GT(SecondsUntilIdle(), 0.0);
    EXPECT_NEAR(Now() - start, 0.55 + 0.3, 2 * dt);
}

TEST_F(GUImessageTest, CancelRemoteDropsAWaitingMessageButLetsATimedOneEnd) {
    const double start = Now();
    msg->ShowFight();
    msg->ShowMessage(true, false, "B", 0.0f, 1.0f, Type::Fight);
    // Empties the slot but does not shorten the running fight. If "B" had stayed in the slot, the
    // busy time would pass 1.85 s and the last text would be "B".
    msg->CancelRemote();
    EXPECT_FALSE(msg->nextPriorMsg.demanded);
    EXPECT_GT(SecondsUntilIdle(), 0.0);
    EXPECT_NEAR(Now() - start, 1.85, 2 * dt);
    EXPECT_EQ(Text(), "战斗！");
}

TEST_F(GUImessageTest, CancelRemoteWhileIdleAndAnEmptyTextDoNothing) {
    msg->CancelRemote();
    // Both flags are set, so it is the empty text alone that turns this message away.
    msg->ShowMessage(true, true, "", 0.0f, 1.0f, Type::Loose);
    EXPECT_FALSE(msg->isActive);
    // A cancel with nothing to cancel must leave no flag set that could act on a later message.
    EXPECT_FALSE(msg->cancelRemoteActive);
    EXPECT_FLOAT_EQ(MainY(), 10000.0f);
}

TEST_F(GUImessageTest, ChallengeCountsReadAsNumberSlashCountOrLast) {
    struct Case {
        int x, of;
        const char* text;
    };
    // The same number 2 reads "2 /3" of three but as the last of two, so the wording depends on
    // the comparison with the count.
    for (const Case c : {Case{1, 3, "1 /3"}, Case{2, 3, "2 /3"}, Case{3, 3, "最后一个！"}, Case{1, 2, "1 /2"},
                         Case{2, 2, "最后一个！"}}) {
        SCOPED_TRACE(c.text);
        msg->ShowChallengeLevel(c.x, c.of);
        EXPECT_EQ(Text(), c.text);
        EXPECT_FLOAT_EQ(MainY(), -70.0f);
        ASSERT_GT(SecondsUntilIdle(), 0.0);
    }
}

// Fills the director's challenge series where it has one; false otherwise.
template <class Director>
bool SetSeries(Director& d, int current, int count) {
    // The members are tested on the template parameter, so for a director without them the first
    // branch is discarded and the file still compiles.
    if constexpr (requires {
                      d.challengeMissionActive, d.currChallengeMissionID, d.challengeMissionEnemies;
                  }) {
        d.challengeMissionActive = true;
        d.currChallengeMissionID = current;
        // The list may be a container with Drop and Add or a standard one. It is emptied first, or
        // a second call with 3 would leave six entries.
        if constexpr (requires { d.challengeMissionEnemies.Drop(); })
            d.challengeMissionEnemies.Drop();
        else
            d.challengeMissionEnemies.clear();
        for (int i = 0; i < count; ++i) {
            if constexpr (requires { d.challengeMissionEnemies.Add(nullptr); })
                d.challengeMissionEnemies.Add(nullptr);
            else
                d.challengeMissionEnemies.push_back({});
        }
        return true;
    } else {
        return false;
    }
}

TEST_F(GUImessageTest, TheFightMessageOfAChallengeShowsTheEnemysNumber) {
    struct Case {
        int current;
        const char* text;
    };
    auto& director = scene.Add<game::EnemyController>("enemies");
    game::EnemyController::inst = &director;
    // The current index counts from zero: 1 is the second enemy of three, 2 the last.
    for (const Case c : {Case{1, "2 /3"}, Case{2, "最后一个！"}}) {
        SCOPED_TRACE(c.text);
        if (!SetSeries(director, c.current, 3)) GTEST_SKIP() << "this director runs no challenge series";
        msg->ShowFight();
        EXPECT_EQ(Text(), c.text);
        ASSERT_GT(SecondsUntilIdle(), 0.0);
    }
}

}  // namespace

namespace {

// The gong of a fight against a boss or the league robot, as the sound player heard it.
const engine::AudioEvent* Gong() {
    // Returns the first match, so the journal has to be cleared between cases or an earlier gong
    // would answer for a later one.
    for (const engine::AudioEvent& e : AudioJournal::Events())
        if (e.OneShot() && e.ClipName() == "gong") return &e;
    return nullptr;
}

}  // namespace

TEST_F(GUImessageTest, TheGongFollowsTheFightMessageHalfASecondOfGameTimeLaterForBossesAndTheLeague) {
    struct Case {
        const char* why;
        game::EnemyType type;
        bool boss;
        float timeScale;
        bool gong;
    };
    const Case cases[] = {
        {"an ordinary monster", game::EnemyType::ORDINARY, false, 1.0f, false},
        {"a boss", game::EnemyType::BOSS, true, 1.0f, true},
        {"the league robot", game::EnemyType::PVP, false, 1.0f, true},
        {"a boss in slow motion waits longer", game::EnemyType::BOSS, true, 0.5f, true},
    };
    auto& director = scene.Add<game::EnemyController>("enemies");
    game::EnemyController::inst = &director;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto& enemy = scene.Add<TestEnemy>("enemy");
        enemy.enemyType = c.type;
        enemy.bossEnemy = c.boss;
        director.enemyCurr = &enemy;
        engine::Time::SetTimeScale(c.timeScale);
        AudioJournal::Clear();
        msg->ShowFight();
        // Turns half a second of game time into real seconds, the unit of StepSeconds: 0.5 at
        // scale 1, 1.0 at scale 0.5.
        const float wait = 0.5f / c.timeScale;
        // The checks stand two frames before and one frame after the due moment, so a gong that is
        // early or late fails.
        StepSeconds(wait - 2 * dt);
        EXPECT_EQ(Gong(), nullptr) << "not before half a second of game time";
        StepSeconds(3 * dt);
        const engine::AudioEvent* gong = Gong();
        ASSERT_EQ(gong != nullptr, c.gong);
        if (gong) {
            EXPECT_FLOAT_EQ(gong->volumeScale, 0.4f);
        }
        engine::Time::SetTimeScale(1.0f);
        // The next ShowFight needs an idle announcer, or it would wait in the slot. Even the slow
        // case has used only about 1.02 s of the 1.85 s here, so more than 0 remains.
        ASSERT_GT(SecondsUntilIdle(), 0.0);
    }
}
