// The daily-missions window, its milestone strip and the patrol popup as drawn in a window of
// the game's default size and used with the mouse: the planets screen's button opens the
// window, a claimable mission's Claim pays it and fills the week's bar to its first milestone,
// whose box is then claimed; the patrol's button opens its popup, whose claim pays the patrol.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GameWindow.h"
#include "engine/window/SpriteAtlas.h"
#include "engine/window/UiDrawer.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/meta/DM_MainButton.h"
#include "game/meta/DM_MsProgressBar.h"
#include "game/meta/DM_MsReward.h"
#include "game/meta/DM_WeeklyMsRewards.h"
#include "game/meta/DailyMissionsController.h"
#include "game/meta/PatrolScreen.h"
#include "game/meta/Patrol_MainButton.h"
#include "game/ui/FlyingLootbox3D.h"
#include "game/ui/FlyingLootboxes3DController.h"
#include "support/GameSceneFixture.h"
#include "window/DrawTarget.h"

namespace {

using FS = game::FlowChecker::FlowState;
using P = game::PlayerPrefsController;
constexpr int kWidth = 540, kHeight = 960;

engine::Color PixelAt(engine::Vector2 p) {
    unsigned char rgb[3] = {};
    glFinish();
    glReadPixels(static_cast<int>(p.x), static_cast<int>(p.y), 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f};
}

// With the game's own pictures, so a button shows its colour.
void Draw() {
    static engine::UiDrawer* drawer = new engine::UiDrawer({VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE});
    static engine::SpriteAtlas* art = [] {
        auto* atlas = new engine::SpriteAtlas;
        if (atlas->Load(VELKARON_ART_DIR) > 0) atlas->Upload();
        return atlas;
    }();
    drawer->UseAtlas(art);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawer->Draw(kWidth, kHeight);
}

engine::Rect RectOf(const engine::Component& c) {
    return c.GetGameObject().GetComponent<engine::RectTransform>()->GetScreenRect();
}

// A point inside a rectangle, as fractions of its size.
engine::Vector2 In(const engine::Rect& r, float fx, float fy) {
    return {r.x + r.width * fx, r.y + r.height * fy};
}

void Click(GameSceneFixture& game, engine::Vector2 at) {
    engine::Input::InjectMouseMove(at);
    game.scene.Step(GameSceneFixture::kFrame);
    engine::Input::InjectMouseButton(0, true);
    game.scene.Step(GameSceneFixture::kFrame);
    engine::Input::InjectMouseButton(0, false);
    game.scene.Step(GameSceneFixture::kFrame);
}

}  // namespace

TEST(DailyMissionsDraw, TheWindowAndItsMilestonesAndThePatrolAreDrawnAndUsedWithTheMouse) {
    SKIP_WITHOUT_DISPLAY();
    engine::GameWindow window;
    std::string error;
    ASSERT_TRUE(window.Open("test", kWidth, kHeight, false, error)) << error;
    engine::Screen::SetResolution(kWidth, kHeight);
    engine::PlayerPrefs::OpenInMemory();
    engine::DateTime::SetNow(engine::DateTime(2026, 3, 2, 9, 0, 0));
    engine::PlayerPrefs::SetInt(P::LEVEL_KEY, 6);
    engine::PlayerPrefs::SetInt(P::TUTORIAL_IAP, 1);
    // The claim lessons, which darken the screen around what they point at, were seen before.
    P::DM_firstTimeClaim_tutorComplete_set();
    P::DM_milestone_firstTimeClaim_tutorComplete_set();
    // A day past the first pack whose coins mission waits to be claimed, two claims into the week.
    engine::PlayerPrefs::SetInt("dm_0i", 4);
    P::SetTimeTicks_byID("dmc_09", engine::DateTime(2026, 3, 2).TicksText());
    for (const char* key : {"dm23_8", "dm24_8"}) engine::PlayerPrefs::SetInt(key, 500);
    engine::PlayerPrefs::SetInt("dm22_8", 2);
    P::SetTimeTicks_byID("dmWmsR", engine::DateTime(2026, 3, 2, 0, 0, 10).TicksText());
    engine::PlayerPrefs::SetInt("dm27a", 2);
    GameSceneFixture game(0, false, "", false);
    game::DM_MainButton& button = *game::DM_MainButton::inst;
    game::DailyMissionsController& dm = *game::DailyMissionsController::inst;
    ASSERT_TRUE(game.StepUntilOn(button.flowChecker));
    ASSERT_TRUE(button.go_notification->ActiveSelf()) << "something to claim: the badge";

    Click(game, In(RectOf(button), 0.5f, 0.5f));
    ASSERT_TRUE(game.StepUntilOn(dm.flowChecker));
    game.scene.StepSeconds(1.0f);  // the cards and the milestones have come in
    Draw();
    const engine::Rect body = dm.rt_innerWrapper->GetScreenRect();
    EXPECT_TRUE(Near(PixelAt(In(body, 0.5f, 0.3f)), {0.09f, 0.12f, 0.24f, 1.0f}, 0.08f)) << "the window's panel";
    game::DailyMission& coins = dm.dm_earnCoins;
    ASSERT_TRUE(coins.CardShown());
    const engine::Rect claim = RectOf(*coins.go_claim->GetComponent<engine::Image>());
    EXPECT_TRUE(Near(PixelAt(In(claim, 0.12f, 0.5f)), {0.21f, 0.76f, 0.35f, 1.0f}, 0.12f)) << "the green Claim";
    const engine::Rect fill = RectOf(*coins.img_progressBarFill_ok);
    EXPECT_TRUE(Near(PixelAt(In(fill, 0.9f, 0.5f)), {0.3f, 0.85f, 0.4f, 1.0f}, 0.12f)) << "the bar filled";

    const int cores = P::cores;
    Click(game, In(claim, 0.5f, 0.5f));
    EXPECT_EQ(coins.currState, game::DailyMission::State::FINISH);
    EXPECT_EQ(P::cores, cores + coins.rewardCoresAmount);
    game::DM_WeeklyMsRewards& weekly = *dm.weeklyMsRewards;
    game::DM_MsReward& first = *weekly.rewards[0];
    ASSERT_EQ(first.currState, game::DM_MsReward::State::CLAIM);
    game.scene.StepSeconds(0.6f);  // the bar's flare has swept
    Draw();
    const engine::Rect third = RectOf(*weekly.progressBar->divisions[2]->GetComponent<engine::Image>());
    EXPECT_TRUE(Near(PixelAt(In(third, 0.5f, 0.5f)), {1.0f, 0.8f, 0.25f, 1.0f}, 0.12f)) << "three divisions lit";
    const engine::Rect fourth = RectOf(*weekly.progressBar->divisions[3]->GetComponent<engine::Image>());
    EXPECT_FALSE(Near(PixelAt(In(fourth, 0.5f, 0.5f)), {1.0f, 0.8f, 0.25f, 1.0f}, 0.2f)) << "the fourth not yet";

    Click(game, In(RectOf(*first.btn_claim), 0.5f, 0.5f));
    EXPECT_EQ(first.currState, game::DM_MsReward::State::GRANTED);
    const game::FlyingLootboxes3DController& flights = *game::FlyingLootboxes3DController::inst;
    int flying = 0;
    for (int i = 0; i < flights.boxesPool.Count(); ++i) flying += flights.boxesPool[i]->engaged ? 1 : 0;
    EXPECT_EQ(flying, first.lootBoxesQuantity) << "its boxes fly to the loot-box tab";
    EXPECT_EQ(P::GetLootBoxesOfTypeQuantity(first.lootBoxType), first.lootBoxesQuantity);
    Click(game, In(RectOf(*dm.btn_close), 0.5f, 0.5f));
    EXPECT_GE(game.StepUntil([&] { return dm.flowChecker.currState == FS::OFF; }, 2.0), 0.0);

    // Twelve hours on: the patrol's button offers its claim.
    engine::DateTime::MoveNow(engine::TimeSpan::FromHours(12));
    game::Patrol_MainButton& patrolButton = *game::Patrol_MainButton::inst;
    ASSERT_GE(game.StepUntil([&] { return patrolButton.patrolComplete; }, 2.0), 0.0);
    Click(game, In(RectOf(patrolButton), 0.5f, 0.5f));
    game::PatrolScreen& patrol = *game::PatrolScreen::inst;
    ASSERT_TRUE(game.StepUntilOn(patrol.flowChecker));
    Draw();
    const engine::Rect claimPatrol = RectOf(*patrol.btnClaim);
    EXPECT_TRUE(Near(PixelAt(In(claimPatrol, 0.1f, 0.5f)), {0.21f, 0.76f, 0.35f, 1.0f}, 0.12f)) << "claimable";
    const int golda = P::golda;
    Click(game, In(claimPatrol, 0.5f, 0.5f));
    EXPECT_EQ(P::golda, golda + 1000);
    EXPECT_FALSE(patrol.btnClaim->interactable) << "a new patrol with nothing yet";
    game.scene.StepSeconds(0.2f);
    Draw();
    EXPECT_FALSE(Near(PixelAt(In(claimPatrol, 0.1f, 0.5f)), {0.21f, 0.76f, 0.35f, 1.0f}, 0.12f)) << "greyed";
}
