// The game states driven through the whole scene: the fight's entrance, both ends of a fight
// and the way back to the menu, on a stepped clock.
#include <gtest/gtest.h>

#include <cmath>

#include "content/scene/GameScene.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/Services.h"
#include "game/GameStatics.h"
#include "game/battle/BackgroundController.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/GSt_active.h"
#include "game/battle/GSt_levelLost.h"
#include "game/battle/GSt_lvlComplete.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/GameState.h"
#include "game/battle/HUD_HealthBar_new.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/services/AdsController.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/ButtonRepair.h"
#include "game/ui/GUImessage.h"
#include "game/ui/MG_Win_EarningsView.h"
#include "game/ui/MG_Win_RV_Earning.h"
#include "game/ui/MM_Btn_Missions.h"
#include "game/ui/MM_Btn_PVP.h"
#include "game/ui/MenuGamover.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "game/ui/Menu_Gamover_Fail.h"
#include "game/ui/MissionCompleteText.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/TipsOnFail.h"
#include "game/ui/TutorialController.h"
#include "support/GameSceneFixture.h"

using game::GameStateType;
using game::PlayerPrefsController;
using S = GameStateType;

namespace {
// One simulated frame in seconds. Moments are sampled once per step, so a measured time may be
// late by up to a frame; that is why tolerances below are written as kFrame + 1e-3.
constexpr double kFrame = 1.0 / 60.0;

// From the menu into the fight: the Play button (level 1), or what a mission start does on
// later levels: it prepares the enemy, closes the menu and presses on.
void StartFight(GameSceneFixture& game) {
    // Level 1 goes through the real button, which takes the click once its flow is ON. An ASSERT
    // inside a helper ends the helper but not the calling test, so after a failed start the
    // caller's own checks still run and add their failures.
    if (PlayerPrefsController::level == 1) {
        ASSERT_TRUE(game.StepUntilOn(game::ButtonPlay::inst->flowChecker));
        game::ButtonPlay::inst->OnClick();
    } else {
        // Level 2 needs no call here because the scene already holds the default enemy for the
        // first levels. From level 3 on a fight without a prepared enemy does not start, and the
        // wait below would run out.
        if (PlayerPrefsController::level > 2) game::EnemyController::inst->PrepareDefault();
        game::NewMainMenu::inst->HideDown();
        game::GSt_prepare::inst->OnPlayButtonPressed();
    }
    ASSERT_GT(game.StepUntilState(S::ACTIVE, 5.0), 0.0);
}

// Two blows on purpose: 0.01 has to leave the fight in ACTIVE, which shows that an ordinary hit
// does not end it, and 5.0 then finishes the enemy. The last argument is the crit value, and at -1
// the plain damage counts. LEVEL_COMPLETE is set inside the second call, so callers may check the
// state without stepping a frame.
void WinFight(GameSceneFixture& game) {
    StartFight(game);
    game::EnemyController::inst->DealDamage(0.01f, false, -1.0f);
    ASSERT_EQ(game.State(), S::ACTIVE);
    game::EnemyController::inst->DealDamage(5.0f, false, -1.0f);
}

// Ends the fight with a single blow to the player. The tutorial flags are cleared after
// StartFight, because entering ACTIVE on the first two levels raises them. The state has changed
// when this returns, but the end screens still need frames to appear.
void LoseFight(GameSceneFixture& game) {
    StartFight(game);
    // A real blow lands only once the lesson's dodge or block step is over.
    game::TutorialController::inst->dodgeTutorialActive = false;
    game::TutorialController::inst->blockTutorialActive = false;
    game::PlayerController::inst->DealDamage(5.0f, 0.0f, game::DamageType::SIMPLE);
}

bool WinScreenUp() {
    return game::MenuGamover_Win_New::inst->GetGameObject().ActiveSelf();
}

// The end panel has slid in and takes its click.
bool PanelOn() {
    // An active object is not enough to tell that the panel can be pressed. After a loss the
    // object is switched on at about 1.83 s and the flow reaches ON some 0.45 s later, so tests
    // that press its buttons wait for this.
    return game::MenuGamover::inst->flowChecker.currState == game::FlowChecker::FlowState::ON;
}

const engine::Animator& RobotAnimator() {
    return *game::PlayerController::inst->playerRobot->animator;
}
// Matches the transition under way on layer 0, so it holds for the length of the blend and turns
// false again afterwards. A caller has to look at it frame by frame to catch it.
bool RobotTakes(const char* transition) {
    return RobotAnimator().GetAnimatorTransitionInfo(0).IsName(transition);
}
// During a blend the state being entered counts, otherwise the one playing. A move is therefore
// seen on the first frame of its blend and not when the blend has finished.
bool RobotHeadsTo(const char* state) {
    const engine::Animator& a = RobotAnimator();
    return a.IsInTransition(0) ? a.GetNextAnimatorStateInfo(0).IsName(state)
                               : a.GetCurrentAnimatorStateInfo(0).IsName(state);
}

// Compares whole event names, so "level_5_win" is not satisfied by a longer name that contains it.
bool Logged(const std::string& event) {
    for (const std::string& e : engine::Services::GetLocalAnalytics()->EventsInMemory())
        if (e == event) return true;
    return false;
}

// Counts instead of just finding, because repeats matter: a fight that is revived reports a second
// Start for the same level name.
int ProgressionCount(engine::ProgressionStatus status, const std::string& name) {
    int n = 0;
    for (const auto& e : engine::Services::GetLocalProgression()->Events())
        if (e.status == status && e.progression == name) ++n;
    return n;
}
}  // namespace

TEST(GameStates, PlayButtonEntranceFollowsItsTimeline) {
    GameSceneFixture game;
    ASSERT_TRUE(game.StepUntilOn(game::ButtonPlay::inst->flowChecker));
    // The clock is read before the click, so the offsets in the table count from the press itself.
    const double pressed = game.Now();
    game::ButtonPlay::inst->OnClick();
    EXPECT_EQ(game::ButtonPlay::inst->flowChecker.currState, game::FlowChecker::FlowState::FLOW_TO_OFF);
    // One point of the entrance: the expected offset from the press, the condition that shows it,
    // and the offset at which that condition first held. The initial -1 means not reached; if it
    // stays, the comparison at the end fails for that entry, since the expected times are
    // positive.
    struct Moment {
        const char* what;
        double at;
        std::function<bool()> reached;
        double seen = -1.0;
    };
    // Offsets in seconds from the press. The taunt and the announcement share 2.083; the buttons
    // and the HUD follow 0.4 s later at 2.483, and ACTIVE comes a full second after the taunt at
    // 3.083.
    Moment moments[] = {
        {"enemy arrives", 0.95,
         [] { return game::EnemyController::inst->enemyCurr->GetGameObject().ActiveSelf(); }},
        {"robot active", 1.75, [] { return RobotTakes("AnyState -> Idle"); }},
        {"taunt", 2.083, [] { return RobotHeadsTo("Tease"); }},
        {"announcement", 2.083, [] { return game::GUImessage::inst->text_main->text == "战斗！"; }},
        {"buttons", 2.483,
         [] { return game::ControlButtonsController::inst->buttonDodgeLeft->parentObject->ActiveSelf(); }},
        {"HUD", 2.483, [] { return game::HUD_HealthBar_new::inst->GetGameObject().ActiveSelf(); }},
        {"ACTIVE", 3.083, [&] { return game.State() == S::ACTIVE; }},
    };
    // Runs to 3.5 s, past the last expected moment at 3.083, so that a late one is still recorded
    // with its real time and the failure shows by how much it slipped.
    while (game.Now() - pressed < 3.5) {
        game.scene.Step(GameSceneFixture::kFrame);
        // Keeps the first sighting. Without the test on seen, a condition that lasts for many
        // frames would overwrite its time until the end of the loop.
        for (Moment& m : moments)
            if (m.seen < 0 && m.reached()) m.seen = game.Now() - pressed;
    }
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        EXPECT_NEAR(m.seen, m.at, kFrame + 1e-3);
    }
}

TEST(GameStates, ASecondPlayPressDuringTheEntranceIsIgnored) {
    GameSceneFixture game(5);
    LogCapture log;
    // The press goes straight to the prepare state, past the mission start that would have
    // prepared an enemy on level 5, so the test does it first.
    game::EnemyController::inst->PrepareDefault();
    game::GSt_prepare::inst->OnPlayButtonPressed();
    // Half a second in, the first entrance is still running: by the timeline above ACTIVE is
    // reached about three seconds after the press.
    game.scene.StepFrames(30);
    game::GSt_prepare::inst->OnPlayButtonPressed();
    ASSERT_GT(game.StepUntilState(S::ACTIVE), 0.0);
    EXPECT_EQ(log.Count("game state: ACTIVE"), 1);
    // A second announcement would wait behind the first, which is still on screen.
    EXPECT_TRUE(game::GUImessage::inst->isActive);
    // The message queue is checked as well as the state, since a repeated entrance could leave a
    // second announcement behind while the state log still shows one ACTIVE.
    EXPECT_FALSE(game::GUImessage::inst->nextPriorMsg.demanded);
    game.scene.StepFrames(180);  // no second entrance lands later
    EXPECT_EQ(log.Count("game state: ACTIVE"), 1);
    // The attempt is counted once too. A second press that slipped through would show up here even
    // if the state changed a single time.
    EXPECT_EQ(PlayerPrefsController::lvlAttempts, 1);
}

// A roster that cannot serve the level prepares nothing. Play with no enemy prepared, or a start
// after the map has closed, brings no fight and nothing waits for one.
TEST(GameStates, PlayWithNoEnemyPreparedStartsNothingAndLeavesTheMenuUsable) {
    for (const bool button : {true, false}) {
        SCOPED_TRACE(button ? "the menu's Play button" : "a start once the menus have closed");
        // The singletons and static fields outlive a fixture, so they are reset before the scene
        // is built for the next pass. The second pass would otherwise begin with what the first
        // one's fight left behind.
        game::ResetGameStatics();
        GameSceneFixture game(4);
        ASSERT_TRUE(game.StepUntilOn(game::ButtonPlay::inst->flowChecker));
        // Taking the current enemy away reproduces a level for which nothing was prepared; the
        // assertion below confirms that the prepare state sees it that way.
        game::EnemyController::inst->enemyCurr = nullptr;
        ASSERT_FALSE(game::GSt_prepare::EnemyIsPrepared());
        LogCapture log;
        if (button) {
            game::ButtonPlay::inst->OnClick();
        } else {
            game::NewMainMenu::inst->HideDown();
            // Half a second for the menu to go down, so that the start arrives after the menus
            // have closed, which is the second case under test.
            game.scene.StepFrames(30);
            game::GSt_prepare::inst->OnPlayButtonPressed();
        }
        EXPECT_EQ(log.Count(game::GSt_prepare::kNoEnemyLine), 1);
        EXPECT_FALSE(game::GSt_prepare::inst->entranceRunning);
        // Five seconds is longer than the whole entrance of about 3.1 s, so an entrance that had
        // been started or queued by mistake would have reached ACTIVE by now.
        game.scene.StepSeconds(5.0f);
        EXPECT_EQ(game.State(), S::PREPARE);
        // In the second pass the menu had been hidden before the refused start, so ON here means
        // it was brought back. In the first pass it means the click did not close it.
        EXPECT_EQ(game::NewMainMenu::inst->flowChecker.currState, game::FlowChecker::FlowState::ON);
        EXPECT_EQ(game::ButtonPlay::inst->flowChecker.currState, game::FlowChecker::FlowState::ON);
        // Once an enemy is prepared the same button starts the fight.
        game::EnemyController::inst->PrepareDefault();
        game::ButtonPlay::inst->OnClick();
        EXPECT_GT(game.StepUntilState(S::ACTIVE), 0.0);
    }
}

TEST(GameStates, FightHandlersTurnTheFingerIntoCentimetres) {
    GameSceneFixture game(5);
    const float dpi = engine::Screen::Dpi();
    game::ObservableParent* aim = game::ObservableParent::inst.Get();
    // A finger already down before ACTIVE aims nothing until it is put down again, even when
    // the last fight ended with it pressed (its up never reached the cleared slot).
    game::GSt_active::inst->mousePressed = true;
    // Positions are given in multiples of the screen's dpi, one multiple being an inch, so the
    // expected centimetres do not depend on the resolution the test runs at.
    engine::Input::InjectTouch(0, {dpi, dpi}, engine::TouchPhase::Began);
    StartFight(game);
    engine::Input::InjectTouch(0, {dpi * 2, dpi}, engine::TouchPhase::Moved);
    game.scene.StepFrames(3);
    // The stale pressed flag set above has been cleared by entering the fight, and the move of a
    // finger that was down beforehand has not set it again.
    EXPECT_FALSE(game::GSt_active::inst->mousePressed);
    EXPECT_FALSE(aim->mouseIsPressed);
    EXPECT_EQ(aim->mouseLastPos.x, 0.0f);
    // Lifts the old finger first. The next touch uses the same id 0, and it has to arrive as a new
    // press to be accepted as an aim.
    engine::Input::InjectTouch(0, {dpi * 2, dpi}, engine::TouchPhase::Ended);
    game.scene.Step();

    EXPECT_NEAR(game::GameState::PixelsToCm(dpi), 2.54f, 1e-5f);
    // One inch across and two inches up give 2.54 cm and 5.08 cm, the values expected below.
    engine::Input::InjectTouch(0, {dpi, 2 * dpi}, engine::TouchPhase::Began);
    game.scene.Step();
    EXPECT_TRUE(game::GSt_active::inst->mousePressed);
    EXPECT_NEAR(aim->mouseLastPos.x, 2.54f, 1e-4f);
    EXPECT_NEAR(aim->mouseLastPos.y, 5.08f, 1e-4f);
    aim->onFireButtonPressed = true;  // the drag aims only with an attack button held
    engine::Input::InjectTouch(0, {dpi * 3, 2 * dpi}, engine::TouchPhase::Moved);
    game.scene.Step();
    // The finger is now three inches from the left edge: 3 x 2.54 = 7.62 cm.
    EXPECT_NEAR(aim->mouseLastPos.x, 7.62f, 1e-4f);
    engine::Input::InjectTouch(0, {dpi * 3, 2 * dpi}, engine::TouchPhase::Ended);
    game.scene.Step();
    EXPECT_FALSE(game::GSt_active::inst->mousePressed);
    EXPECT_FALSE(aim->mouseIsPressed);
}

TEST(GameStates, BeatingTheEnemyCompletesTheLevel) {
    GameSceneFixture game(5);
    // Taken before the fight, because the reward is booked as soon as the enemy falls and not when
    // the win screen is closed.
    const int coins = PlayerPrefsController::golda;
    WinFight(game);
    EXPECT_EQ(game.State(), S::LEVEL_COMPLETE);
    EXPECT_EQ(PlayerPrefsController::level, 6);
    EXPECT_EQ(PlayerPrefsController::golda, coins + 100);  // no planet mission: the default
    // The progression name carries the level that was fought, padded to four digits, although the
    // saved level is already 6 at this point.
    EXPECT_EQ(ProgressionCount(engine::ProgressionStatus::Start, "level0005"), 1);
    EXPECT_EQ(ProgressionCount(engine::ProgressionStatus::Complete, "level0005"), 1);
    EXPECT_TRUE(Logged("level_5_start"));
    EXPECT_TRUE(Logged("level_5_win"));
    EXPECT_TRUE(PlayerPrefsController::bannerActivated);  // level 5 is past the grace level 3
    // The enemy's delay of 0.681 s, then 1.75 s to the win screen of levels 3 and up.
    EXPECT_NEAR(game.StepUntil(WinScreenUp), 2.431, kFrame + 1e-3);
    // The screen shows the same 100 coins that were added to the purse above.
    EXPECT_EQ(game::MenuGamover_Win_New::inst->earningsView->earning_coins->quantity, 100);

    // Closing: the last coin lands after its burst, its wait and its flight (0.5 + 0.675 +
    // 0.75 s), then the cover, then PREPARE at 0.767 s; the battle record is reported by the menu.
    const size_t before = engine::Services::GetLocalAttribution()->Events().size();
    game::MenuGamover_Win_New::inst->OnCloseBtnPressed();
    // The state moves on after the last coin has landed: 0.5 + 0.675 + 0.75 = 1.925 s. The sum
    // runs over several timed steps, hence the allowance of two frames instead of one.
    const double toCleanup = game.StepUntilState(S::CLEANUP);
    EXPECT_NEAR(toCleanup, 1.925, 2 * kFrame + 1e-3);
    EXPECT_NEAR(game.StepUntilState(S::PREPARE), 0.767, kFrame + 1e-3);
    const auto& events = engine::Services::GetLocalAttribution()->Events();
    // Exactly two events are added by closing. The first of them names level 5, the one just
    // fought, while the saved level has moved on to 6.
    ASSERT_EQ(events.size(), before + 2);
    EXPECT_EQ(events[before].callbackParameters[0].second, "5");
    EXPECT_EQ(events[before].callbackParameters[11].second, "1");
    EXPECT_FALSE(game::GameState::retry);
    EXPECT_TRUE(GameSceneFixture::Showing(game::NewMainMenu::inst->flowChecker));
}

// Until the shop lesson opens the planet map, the Missions tab shows the plain Play button from
// level 3 on, and nothing prepared that fight: it began against the beaten level-2 enemy (a
// health bar at 0, never beaten) or, after a restart, against none and never ended. Play now
// fights the level's enemy of the ordinary levels, whole, and the fight can be won.
void PlayFightsTheLevelsEnemy(GameSceneFixture& game, int enemyID) {
    // Presses the real button and leaves the preparing to it, unlike StartFight, which calls
    // PrepareDefault itself from level 3 on and would hide a fight started without an enemy.
    ASSERT_TRUE(game.StepUntilOn(game::ButtonPlay::inst->flowChecker));
    game::ButtonPlay::inst->OnClick();
    ASSERT_GT(game.StepUntilState(S::ACTIVE, 5.0), 0.0);
    const game::Enemy* enemy = game::EnemyController::inst->enemyCurr.Get();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->id, enemyID);
    EXPECT_GT(enemy->health, 0.0f);
    // A fresh enemy has its full health. A leftover from the previous fight would fail here or in
    // the check above, its health being 0.
    EXPECT_FLOAT_EQ(enemy->health, enemy->getHealthTotal());
    // Remembered before the blows, since winning raises the saved level at once.
    const int level = PlayerPrefsController::level;
    game::EnemyController::inst->DealDamage(0.01f, false, -1.0f);
    game::EnemyController::inst->DealDamage(5.0f, false, -1.0f);
    EXPECT_EQ(game.State(), S::LEVEL_COMPLETE);
    EXPECT_EQ(PlayerPrefsController::level, level + 1);
}

TEST(GameStates, WithoutThePlanetMapPlayAfterTheSecondLevelFightsTheThirdLevelsEnemy) {
    GameSceneFixture game(2);
    // The shop lesson, which would open the map, is not taken.
    game::TutorialController::inst->ignoreTutorials = true;
    // A real level-2 win comes first, so that the beaten enemy is still around when Play is
    // pressed for level 3.
    WinFight(game);
    ASSERT_GE(game.StepUntil(PanelOn), 0.0);
    // Below level 3 a win ends on the panel with its Next button and not on the win screen, so the
    // way back to the menu goes through here.
    game::MenuGamover::inst->OnNextPressed();
    ASSERT_GE(game.StepUntilState(S::PREPARE, 10.0), 0.0);
    PlayFightsTheLevelsEnemy(game, 7);
}

class PlayAfterARestart : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PlayAfterARestart, WithoutThePlanetMapFightsTheLevelsEnemy) {
    // Starting the scene directly on the level stands for a restart: no earlier fight has left an
    // enemy behind.
    GameSceneFixture game(GetParam().first);
    PlayFightsTheLevelsEnemy(game, GetParam().second);
}

// Level and the ordinary levels' enemy id for it.
INSTANTIATE_TEST_SUITE_P(GameStates, PlayAfterARestart,
                         testing::Values(std::pair{3, 7}, std::pair{4, 3}, std::pair{5, 9}, std::pair{8, 5}));

TEST(GameStates, DamageOutsideTheFightIsIgnored) {
    GameSceneFixture game(5);
    // An enemy has to be there for the blow to have something to hit, so that it is the state
    // which stops the damage and not a missing enemy.
    game::EnemyController::inst->PrepareDefault();
    // The same strength that ends a fight in WinFight and LoseFight; in PREPARE neither call may
    // change the state.
    game::EnemyController::inst->DealDamage(5.0f, false, -1.0f);
    game::PlayerController::inst->DealDamage(5.0f, 0.0f, game::DamageType::SIMPLE);
    EXPECT_EQ(game.State(), S::PREPARE);
    StartFight(game);
    // The plain damage is 0.1 and the crit 2.0. The fight ends at once, as it does when 2.0 is
    // what the enemy takes.
    game::EnemyController::inst->DealDamage(0.1f, false, 2.0f);  // the crit replaces the damage
    EXPECT_EQ(game.State(), S::LEVEL_COMPLETE);
    // A blow that lands after the win must not turn it into a defeat.
    game::PlayerController::inst->DealDamage(5.0f, 0.0f, game::DamageType::SIMPLE);
    EXPECT_EQ(game.State(), S::LEVEL_COMPLETE);
}

TEST(GameStates, LeagueWinCoinsFollowTheHealthLeft) {
    struct Case {
        float health;
        int coins;
    };
    // The amounts fit 50 + 150 x health, with the health held between 0 and 1. For 0.3 that is 50
    // + 45 = 95, for 0.25 it is 87.5, rounded to 88; -0.5 pays like 0 and 1.5 like 1.
    const Case cases[] = {{1.0f, 200}, {0.3f, 95}, {0.25f, 88}, {0.0f, 50}, {-0.5f, 50}, {1.5f, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        EXPECT_EQ(game::GSt_lvlComplete::PvpGoldaForHealth(c.health), c.coins);
    }
}

TEST(GameStates, EndScreenDependsOnLevelAndLeague) {
    // The possible endings. The three Panel values share one panel object and differ in the button
    // and the text shown on it.
    enum class Screen { WinNew, PanelNext, PanelRetry, PanelBack, Revive };
    struct Case {
        int level;
        bool league;
        bool win;
        Screen screen;
    };
    // Levels 1 and 2 end on the panel either way. From level 3 a win brings the win screen and a
    // loss the revive offer, except in the league, where a loss goes to the panel with its own
    // text and no revive.
    const Case cases[] = {
        {1, false, true, Screen::PanelNext},   {2, false, true, Screen::PanelNext},
        {3, false, true, Screen::WinNew},      {1, false, false, Screen::PanelRetry},
        {2, false, false, Screen::PanelRetry}, {3, false, false, Screen::Revive},
        {8, true, false, Screen::PanelBack},   {8, true, true, Screen::WinNew},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "level " << c.level << (c.league ? " league" : "") << (c.win ? " win" : " loss"));
        GameSceneFixture game(c.level);
        // Has to be set before the fight ends, because the end states read it to choose the screen
        // and then clear it.
        game::PVPscreenMenu::pvpBattleStarted = c.league;
        if (c.win)
            WinFight(game);
        else
            LoseFight(game);
        // Four seconds, longer than the slowest way in: the win screen needs about 2.43 s and the
        // panel after a loss about 1.83 + 0.45 = 2.28 s.
        game.scene.StepFrames(4 * 60);
        auto* panel = game::MenuGamover::inst.Get();
        const bool winNew = WinScreenUp();
        const bool revive = game::Menu_Gamover_Fail::inst->menuActive;
        EXPECT_EQ(winNew, c.screen == Screen::WinNew);
        EXPECT_EQ(revive, c.screen == Screen::Revive);
        EXPECT_EQ(PanelOn(), c.screen == Screen::PanelNext || c.screen == Screen::PanelRetry ||
                                 c.screen == Screen::PanelBack);
        if (PanelOn()) {
            EXPECT_EQ(panel->go_next->ActiveSelf(), c.screen == Screen::PanelNext);
            // Retry and back use the same button object, so this one check covers both; the two
            // texts below tell them apart.
            EXPECT_EQ(panel->go_retry->ActiveSelf(), c.screen != Screen::PanelNext);
            if (c.screen != Screen::PanelNext) {
                EXPECT_EQ(panel->go_failTxt_retry->ActiveSelf(), c.screen == Screen::PanelRetry);
                EXPECT_EQ(panel->go_failTxt_back->ActiveSelf(), c.screen == Screen::PanelBack);
            }
        }
        EXPECT_EQ(game::MissionCompleteText::inst->GetGameObject().ActiveSelf(), c.win);
        EXPECT_FALSE(game::PVPscreenMenu::pvpBattleStarted);  // the league's bookkeeping cleared it
        // A static field that the next fixture in the loop would inherit, so it is put back by
        // hand.
        game::GameState::lastLevel = 0;
    }
}

TEST(GameStates, DefeatThenRetryPaysTwentyFiveAndWaitsForTheRepair) {
    GameSceneFixture game(2);
    // Read before the defeat, so the total checked below would also reveal coins paid for merely
    // losing.
    const int coins = PlayerPrefsController::golda;
    LoseFight(game);
    EXPECT_EQ(game.State(), S::LEVEL_LOST);
    EXPECT_TRUE(PlayerPrefsController::playerRobotIsDamaged());
    EXPECT_EQ(ProgressionCount(engine::ProgressionStatus::Fail, "level0002"), 1);
    EXPECT_TRUE(Logged("level_2_lose"));
    EXPECT_NEAR(game.StepUntil([] { return game::MenuGamover::inst->GetGameObject().ActiveSelf(); }), 1.83,
                kFrame + 1e-3);
    EXPECT_EQ(game::GUImessage::inst->text_main->text, "失败！");
    EXPECT_TRUE(game::GUImessage::inst->cancelRemoteActive);
    // Counted from the moment the panel's object became active, since the previous wait stopped
    // there.
    EXPECT_NEAR(game.StepUntil(PanelOn), 0.45, kFrame + 1e-3);  // the slide-in

    game::MenuGamover::inst->OnRetryPressed();
    // The coins are booked inside the press. They are compared again after the cleanup, because
    // passing through the states must not pay a second time.
    EXPECT_EQ(PlayerPrefsController::golda, coins + 25);
    ASSERT_GT(game.StepUntilState(S::CLEANUP), 0.0);
    EXPECT_NEAR(game.StepUntilState(S::PREPARE), 0.767, kFrame + 1e-3);
    EXPECT_EQ(PlayerPrefsController::golda, coins + 25);  // once
    EXPECT_EQ(PlayerPrefsController::level, 2);
    EXPECT_TRUE(game::GameState::retry);
    // The robot is still damaged, so the repair button stands where the menu would be; the menu
    // has to wait until the repair is done.
    EXPECT_TRUE(GameSceneFixture::Showing(game::ButtonRepair::inst->flowChecker));
    EXPECT_FALSE(GameSceneFixture::Showing(game::NewMainMenu::inst->flowChecker));

    // The repair opens the menu 0.8 s later, on the tab given to ShowUp.
    ASSERT_TRUE(game.StepUntilOn(game::ButtonRepair::inst->flowChecker));
    game::ButtonRepair::inst->OnClick();
    // The damage is cleared in the click itself and does not wait for the menu, which follows
    // later.
    EXPECT_FALSE(PlayerPrefsController::playerRobotIsDamaged());
    EXPECT_NEAR(
        game.StepUntil([] { return GameSceneFixture::Showing(game::NewMainMenu::inst->flowChecker); }), 0.8,
        kFrame + 1e-3);
}

TEST(GameStates, ReviveReturnsToTheFightAfterTwoAndAHalfSeconds) {
    GameSceneFixture game(4);
    LoseFight(game);
    // Revive is offered on this level because it is past the second; the press is made once the
    // offer is really up.
    ASSERT_GT(game.StepUntil([] { return game::Menu_Gamover_Fail::inst->menuActive; }), 0.0);
    game::Menu_Gamover_Fail::inst->Revive();
    EXPECT_EQ(game.State(), S::REVIVE);
    // Reviving mends the robot at once, so no repair is asked for afterwards.
    EXPECT_FALSE(PlayerPrefsController::playerRobotIsDamaged());
    EXPECT_NEAR(game.StepUntilState(S::ACTIVE), 2.5, kFrame + 1e-3);
    EXPECT_FALSE(game::GameState::revive);
    // Besides the state, both sides must be able to act again: the enemy may behave and the
    // player's buttons take presses.
    EXPECT_TRUE(game::EnemyController::inst->enemyCurr->allowBehaviour());
    EXPECT_TRUE(game::ControlButtonsController::inst->buttonDodgeLeft->button->interactable);
    // Coming back to ACTIVE counts as a new attempt at the same level, so the start is reported
    // twice and the attempt counter below stands at 2.
    EXPECT_EQ(ProgressionCount(engine::ProgressionStatus::Start, "level0004"), 2);
    EXPECT_EQ(PlayerPrefsController::lvlAttempts, 2);
}

TEST(GameStates, FirstLevelStartsTheTutorialWithThreeButtonsNotReady) {
    GameSceneFixture game;
    // The first levels are fought at the default location against the default enemy.
    auto* backgrounds = game::BackgroundController::inst.Get();
    // The location and its sky are compared before the fight starts, so they come from building
    // the scene and not from the entrance.
    EXPECT_EQ(backgrounds->currBackground.Get(), backgrounds->GetDefaultBG());
    EXPECT_EQ(engine::RenderSettings::skybox, backgrounds->GetDefaultBG()->skyBoxMaterial);
    // The default enemy is the first in the list, and it is already current without a call to
    // PrepareDefault. StartFight depends on this for levels 1 and 2.
    EXPECT_EQ(game::EnemyController::inst->enemyCurr.Get(),
              game::EnemyController::inst->enemies.front().Get());
    StartFight(game);
    EXPECT_TRUE(game::TutorialController::inst->dodgeTutorialActive);
    auto* buttons = game::ControlButtonsController::inst.Get();
    EXPECT_FALSE(buttons->buttonAttackRight->ready);
    EXPECT_FALSE(buttons->buttonDodgeLeft->ready);
    EXPECT_FALSE(buttons->buttonDodgeRight->ready);
    // Bare hands and no shield: one attack button and no block button.
    EXPECT_FALSE(buttons->buttonAttackLeft->parentObject->ActiveSelf());
    EXPECT_FALSE(buttons->buttonBlock->parentObject->ActiveSelf());
    EXPECT_FALSE(buttons->buttonDodgeLeft->button->interactable);  // the tutorial switches them on
}

TEST(GameStates, BlockTutorialAtLevelTwoHoldsTheButtonsUntilARevive) {
    GameSceneFixture game(2);
    StartFight(game);
    auto* buttons = game::ControlButtonsController::inst.Get();
    auto* tutorial = game::TutorialController::inst.Get();
    // On this level the whole set is held back, where the first level's lesson holds three named
    // buttons.
    for (game::ControlButton* b : buttons->Buttons())
        EXPECT_FALSE(b->ready);
    EXPECT_TRUE(tutorial->blockTutorialActive);
    EXPECT_FALSE(buttons->buttonDodgeLeft->button->interactable);

    // A revive at the same level brings the buttons on at once and no second block lesson.
    tutorial->blockTutorialActive = false;  // the lesson's blow never hurts
    game::PlayerController::inst->DealDamage(5.0f, 0.0f, game::DamageType::SIMPLE);
    // Goes to the revive state directly, without the offer screen, which levels below 3 do not
    // show after a loss.
    game::GameManager::inst->SetGameState(game::GSt_revive::inst);
    ASSERT_GT(game.StepUntilState(S::ACTIVE), 0.0);
    EXPECT_FALSE(tutorial->blockTutorialActive);
    EXPECT_TRUE(buttons->buttonDodgeLeft->button->interactable);
    // Buttons whose parent is switched off are passed over, since the robot has no use for them
    // with its present equipment.
    for (game::ControlButton* b : buttons->Buttons())
        if (b->parentObject->ActiveSelf()) {
            EXPECT_TRUE(b->ready);
        }
}

TEST(GameStates, BannersComeOnForGoodFromTheGraceLevel) {
    struct Case {
        int level;
        bool win;
        bool activated;
    };
    // The grace level is 3 and the level fought is what counts. The win on level 2 already moves
    // the saved level up to 3, yet the flag must stay off; on level 3 a win and a loss both set
    // it.
    const Case cases[] = {{2, true, false}, {3, true, true}, {2, false, false}, {3, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << (c.win ? " win" : " loss"));
        GameSceneFixture game(c.level);
        // Fixed here, so the expected results do not hang on the configuration's default.
        game::MyFirebaseRemoteConfig::banner_grace_level = 3;
        PlayerPrefsController::bannerActivated = false;  // the saver's statics outlive a fixture
        if (c.win)
            WinFight(game);
        else
            LoseFight(game);
        EXPECT_EQ(PlayerPrefsController::bannerActivated, c.activated);
        game::GameState::lastLevel = 0;
    }
}

TEST(GameStates, StageBannerIsHiddenAtThePressAndBackAfterTheCleanup) {
    for (bool inStage : {false, true}) {
        SCOPED_TRACE(inStage ? "banner allowed in the stage" : "no banner in the stage");
        GameSceneFixture game(5);
        game.scene.StepSeconds(1.1f);  // past the banner's own start
        // The banner may show only after it has been activated, so that is done before asking for
        // it; the assertion below makes sure there is something to hide.
        PlayerPrefsController::WriteBannerActivated();
        auto* ads = game::AdsController::inst.Get();
        ads->ShowBanner();
        ASSERT_TRUE(ads->IsBannerActive());
        game::MyFirebaseRemoteConfig::show_banner_in_stage = inStage;
        WinFight(game);
        // Read after the win but before the menu returns: without permission for the stage the
        // banner is still away here, and it is expected back only once PREPARE is reached.
        EXPECT_EQ(ads->IsBannerActive(), inStage);
        ASSERT_GT(game.StepUntil(WinScreenUp), 0.0);
        game::MenuGamover_Win_New::inst->OnCloseBtnPressed();
        ASSERT_GT(game.StepUntilState(S::PREPARE), 0.0);
        EXPECT_TRUE(ads->IsBannerActive());
        game::GameState::lastLevel = 0;
    }
}

TEST(GameStates, MenuReopensOnTheLeagueTabOnceAfterALeagueBattle) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "league win" : "league loss");
        GameSceneFixture game(8);
        // A league match is played only once the league is open.
        game::PlayerPrefsController::planetPoints = game::MyFirebaseRemoteConfig::PVP_feature_unlocked_at_x_medals;
        game::PVPscreenMenu::pvpBattleStarted = true;
        if (win) {
            WinFight(game);
            ASSERT_GT(game.StepUntil(WinScreenUp), 0.0);
            game::MenuGamover_Win_New::inst->OnCloseBtnPressed();
            ASSERT_GT(game.StepUntilState(S::PREPARE), 0.0);
        } else {
            // A lost league battle skips the revive offer and ends on the panel. Its way home is
            // longer than after a win, because the damaged robot has to be repaired before the
            // menu opens.
            LoseFight(game);
            ASSERT_GT(game.StepUntil(PanelOn), 0.0);
            game::MenuGamover::inst->OnRetryPressed();
            ASSERT_GT(game.StepUntilState(S::PREPARE), 0.0);
            ASSERT_TRUE(game.StepUntilOn(game::ButtonRepair::inst->flowChecker));
            game::ButtonRepair::inst->OnClick();
            ASSERT_GT(game.StepUntil(
                          [] { return GameSceneFixture::Showing(game::NewMainMenu::inst->flowChecker); }),
                      0.0);
        }
        auto* menu = game::NewMainMenu::inst.Get();
        EXPECT_TRUE(GameSceneFixture::Showing(menu->flowChecker));
        EXPECT_EQ(menu->currMenuBtn.Get(), game::MM_Btn_PVP::inst.Get());
        // The menu is closed and given time to disappear, so that the next ShowMainMenu is a real
        // second opening that has to choose its tab again.
        menu->HideDown();
        ASSERT_GE(game.StepUntil([&] { return !GameSceneFixture::Showing(menu->flowChecker); }), 0.0);
        game::GSt_prepare::inst->ShowMainMenu();  // the league's flag was consumed
        EXPECT_EQ(menu->currMenuBtn.Get(), game::MM_Btn_Missions::inst.Get());
        game::GameState::lastLevel = 0;
    }
}

TEST(GameStates, WinningLevelFifteenSendsItsMilestoneBeforeTheLevelAdvances) {
    GameSceneFixture game(15);
    // The log may already hold events from building the scene, so the test counts from here.
    const size_t before = engine::Services::GetLocalAttribution()->Events().size();
    WinFight(game);
    const auto& events = engine::Services::GetLocalAttribution()->Events();
    // Just one event may be added by the win. It carries "15", the level that was beaten, although
    // the saved level reads 16 below: the event was filled in before the level went up.
    ASSERT_EQ(events.size(), before + 1);
    EXPECT_EQ(events.back().token, "h2e8pv");
    EXPECT_EQ(events.back().callbackParameters.front().second, "15");
    EXPECT_EQ(PlayerPrefsController::level, 16);
}

// Through the screen's taps where a player taps: decline the revive, retry, repair, fight
// again, revive with cores and win. The planet map that would prepare the level-3 enemy is
// not in the game yet, so the test prepares it.
TEST(GameStates, ALostFightIsDeclinedRetriedThenRevivedWithCoresAndWon) {
    GameSceneFixture game(3);
    // Sends a tap at a screen position and runs two frames, so that the screen under it has
    // reacted before the next line looks at the result.
    auto tap = [&](float x, float y) {
        engine::Input::InjectTap({x, y});
        game.scene.StepFrames(2);
    };
    auto* offer = game::Menu_Gamover_Fail::inst.Get();
    game::EnemyController::inst->PrepareDefault();
    LoseFight(game);
    ASSERT_GT(game.StepUntil([&] { return offer->menuActive; }), 0.0);
    // Taken after the defeat and before the offer is declined, so the 25 coins below belong to
    // declining it.
    const int coins = PlayerPrefsController::golda;
    game.scene.StepSeconds(2.2f);  // "no, thanks" has faded in
    tap(540.0f, 400.0f);
    EXPECT_FALSE(offer->menuActive);
    EXPECT_EQ(PlayerPrefsController::golda, coins + 25);
    ASSERT_GT(game.StepUntilState(S::PREPARE), 0.0);
    EXPECT_TRUE(game::GameState::retry);
    EXPECT_TRUE(PlayerPrefsController::playerRobotIsDamaged());
    auto* repair = game::ButtonRepair::inst.Get();
    ASSERT_TRUE(game.StepUntilOn(repair->flowChecker));
    EXPECT_FALSE(GameSceneFixture::Showing(game::NewMainMenu::inst->flowChecker));

    tap(content::kPlayButtonX, content::kPlayButtonY);  // Repair
    EXPECT_FALSE(PlayerPrefsController::playerRobotIsDamaged());
    ASSERT_GT(game.StepUntil([] { return GameSceneFixture::Showing(game::NewMainMenu::inst->flowChecker); }),
              0.0);
    EXPECT_EQ(game::NewMainMenu::inst->currMenuBtn.Get(), game::MM_Btn_Missions::inst.Get());
    ASSERT_TRUE(game.StepUntilOn(game::ButtonPlay::inst->flowChecker));  // on the missions tab
    // The enemy of the first fight was used up by it, so a fresh one is prepared before Play.
    game::EnemyController::inst->PrepareDefault();
    tap(content::kPlayButtonX, content::kPlayButtonY);  // Play
    ASSERT_GT(game.StepUntilState(S::ACTIVE, 5.0), 0.0);
    // The blow is dealt directly instead of through LoseFight, which would start another fight;
    // this one has already been started by the tap.
    game::PlayerController::inst->DealDamage(5.0f, 0.0f, game::DamageType::SIMPLE);
    ASSERT_GT(game.StepUntil([&] { return offer->menuActive; }), 0.0);

    // Exactly the price is added, so a balance of 0 after the tap shows that the whole of it was
    // spent and that nothing was there before.
    PlayerPrefsController::AddCores(game::MyFirebaseRemoteConfig::revive_price_cores, false, false);
    game.scene.StepSeconds(0.8f);  // the cores button has risen
    tap(540.0f, 610.0f);
    EXPECT_EQ(PlayerPrefsController::cores, 0);
    ASSERT_GT(game.StepUntilState(S::ACTIVE), 0.0);
    // The revived fight must still be winnable, and the level goes up by one for it in spite of
    // the two defeats before.
    game::EnemyController::inst->DealDamage(5.0f, false, -1.0f);
    EXPECT_EQ(game.State(), S::LEVEL_COMPLETE);
    EXPECT_EQ(PlayerPrefsController::level, 4);
}
