// A game played for hours in one process: fight after fight on the Retry road, with the hits,
// vibrations, effects, saves and service events of each, and memory that stays flat.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/random/Random.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/PlayerController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/ui/ButtonRepair.h"
#include "game/ui/MenuGamover.h"
#include "game/ui/NewMainMenu.h"
#include "support/GameSceneFixture.h"

namespace {

using S = game::GameStateType;

// The largest resident size the process has had, in kB.
long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// One lost fight and the road back to the menu: a mission start, blows both ways, the end
// panel's Retry and the repair.
bool PlayOneLostFight(GameSceneFixture& game) {
    game::EnemyController::inst->PrepareDefault();
    game::NewMainMenu::inst->HideDown();
    game::GSt_prepare::inst->OnPlayButtonPressed();
    if (game.StepUntilState(S::ACTIVE, 5.0) < 0) return false;
    GameSceneFixture::EndBattleLesson();
    for (int blow = 0; blow < 4; ++blow) {
        game::EnemyController::inst->DealDamage(0.01f, false, -1.0f);
        game.scene.StepFrames(20);
        if (game.State() != S::ACTIVE) break;
        game::PlayerController::inst->DealDamage(0.1f, 0.0f, game::DamageType::SIMPLE);
        game.scene.StepFrames(20);
    }
    if (game.State() == S::ACTIVE)
        game::PlayerController::inst->DealDamage(5.0f, 0.0f, game::DamageType::SIMPLE);
    if (game.State() != S::LEVEL_LOST) return false;
    auto* panel = game::MenuGamover::inst.Get();
    if (!game.StepUntilOn(panel->flowChecker)) return false;
    panel->OnRetryPressed();
    if (game.StepUntilState(S::PREPARE) < 0) return false;
    if (!game.StepUntilOn(game::ButtonRepair::inst->flowChecker)) return false;
    game::ButtonRepair::inst->OnClick();
    return game.StepUntil([] { return GameSceneFixture::Showing(game::NewMainMenu::inst->flowChecker); }) >=
           0;
}

}  // namespace

TEST(LongRun, AThousandFightsInOneProcessKeepMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own bookkeeping grows with every allocation; run in the release build";
#endif
    engine::Random::InitState(2026);
    GameSceneFixture game(2);
    long peakAt100 = 0;
    for (int fight = 1; fight <= 1000; ++fight) {
        ASSERT_TRUE(PlayOneLostFight(game))
            << "fight " << fight << " stuck in state " << static_cast<int>(game.State());
        if (fight == 100) peakAt100 = PeakResidentKb();
    }
    const long peakAt1000 = PeakResidentKb();
    ASSERT_GT(peakAt100, 0);
    EXPECT_LE(peakAt1000, peakAt100 + peakAt100 / 10) << peakAt100 << " kB after 100, " << peakAt1000;
    EXPECT_EQ(game::PlayerPrefsController::level, 2);
}
