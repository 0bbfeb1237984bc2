#pragma once
// A fight in ACTIVE against one monster of the roster, reached straight from the start-up
// without walking the menus: the whole game scene (so the fight runs as in the game, its HUD,
// controls and end-of-fight screens in place), past the first levels' lessons, the chosen
// monster prepared by the director as a saved choice, and the play pressed for the player.
// The monster's own loop is held unless asked for, so a test drives it; the player's robot has
// health to spare, so the monster's blows do not end the fight. Steps a 60 fps clock.
#include <cstdint>
#include <functional>

#include "game/enemies/Enemy.h"
#include "support/GameSceneFixture.h"

namespace game {
class PlayerController;
}

struct FightFixture {
    struct Options {
        int enemyID = 0;  // the roster's id; the first monster, AngryRobot1, by default
        bool altered = false;
        int level = 3;
        bool enemyActs = false;
        float playerHealth = 100.0f;
    };

    static constexpr uint32_t kFightSeed = 12345;

    FightFixture() : FightFixture(Options{}) {}
    explicit FightFixture(const Options& options);

    // False when the fight was not reached (the test then has nothing to check).
    bool InFight() const;
    game::Enemy& Enemy() const;
    // The monster as its own class; none when the roster's id names another one.
    template <class T>
    T* EnemyAs() const {
        return dynamic_cast<T*>(&Enemy());
    }
    static game::PlayerController& Player();

    // A right-hand punch released at once, as a tap; returns when its hit test is over.
    void Punch();

    void Seconds(float s) { game.scene.StepSeconds(s, GameSceneFixture::kFrame); }
    void Frames(int n) { game.scene.StepFrames(n, GameSceneFixture::kFrame); }
    double StepUntil(const std::function<bool()>& done, double maxSeconds = 10.0) {
        return game.StepUntil(done, maxSeconds);
    }

    GameSceneFixture game;
};
