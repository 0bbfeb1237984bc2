// The shipped input scripts played from a fresh save, frame by frame as the program plays them:
// the road of a whole fight, from the menu's Play through the first fight's lesson to the menu
// of the next level, and the retry road of a fight lost on purpose.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/Analytics.h"
#include "engine/services/AttributionService.h"
#include "engine/services/ProgressionService.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "game/battle/PlayerController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/ui/ButtonRepair.h"
#include "game/ui/GUImessage.h"
#include "game/ui/MenuGamover.h"
#include "game/ui/TutorialController.h"
#include "game/ui/tutorial/JHand.h"
#include "support/RunGame.h"
#include "support/ScriptedGame.h"
#include "support/TempDir.h"

namespace {

using game::GameStateType;
using game::PlayerPrefsController;
using S = GameStateType;

constexpr double kFrame = 1.0 / 60.0;

struct Moment {
    std::string what;
    double at = 0.0;
};

// What happened, and when: every change of game state, every step of the first fight's lesson
// (with whether the fight stood frozen under the hand when the player's press ended it) and a
// few one-off sights.
struct Road {
    std::vector<std::pair<S, double>> states;
    std::vector<Moment> lesson;
    std::vector<Moment> sights;
    bool pressedFrozenUnderTheHand = true;
    float enemyHealthAtStart = -1.0f;
    float lowestEnemyHealth = 1e9f;
    float lowestPlayerHealth = 1e9f;

    double When(const std::string& what) const {
        for (const Moment& m : sights)
            if (m.what == what) return m.at;
        return -1.0;
    }
};

const char* LessonStep() {
    const game::TutorialController& t = *game::TutorialController::inst;
    if (t.dodgeTutorialActive) return "dodge";
    if (t.dragTutorialActive) return "drag";
    if (t.punchTutorialActive) return "punch";
    if (t.blockTutorialActive) return "block";
    return "none";
}

bool HandShown() {
    return game::JHand::inst->GetGameObject().ActiveSelf();
}

Road Play(ScriptedGame& game, double seconds) {
    Road road;
    std::string step = "none";
    bool frozenUnderHand = false;
    auto sight = [&](const std::string& what, bool seen) {
        if (seen && road.When(what) < 0.0) road.sights.push_back({what, game.Now()});
    };
    while (game.Now() < seconds - 1e-6) {
        game.Step();
        const double now = game.Now();
        if (road.states.empty() || road.states.back().first != game.State())
            road.states.emplace_back(game.State(), now);
        const std::string current = LessonStep();
        if (current != step) {
            // Each step but the punch is ended by a press made while frozen under the hand.
            if (step == "dodge" || step == "drag" || step == "block")
                road.pressedFrozenUnderTheHand = road.pressedFrozenUnderTheHand && frozenUnderHand;
            road.lesson.push_back({current, now});
            step = current;
        }
        frozenUnderHand = engine::Time::TimeScale() == 0.0f && HandShown();

        // From the start of the fight to its end, the blow that ends it included.
        const bool fight =
            game.State() == S::ACTIVE || game.State() == S::LEVEL_COMPLETE || game.State() == S::LEVEL_LOST;
        const game::Enemy* enemy = game::EnemyController::inst->enemyCurr.Get();
        if (enemy && fight) {
            if (road.enemyHealthAtStart < 0.0f) road.enemyHealthAtStart = enemy->health;
            road.lowestEnemyHealth = std::min(road.lowestEnemyHealth, enemy->health);
            road.lowestPlayerHealth = std::min(road.lowestPlayerHealth, game::PlayerController::inst->health);
        }
        const game::GUImessage& announcer = *game::GUImessage::inst;
        sight("the announcer's fight message", announcer.isActive && announcer.text_main->text == "战斗！");
        sight("the end panel",
              game::MenuGamover::inst->flowChecker.currState == game::FlowChecker::FlowState::ON);
        sight("the Repair button",
              game::ButtonRepair::inst->flowChecker.currState == game::FlowChecker::FlowState::ON);
    }
    return road;
}

void ExpectStates(const Road& road, const std::vector<std::pair<S, double>>& expected) {
    ASSERT_EQ(road.states.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(game::GameManager::StateName(expected[i].first));
        EXPECT_EQ(road.states[i].first, expected[i].first);
        EXPECT_NEAR(road.states[i].second, expected[i].second, kFrame / 2);
    }
}

std::vector<std::string> AnalyticsEvents() {
    return engine::Services::GetLocalAnalytics()->EventsInMemory();
}

std::vector<std::pair<engine::ProgressionStatus, std::string>> ProgressionEvents() {
    std::vector<std::pair<engine::ProgressionStatus, std::string>> out;
    for (const auto& e : engine::Services::GetLocalProgression()->Events())
        out.emplace_back(e.status, e.progression);
    return out;
}

std::string Parameter(const engine::AttributionEvent& e, const std::string& name) {
    for (const auto& [key, value] : e.callbackParameters)
        if (key == name) return value;
    return "(none)";
}

TEST(DemoSession, TheFirstFightRunsFromPlayThroughTheLessonAndTheWinToTheNextLevel) {
    ScriptedGame game(ScriptedGame::Demo("first-fight.txt"));
    ASSERT_TRUE(game.bound) << game.error;
    ASSERT_EQ(PlayerPrefsController::level, 1);
    ASSERT_EQ(PlayerPrefsController::golda, 0);

    const Road road = Play(game, 25.0);

    ExpectStates(road, {{S::PREPARE, 1 * kFrame},
                        {S::ACTIVE, 3.6},
                        {S::LEVEL_COMPLETE, 12.717},
                        {S::CLEANUP, 21.933},
                        {S::PREPARE, 22.7}});
    // The announcer calls the fight during the entrance.
    EXPECT_NEAR(road.When("the announcer's fight message"), 2.6, kFrame / 2);

    // The lesson: each step ends on the script's press, made while the hand showed it.
    const std::vector<std::pair<std::string, double>> lesson = {
        {"dodge", 3.6}, {"drag", 5.5}, {"punch", 7.8}, {"none", 8.7}};
    ASSERT_EQ(road.lesson.size(), lesson.size());
    for (size_t i = 0; i < lesson.size(); ++i) {
        SCOPED_TRACE(lesson[i].first);
        EXPECT_EQ(road.lesson[i].what, lesson[i].first);
        EXPECT_NEAR(road.lesson[i].at, lesson[i].second, kFrame / 2);
    }
    EXPECT_TRUE(road.pressedFrozenUnderTheHand);

    // The fight: three punches on the enemy's body bring it down before its first blow of the
    // fight; the lesson's blow was dodged.
    EXPECT_FLOAT_EQ(road.enemyHealthAtStart, 0.3f);
    EXPECT_EQ(road.lowestEnemyHealth, 0.0f);
    EXPECT_EQ(road.lowestPlayerHealth, game::PlayerController::inst->healthMax);
    // Next is pressed once the end panel has slid in.
    EXPECT_GT(road.When("the end panel"), 12.717);
    EXPECT_LT(road.When("the end panel"), 20.0);

    EXPECT_EQ(PlayerPrefsController::level, 2);
    EXPECT_EQ(PlayerPrefsController::golda, 100);
    EXPECT_FALSE(PlayerPrefsController::playerRobotIsDamaged());
    EXPECT_EQ(game.run.Summary().fightsWon, 1);
    EXPECT_EQ(game.run.Summary().fightsLost, 0);

    // The services: the fight's start and win, the kit's campaign event 6 s after the remote
    // values, and the battle's record reported by the menu.
    EXPECT_EQ(AnalyticsEvents(),
              (std::vector<std::string>{"level_1_start", "attribution_campaign_Organic", "level_1_win"}));
    using P = engine::ProgressionStatus;
    EXPECT_EQ(ProgressionEvents(),
              (std::vector<std::pair<P, std::string>>{{P::Start, "level0001"}, {P::Complete, "level0001"}}));
    const auto& attribution = engine::Services::GetLocalAttribution()->Events();
    ASSERT_EQ(attribution.size(), 2u);
    EXPECT_EQ(attribution[0].token, "qxr4tn");
    EXPECT_EQ(Parameter(attribution[0], "level_finished"), "1");
    EXPECT_EQ(Parameter(attribution[0], "result"), "1");
    EXPECT_EQ(Parameter(attribution[0], "coins"), "100");
    EXPECT_EQ(Parameter(attribution[0], "enemy_HP"), "30");
    EXPECT_EQ(attribution[1].token, "b7m3wz");
    EXPECT_EQ(Parameter(attribution[1], "economy"), "1");
    EXPECT_EQ(Parameter(attribution[1], "status"), "win");
}

TEST(DemoSession, AFightLostOnPurposeTakesTheRetryRoadToARepairedRobot) {
    ScriptedGame game(ScriptedGame::Demo("lost-fight.txt"));
    ASSERT_TRUE(game.bound) << game.error;

    const Road withRepairButton = Play(game, 39.0);
    ExpectStates(withRepairButton, {{S::PREPARE, 1 * kFrame},
                                    {S::ACTIVE, 3.6},
                                    {S::LEVEL_LOST, 31.533},
                                    {S::CLEANUP, 36.933},
                                    {S::PREPARE, 37.7}});
    EXPECT_GT(withRepairButton.lowestEnemyHealth, 0.0f);
    EXPECT_EQ(withRepairButton.lowestPlayerHealth, 0.0f);
    EXPECT_LT(withRepairButton.When("the end panel"), 35.0);  // Retry is pressed on it
    EXPECT_LT(withRepairButton.When("the Repair button"), 39.0);
    EXPECT_EQ(PlayerPrefsController::golda, 25);
    EXPECT_EQ(PlayerPrefsController::level, 1);
    EXPECT_TRUE(PlayerPrefsController::playerRobotIsDamaged());

    Play(game, 42.0);  // the Repair press at 39.5 s
    EXPECT_FALSE(PlayerPrefsController::playerRobotIsDamaged());
    EXPECT_EQ(game::PlayerController::inst->health, game::PlayerController::inst->healthMax);
    EXPECT_EQ(game.State(), S::PREPARE);
    EXPECT_EQ(game.run.Summary().fightsLost, 1);

    EXPECT_EQ(AnalyticsEvents(),
              (std::vector<std::string>{"level_1_start", "attribution_campaign_Organic", "level_1_lose"}));
    using P = engine::ProgressionStatus;
    EXPECT_EQ(ProgressionEvents(),
              (std::vector<std::pair<P, std::string>>{{P::Start, "level0001"}, {P::Fail, "level0001"}}));
    const auto& attribution = engine::Services::GetLocalAttribution()->Events();
    ASSERT_EQ(attribution.size(), 2u);
    EXPECT_EQ(Parameter(attribution[0], "result"), "0");
    EXPECT_EQ(Parameter(attribution[1], "status"), "lose");
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program itself, twice on one data folder, as two `make run`s: the first wins the first
// fight and saves; the second starts from that save at level 2, where the 100 coins won buy the
// shield box and its lesson waits on the loot-box tab before the next fight.
TEST(DemoSession, TheSavedGameOutlivesTheProgram) {
    TempDir dir;
    const std::string args =
        "--data " + dir.File("data") + " --input " + ScriptedGame::Demo("first-fight.txt") + " --seconds 25";
    std::string first;
    ASSERT_EQ(RunGame(args, &first), 0) << first;
    EXPECT_NE(first.find("velkaron: level 2, 100 coins, 0 cores; fights won 1, lost 0; 1500 frames"),
              std::string::npos)
        << first;
    EXPECT_NE(ReadFile(dir.File("data/events.jsonl")).find("level_1_win"), std::string::npos);
    EXPECT_NE(ReadFile(dir.File("data/attribution.jsonl")).find("qxr4tn"), std::string::npos);

    std::string second;
    ASSERT_EQ(RunGame(args, &second), 0) << second;
    EXPECT_EQ(second.find("LEVEL 1"), std::string::npos) << second;
    EXPECT_NE(second.find("LEVEL 2\n"), std::string::npos) << second;
    EXPECT_NE(second.find("menu lesson: the loot box of stage 0"), std::string::npos) << second;
    EXPECT_EQ(second.find("game state: ACTIVE"), std::string::npos) << second;
    EXPECT_NE(second.find("velkaron: level 2, 100 coins"), std::string::npos) << second;
}

}  // namespace
