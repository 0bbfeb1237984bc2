// The Next/Retry panel and the mission banner of the first levels, through the whole scene:
// the slide on the unscaled clock, one click per showing, and the level-1 win played through
// a tap on the Next button back to the menu of level 2.
#include <gtest/gtest.h>

#include <string>

#include "content/battle/EndOfFightContent.h"
#include "engine/input/Input.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "game/battle/GSt_lvlComplete.h"
#include "game/battle/GameState.h"
#include "game/core/FlowChecker.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/services/AdsController.h"
#include <algorithm>
#include "game/ui/ButtonPlay.h"
#include "game/ui/CountersGUI.h"
#include "game/ui/EarnedCoinsEffect.h"
#include "game/ui/GoldaGUI.h"
#include "game/ui/MenuGamover.h"
#include "game/ui/MissionCompleteText.h"
#include "support/GameSceneFixture.h"

using game::PlayerPrefsController;
using FlowState = game::FlowChecker::FlowState;
using S = game::GameStateType;

namespace {
constexpr double kFrame = 1.0 / 60.0;

game::MenuGamover& Panel() {
    return *game::MenuGamover::inst;
}

void Tap(GameSceneFixture& game, engine::Vector2 at) {
    engine::Input::InjectTouch(0, at, engine::TouchPhase::Began);
    game.scene.Step();
    engine::Input::InjectTouch(0, at, engine::TouchPhase::Ended);
    game.scene.Step();
}
}  // namespace

TEST(MenuGamover, SlidesInOnTheUnscaledClockAndTakesOneClickPerShowing) {
    GameSceneFixture game;
    game::GSt_lvlComplete::inst->goldaForLvlComplete_default = 100;
    engine::Time::SetTimeScale(0.25f);  // slow motion does not slow the panel
    game::MenuGamover& panel = Panel();
    panel.Show(true, true);
    panel.Show(false, false);  // ignored while it slides in
    EXPECT_TRUE(panel.go_next->ActiveSelf());
    EXPECT_FALSE(panel.go_retry->ActiveSelf());
    panel.OnNextPressed();  // a click during the slide-in does nothing
    EXPECT_EQ(game::EarnedCoinsEffect::inst->goldaBeforeFX, 0);
    const double shown = engine::Time::RealtimeSinceStartupPrecise();
    game.StepUntil([&] { return panel.flowChecker.currState == FlowState::ON; });
    EXPECT_NEAR(engine::Time::RealtimeSinceStartupPrecise() - shown, 0.45, kFrame + 1e-3);
    EXPECT_NEAR(panel.rt_wrapper->anchoredPosition.y, content::kNextButtonY, 1e-3f);
    engine::Time::SetTimeScale(1.0f);

    const auto interstitials = [] {
        const auto& asked = engine::Services::GetLocalAdverts()->Requests();
        return std::count_if(asked.begin(), asked.end(),
                             [](const auto& r) { return r.kind == engine::AdvertKind::Interstitial; });
    };
    const auto asked = interstitials();
    panel.OnNextPressed();
    panel.OnNextPressed();
    EXPECT_EQ(panel.flowChecker.currState, FlowState::FLOW_TO_OFF);
    EXPECT_EQ(interstitials(), asked + 1);
    EXPECT_NEAR(game.StepUntil([&] { return panel.flowChecker.currState == FlowState::OFF; }), 0.23,
                kFrame + 1e-3);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel._tween_animation_next.IsActive());
}

TEST(MenuGamover, ALevelOneWinGoesThroughATapOnNextToTheMenuOfLevelTwo) {
    GameSceneFixture game;
    const int coinsBefore = PlayerPrefsController::golda;
    // A tap counts once the Play button has slid in.
    game.StepUntil([] { return game::ButtonPlay::inst->flowChecker.currState == FlowState::ON; }, 1.0);
    Tap(game, {content::kPlayButtonX, content::kPlayButtonY});
    ASSERT_GT(game.StepUntilState(S::ACTIVE, 5.0), 0.0);
    game::EnemyController::inst->DealDamage(5.0f, false, -1.0f);
    ASSERT_EQ(game.State(), S::LEVEL_COMPLETE);
    ASSERT_GT(game.StepUntil([] { return Panel().flowChecker.currState == FlowState::ON; }), 0.0);
    EXPECT_TRUE(Panel().go_next->ActiveSelf());
    EXPECT_TRUE(game::MissionCompleteText::inst->GetGameObject().ActiveSelf());

    Tap(game, {content::kNextButtonX, content::kNextButtonY});
    EXPECT_NE(Panel().flowChecker.currState, FlowState::ON);
    // The counter counts the 100 coins up from the value before the win as the coins land.
    const std::string after = game::CountersGUI::QuantityToString(PlayerPrefsController::golda);
    int changes = 0;
    std::string last = game::GoldaGUI::inst->txt_quantity->text;
    ASSERT_GT(game.StepUntil([&] {
        const std::string& now = game::GoldaGUI::inst->txt_quantity->text;
        if (now != last) ++changes, last = now;
        return game.State() == S::CLEANUP;
    }),
              0.0);
    EXPECT_EQ(game::EarnedCoinsEffect::inst->goldaBeforeFX, coinsBefore);
    EXPECT_EQ(game::EarnedCoinsEffect::inst->goldaAdded, 100);
    EXPECT_EQ(PlayerPrefsController::golda, coinsBefore + 100);
    EXPECT_EQ(game::GoldaGUI::inst->txt_quantity->text, after);
    if (coinsBefore + 100 < 1000) {
        EXPECT_GE(changes, 2);  // short numbers show the steps
    }
    ASSERT_GT(game.StepUntilState(S::PREPARE), 0.0);
    EXPECT_EQ(PlayerPrefsController::level, 2);
    EXPECT_FALSE(game::MissionCompleteText::inst->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Panel().GetGameObject().ActiveSelf());
    game::GameState::lastLevel = 0;
}
