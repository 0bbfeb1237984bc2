#pragma once
// The game scene with the authored herd: prepared straight by the tests with scripted draws, or
// fought through the director as the roster's id 20. Its structures hold 12 seats each.
#include <initializer_list>

#include "engine/random/Random.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/herd/SmallEnemiesHerd.h"
#include "game/enemies/herd/SmallEnemiesStructure.h"
#include "game/enemies/herd/SmallEnemyAbstract.h"
#include "support/FightFixture.h"
#include "support/GameSceneFixture.h"

constexpr int kHerdID = 20;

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

// A fight against the herd in ACTIVE, its members seated and behaving unless held.
struct HerdFight {
    explicit HerdFight(bool act = false) : fight({.enemyID = kHerdID, .enemyActs = true}) {
        fight.Seconds(2.5f);  // every member seated and past its start of behaviour
        if (!act) herd().allowBehaviour(false);
    }
    game::SmallEnemiesHerd& herd() { return TheHerd(); }
    game::SmallEnemyAbstract& member(int i) { return *herd().enemiesCurr[i]; }

    FightFixture fight;
};
