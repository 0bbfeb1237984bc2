/*
 * Brings the whole game scene into a running fight, then hands tests its two fighters and a timed
 * punch. The constructor does all the setup and can stop early, so a test asks InFight before it
 * touches the enemy.
 */
#include "support/FightFixture.h"

#include "engine/random/Random.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/PlayerController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/ui/NewMainMenu.h"

FightFixture::FightFixture(const Options& options) : game(options.level) {
    // The fight draws from a known sequence, whatever the menu drew before it.
    engine::Random::InitState(kFightSeed);
    // Stored first, because PrepareDefault below prepares the monster from this choice.
    game::PlayerPrefsController::SetEnemy(options.enemyID, options.altered);
    Player().healthMaxStd = options.playerHealth;
    game::EnemyController::inst->PrepareDefault();
    game::NewMainMenu::inst->HideDown();
    game::GSt_prepare::inst->OnPlayButtonPressed();
    // A timeout gives -1; InFight then returns false.
    if (game.StepUntilState(game::GameStateType::ACTIVE) < 0.0) return;
    if (!options.enemyActs) Enemy().allowBehaviour(false);
    Seconds(0.3f);  // past the loop's start, which clears the restrictions
}

bool FightFixture::InFight() const {
    return game.State() == game::GameStateType::ACTIVE && game::EnemyController::inst->enemyCurr;
}

game::Enemy& FightFixture::Enemy() const {
    return *game::EnemyController::inst->enemyCurr;
}

game::PlayerController& FightFixture::Player() {
    return *game::PlayerController::inst;
}

void FightFixture::Punch() {
    game::PlayerController& p = Player();
    p.PrepareAttackHandR();
    p.RequestReleaseAction();
    // The extra 0.05 s, three frames at 60 fps, carries the clock past both phases.
    Seconds(p.punchPrepareTime + p.punchAttackTime + 0.05f);
}
