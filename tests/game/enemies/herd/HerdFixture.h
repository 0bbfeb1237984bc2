#pragma once
// The game scene with the authored herd: prepared straight by the tests with scripted draws, or
// fought through the director as the roster's id 20. Its structures hold 12 seats each.
#include <initializer_list>

#include "engine/random/Random.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/herd/SmallEnemiesHerd.h"
#include "game/enemies/herd/SmallEnemiesStructure.h"
#include "game/enemies/herd/SmallEnemyAbstract.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/PlayerController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/NewMainMenu.h"
#include "support/GameSceneFixture.h"

constexpr int kHerdID = 30;

inline game::SmallEnemiesHerd& TheHerd() {
    return static_cast<game::SmallEnemiesHerd&>(*game::EnemyController::inst->herds.front());
}

// Structures 0 then 1, and `size` members of the controllers given in turn.
inline void QueueHerdDraws(int size, std::initializer_list<int> controllers = {0}) {
    engine::Random::QueueIntDraws({0, 1, 1, size});
    for (int i = 0; i < size; ++i)
        engine::Random::QueueIntDraws({controllers.begin()[static_cast<size_t>(i) % controllers.size()]});
}

// Keeps the first `seats` seats of every structure and its clone.
inline void CutSeats(game::SmallEnemiesHerd& herd, int seats) {
    for (const auto& s : herd.structures)
        for (game::SmallEnemiesStructure* cut : {s.Get(), s->cloneStructure.Get()}) {
            cut->seats.resize(static_cast<size_t>(seats));
            cut->seatsCount = seats;
        }
}

// A fight against the herd in ACTIVE, reached as FightFixture reaches one: ten members, a ball,
// a bot and a jellyfish in turn (members 0, 1 and 2 are one of each), seated and past their
// start of behaviour, which is then held unless asked for.
struct HerdFight {
    explicit HerdFight(bool act = false, int level = 3) : game(level) {
        game::PlayerPrefsController::SetEnemy(kHerdID, false);
        game::PlayerController::inst->healthMaxStd = 100.0f;
        QueueHerdDraws(10, {0, 1, 2});
        game::EnemyController::inst->PrepareDefault();
        game::NewMainMenu::inst->HideDown();
        game::GSt_prepare::inst->OnPlayButtonPressed();
        game.StepUntilState(game::GameStateType::ACTIVE);
        Seconds(2.5f);
        if (!act) herd().allowBehaviour(false);
    }
    bool InFight() const { return game.State() == game::GameStateType::ACTIVE; }
    game::SmallEnemiesHerd& herd() { return TheHerd(); }
    game::SmallEnemyAbstract& member(int i) { return *herd().enemiesCurr[i]; }
    void Seconds(float s) { game.scene.StepSeconds(s, GameSceneFixture::kFrame); }

    GameSceneFixture game;
};
