// A frame of the running game allocates nothing once it has settled, in the menu and in the
// fight, so the per-frame path cannot slowly fragment memory or stall on the allocator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <utility>

#include "content/core/ContentStatics.h"
#include "content/scene/GameScene.h"
#include "engine/audio/AudioJournal.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/services/Vibrator.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/WeaponParent.h"
#include "game/core/Tween.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/services/IAP_Controller.h"
#include "game/services/IncomeVIP.h"
#include "game/services/OfferCooldownTimer.h"
#include "game/ui/NewMainMenu.h"
#include "support/AllocationCount.h"
#include "support/FightFixture.h"
#include "support/FightScript.h"
#include "support/GameSceneFixture.h"
#include "support/GunFightScript.h"
#include "support/MonsterTestKit.h"
#include "support/TempDir.h"

namespace {
long AllocationsOver(GameSceneFixture& game, int frames) {
    const long before = countingnew::allocations.load();
    game.scene.StepFrames(frames, GameSceneFixture::kFrame);
    return countingnew::allocations.load() - before;
}
}  // namespace

TEST(FrameAllocation, SettledMenuAndFightFramesAllocateNothing) {
    GameSceneFixture game;
    game.scene.StepFrames(180, GameSceneFixture::kFrame);  // past the remote fetch and the menu's tweens
    ASSERT_EQ(game.State(), game::GameStateType::PREPARE);
    EXPECT_EQ(AllocationsOver(game, 120), 0) << "menu frames";

    engine::Input::InjectTap({content::kPlayButtonX, content::kPlayButtonY});
    ASSERT_GE(game.StepUntilState(game::GameStateType::ACTIVE), 0.0);
    // Long enough for the robot's first punch and shot and the enemy's first blows of each
    // kind, whose effects take their storage once; the level-1 robot still stands after it.
    game.scene.StepFrames(1020, GameSceneFixture::kFrame);
    EXPECT_EQ(AllocationsOver(game, 120), 0) << "fight frames";
    EXPECT_EQ(game.State(), game::GameStateType::ACTIVE);
}

// The shop shown: its tiles' shine, the combo's countdown refreshing every second and the tab's
// badge check every frame take nothing new once the first frames have run.
TEST(FrameAllocation, FramesOfTheShownShopAllocateNothing) {
    GameSceneFixture game(5);
    // Past the remote fetch and the one campaign event the services kit sends 6 s after it.
    game.scene.StepFrames(480, GameSceneFixture::kFrame);
    game::IAP_Controller& shop = *game::IAP_Controller::inst;
    shop.comboCoolDownTimer->StartDelay(false);
    ASSERT_TRUE(shop.ShowUp(false, nullptr, nullptr, nullptr));
    ASSERT_TRUE(game.StepUntilOn(shop.flowChecker));
    game.scene.StepFrames(120, GameSceneFixture::kFrame);
    ASSERT_TRUE(shop.comboCoolDownTimer->onDelay);
    EXPECT_EQ(AllocationsOver(game, 300), 0) << "shop frames";
}

// A long fight against AngryRobot1 at level 3, where it punches hard, fires its blaster and
// blocks, and the player's punches land on it every second: once every kind of moment has come
// round, its frames allocate nothing either.
TEST(FrameAllocation, SettledFramesOfAFightAgainstAngryRobot1AllocateNothing) {
    // The stand-ins' journals of sounds and pulses are recordings, not the game: the sound
    // journal is kept short and the pulses are read off every second, so neither keeps growing.
    engine::AudioJournal::maxEvents = 32;
    GameSceneFixture game(3);
    game.scene.StepFrames(180, GameSceneFixture::kFrame);
    game::PlayerController::inst->healthMaxStd = 1000.0f;  // read when the fight starts
    game::EnemyController::inst->PrepareDefault();
    game::NewMainMenu::inst->HideDown();
    game::GSt_prepare::inst->OnPlayButtonPressed();
    ASSERT_GE(game.StepUntilState(game::GameStateType::ACTIVE), 0.0);
    game::Enemy& robot = *game::EnemyController::inst->enemyCurr;
    robot.health = 1000.0f;  // it takes the punches and stays

    const auto fightFor = [&](int seconds) {
        long allocations = 0;
        for (int s = 0; s < seconds; ++s) {
            const long before = countingnew::allocations.load();
            game::EnemyController::inst->DealDamage(0.1f, false, -1.0f);
            game.scene.StepFrames(60, GameSceneFixture::kFrame);
            if (engine::LocalVibrator* pulses = engine::Services::GetLocalVibrator()) pulses->Clear();
            allocations += countingnew::allocations.load() - before;
        }
        return allocations;
    };
    fightFor(90);
    ASSERT_EQ(game.State(), game::GameStateType::ACTIVE);
    EXPECT_EQ(fightFor(30), 0) << "fight frames with blows both ways";
    EXPECT_EQ(game.State(), game::GameStateType::ACTIVE);
}

TEST(FrameAllocation, FightFramesOfTheRobotPunchingBlockingAndDodgingAllocateNothing) {
    GameSceneFixture game(3);
    game.scene.StepFrames(180, GameSceneFixture::kFrame);
    ASSERT_TRUE(FightScript::EnterFight(game));
    FightScript script;
    for (int i = 0; i < 2 * FightScript::kCycleFrames; ++i)
        script.Step(game);  // every kind of routine has run and returned its frame
    // The stand-ins record what they were asked; emptied, their records keep their room.
    engine::AudioJournal::Clear();
    engine::Services::GetLocalVibrator()->Clear();

    const long before = countingnew::allocations.load();
    for (int i = 0; i < 2 * FightScript::kCycleFrames; ++i)
        script.Step(game);
    EXPECT_EQ(countingnew::allocations.load() - before, 0);
    EXPECT_EQ(game.State(), game::GameStateType::ACTIVE);
    EXPECT_FLOAT_EQ(game::PlayerController::inst->health, 1.0f) << "every blow was blocked perfectly";
    EXPECT_LT(game::EnemyController::inst->enemyCurr->health, 1000.0f) << "the punches landed";
}

// The finger held on the gun's attack button and dragged: the aim pivot turns and its highlight
// routine casts every frame, the gun's shots fly and hit (the rocket's blast marks the parts
// around it), the gun reloads.
TEST(FrameAllocation, FightFramesOfTheRobotAimingAndFiringAGunAllocateNothing) {
    const std::pair<int, const char*> guns[] = {{GunFightScript::kMinigun, "minigun"},
                                                {GunFightScript::kPlasmaGun, "plasma gun"},
                                                {GunFightScript::kRocketLauncher, "rocket launcher"}};
    for (const auto& [gunID, why] : guns) {
        SCOPED_TRACE(why);
        content::ResetContentStatics();
        GameSceneFixture game(3);
        game.scene.StepFrames(180, GameSceneFixture::kFrame);
        ASSERT_TRUE(GunFightScript::EnterFight(game, gunID));
        const game::WeaponParent* gun = game::PlayerController::inst->playerRobot->GetWeaponParent(false);
        ASSERT_TRUE(gun && gun->hasWeapon()) << "the gun is in the left hand";
        GunFightScript script;
        // A minute, as the enemy moves on its own: by then the shots have hit each body part the
        // aim crosses (each hit effect takes its storage on its first play) and the routines of
        // the gun, the fight and the enemy have overlapped as much as they ever do.
        for (int i = 0; i < 10 * GunFightScript::kCycleFrames; ++i)
            script.Step(game);
        const game::Enemy& enemy = *game::EnemyController::inst->enemyCurr;
        const float healthBefore = enemy.health;
        const engine::Transform& aim = game::ObservableParent::inst->GetTransform();
        float turnedMost = 0.0f;
        int highlighted = 0;
        // Every frame counts, those in which a body part breaks too: a break saves the
        // broken-parts count and logs its event at once, and comes round again with the
        // rocket's blast. The stand-ins' records are read off once a loop and keep their room.
        long allocations = 0;
        for (int i = 0; i < 4 * GunFightScript::kCycleFrames; ++i) {
            if (script.frame % GunFightScript::kCycleFrames == 0) {
                engine::AudioJournal::Clear();
                engine::Services::GetLocalVibrator()->Clear();
                engine::Services::GetLocalAnalytics()->ClearMemory();
            }
            const long before = countingnew::allocations.load();
            script.Step(game);
            allocations += countingnew::allocations.load() - before;
            turnedMost = std::max(turnedMost, std::abs(game::Tween::GetRotation(aim).y));
            if (game::EnemyController::inst->hasHighlightedModules()) ++highlighted;
        }
        EXPECT_EQ(allocations, 0);
        EXPECT_EQ(game.State(), game::GameStateType::ACTIVE);
        EXPECT_GT(turnedMost, 5.0f) << "the drag turned the aim";
        EXPECT_GT(highlighted, 0) << "the aim passed over a body part";
        EXPECT_LT(enemy.health, healthBefore) << "the shots hit";
    }
}

// A long league match, the robot aiming, releasing, dodging and blocking against punches every
// second: once its moments have all come round, its frames allocate nothing either.
TEST(FrameAllocation, SettledFramesOfALeagueMatchAllocateNothing) {
    engine::AudioJournal::maxEvents = 32;
    GameSceneFixture game(30);
    game.scene.StepFrames(180, GameSceneFixture::kFrame);
    game::PlayerController::inst->healthMaxStd = 1000.0f;
    game::PVPscreenMenu::pvpBattleStarted = true;
    game::EnemyController::inst->PreparePvP(0.8f, nullptr);
    game::NewMainMenu::inst->HideDown();
    game::GSt_prepare::inst->OnPlayButtonPressed();
    ASSERT_GE(game.StepUntilState(game::GameStateType::ACTIVE), 0.0);
    game::Enemy& robot = *game::EnemyController::inst->enemyCurr;
    ASSERT_EQ(robot.enemyType, game::EnemyType::PVP);
    robot.health = 1000.0f;

    const auto fightFor = [&](int seconds) {
        long allocations = 0;
        for (int s = 0; s < seconds; ++s) {
            const long before = countingnew::allocations.load();
            game::EnemyController::inst->DealDamage(0.1f, false, -1.0f);
            game.scene.StepFrames(60, GameSceneFixture::kFrame);
            if (engine::LocalVibrator* pulses = engine::Services::GetLocalVibrator()) pulses->Clear();
            allocations += countingnew::allocations.load() - before;
        }
        return allocations;
    };
    fightFor(90);
    ASSERT_EQ(game.State(), game::GameStateType::ACTIVE);
    EXPECT_EQ(fightFor(30), 0) << "league fight frames";
    EXPECT_EQ(game.State(), game::GameStateType::ACTIVE);
}

// The alien wreck's claws grow back, so a fight keeps knocking the same part off: from the
// second time on, the knock-off (its thrown copy, the core drop and the event it logs, kept in
// memory or written to the event log) and the regrowth reuse what the first one made.
TEST(FrameAllocation, AClawThatGrewBackIsKnockedOffAgainWithoutAllocating) {
    constexpr int kWreck = 9;
    constexpr int kLeftClaw = 1;
    for (const bool logFile : {false, true}) {
        SCOPED_TRACE(logFile ? "events written to the log file" : "events kept in memory");
        content::ResetContentStatics();
        TempDir dir;
        FightFixture fight({.enemyID = kWreck, .level = 5});
        ASSERT_TRUE(fight.InFight());
        engine::LocalAnalytics& analytics = *engine::Services::GetLocalAnalytics();
        if (logFile) analytics.Configure(dir.File("events.jsonl"));
        game::Enemy& wreck = fight.Enemy();
        game::EnemyModule& claw = *wreck.bodyParts[kLeftClaw];
        claw.reloadDelayMin = claw.reloadDelayMax = 1.0f;
        const auto knockOffAndRegrow = [&] {
            monstertest::BreakPart(wreck, kLeftClaw);
            EXPECT_TRUE(claw.tossed);
            fight.Seconds(4.0f);  // a second before it starts, then its growth
            EXPECT_FALSE(claw.tossed) << "it grew back";
        };
        knockOffAndRegrow();
        knockOffAndRegrow();
        engine::AudioJournal::Clear();
        engine::Services::GetLocalVibrator()->Clear();
        analytics.ClearMemory();

        const long before = countingnew::allocations.load();
        knockOffAndRegrow();
        EXPECT_EQ(countingnew::allocations.load() - before, 0);
        if (logFile) {
            std::ifstream in(dir.File("events.jsonl"));
            int lines = 0;
            for (std::string line; std::getline(in, line);)
                if (line.find("body_part_fell_off") != std::string::npos) ++lines;
            EXPECT_EQ(lines, 3) << "each knock-off was logged";
        } else {
            EXPECT_EQ(analytics.EventsInMemory().size(), 1u) << "the knock-off was logged";
        }
    }
}

// The VIP reward fly-in of a weekly reward, all five cards, on the planets screen of a running
// subscription (whose check runs every 10 s there): once the first batches have run, a batch,
// from its preparation to its last card's close, allocates nothing.
TEST(FrameAllocation, AVipFlyInBatchAfterTheFirstAllocatesNothing) {
    using P = game::PlayerPrefsController;
    using engine::DateTime;
    engine::PlayerPrefs::OpenInMemory();
    engine::PlayerPrefs::SetInt(P::TUTORIAL_IAP, 1);  // the shop's lesson is behind the player
    P::SetTimeTicks_byID("tid85", DateTime(2026, 3, 2).TicksText());
    P::SetTimeTicks_byID("tid86", DateTime(2026, 4, 2).TicksText());
    P::SetTimeTicks_byID("tid87", DateTime(2026, 3, 2).TicksText());
    P::SetTimeTicks_byID("tid88", DateTime(2026, 3, 5).TicksText());
    P::SetIAPsubscriptionIsActive(true, true);
    DateTime::SetNow(DateTime(2026, 3, 5, 12));
    engine::Random::InitState(7);
    GameSceneFixture game(6, false, "", false);
    game.scene.StepFrames(240, GameSceneFixture::kFrame);
    game::IncomeVIP& flyIn = *game::IncomeVIP::inst;
    int completed = 0;
    const auto batch = [&] {
        engine::AudioJournal::Clear();
        engine::Services::GetLocalVibrator()->Clear();
        const long before = countingnew::allocations.load();
        flyIn.PREPARE_1([&completed] { ++completed; }, true);
        flyIn.Prepare_Golda(1000, -1);
        flyIn.Prepare_Cores(40, -1);
        flyIn.Prepare_NoAds();
        flyIn.Prepare_Skin();
        flyIn.Prepare_LootBoxes(0, 4, 0);
        flyIn.Fire(0.0f, false);
        game.scene.StepFrames(720, GameSceneFixture::kFrame);  // 5 cards of 2.1 s, the last close 1 s on
        return countingnew::allocations.load() - before;
    };
    batch();
    batch();
    ASSERT_EQ(completed, 2);
    EXPECT_EQ(batch(), 0) << "a third batch";
    EXPECT_EQ(batch(), 0) << "a fourth batch";
    EXPECT_EQ(completed, 4);
    EXPECT_FALSE(flyIn.img_collider->Enabled()) << "the touch block was released";
}
