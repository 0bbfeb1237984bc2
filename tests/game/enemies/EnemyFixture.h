#pragma once
// A director with a roster of scripted enemies, a player to strike and a fresh in-memory
// store, without the rest of the scene. The scripted enemy records what the base asks of it.
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/battle/PlayerController.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "support/TestEnemy.h"
#include "support/TestScene.h"

struct ScriptedEnemy : TestEnemy {
    void Attack() override {
        Enemy::Attack();
        attackStarted = false;
        attackTimes.push_back(engine::Time::TimeSinceStartPrecise());
    }
    bool StartBlocking() override {
        ++blockTries;
        return acceptBlock && Enemy::StartBlocking();
    }
    void Prepare(bool alteredArg, int level, game::MissionHardType type, uint8_t isWeaken,
                 bool isCoreBoostedArg) override {
        preparedLevel = level;
        preparedHardType = type;
        preparedWeaken = isWeaken;
        preparedCoreBoosted = isCoreBoostedArg;
        ++prepares;
        Enemy::Prepare(alteredArg, level, type, isWeaken, isCoreBoostedArg);
    }

    void DealDamage(float damage, bool, float) override { dealt += damage; }
    void Strike(game::DamageType) override { ++strikes; }
    void Stun() override {
        ++stuns;
        Enemy::Stun();
    }
    void Tease() override { ++teases; }

    float dealt = 0.0f;
    int strikes = 0;
    int stuns = 0;
    int teases = 0;
    std::vector<double> attackTimes;
    int blockTries = 0;
    bool acceptBlock = true;
    int prepares = 0;
    int preparedLevel = 0;
    game::MissionHardType preparedHardType = game::MissionHardType::EASY;
    uint8_t preparedWeaken = 0;
    bool preparedCoreBoosted = false;
};

struct EnemyFixture {
    explicit EnemyFixture(int level = 1) {
        engine::PlayerPrefs::OpenInMemory();
        game::PlayerPrefsController::Init();
        game::PlayerPrefsController::level = level;
        scene.Add<game::TweenController>("tweens").Init();
        player = &scene.Add<game::PlayerController>("player");
        player->Init();
        director = &scene.Add<game::EnemyController>("director");
    }

    // Adds regular monsters with these ids, in this order, and initialises the director.
    std::vector<ScriptedEnemy*> Roster(std::initializer_list<int> ids) {
        std::vector<ScriptedEnemy*> out;
        for (int id : ids) {
            auto& e = scene.Object("enemy", &director->GetTransform()).AddComponent<ScriptedEnemy>();
            e.id = id;
            director->enemies.emplace_back(&e);
            out.push_back(&e);
        }
        director->Init();
        return out;
    }

    // Prepared for a fight at the player's level, shown, and its fight started.
    void Activate(game::Enemy& e) {
        e.Prepare(false, -1, game::MissionHardType::EASY, 0, false);
        e.Arrive();
        e.OnActivate();
    }

    TestScene scene;
    game::PlayerController* player = nullptr;
    game::EnemyController* director = nullptr;
};
