#pragma once
// A league robot on a bare scene: the director, the player's controller (its one-strike damage
// chosen), a fist and an axe in the weapon list, five armour parts, and constant curves, so a
// test scripts the preparation's draws and reads what it chose.
#include "engine/animation/AnimationCurve.h"
#include "game/battle/PlayerController.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/league/EnemyPlayerFistWeapon.h"
#include "game/enemies/league/EnemyWeapon_Axe.h"
#include "game/enemies/league/EnemyWeapon_BigSword.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "support/TestScene.h"

struct LeagueRobotRig {
    explicit LeagueRobotRig(int level = 30) {
        game::PlayerPrefsController::level = level;
        scene.Add<game::TweenController>("Tweens").Init();
        director = &scene.Add<game::EnemyController>("Enemies");
        director->Init();
        player = &scene.Add<game::PlayerController>("Player");
        game::PlayerController::inst = player;
        engine::Transform* d = &director->GetTransform();
        robot = &scene.Object("LeagueRobot", d).AddComponent<game::PlayerEnemy>();
        engine::Transform* r = &robot->GetTransform();
        fist = &scene.Object("Fist", r).AddComponent<game::EnemyPlayerFistWeapon>();
        fist->damage = 1.0f;
        axe = &scene.Object("Axe", r).AddComponent<game::EnemyWeapon_Axe>();
        axe->damage = 3.0f;
        axe->weaponType = game::PlayerEnemyWeaponType::GRIP;
        robot->weaponFist = fist;
        robot->weaponsList = {engine::Ref<game::EnemyWeaponAbstract>(axe)};
        for (int i = 0; i < 5; ++i)
            robot->bodyParts.emplace_back(&scene.Object("Armour", r).AddComponent<game::EnemyModule>());
        robot->Init();
        director->enemyPlayer = robot;
    }

    static engine::AnimationCurve Constant(float v) { return engine::AnimationCurve::Linear(0.0f, v, 1.0f, v); }
    // Counts as fractions of 2; at hardness 0 only the starter and noob curves count.
    void Counts(int armour, int weapons) {
        const float a = static_cast<float>(armour) * 0.5f, w = static_cast<float>(weapons) * 0.5f;
        robot->curveArmorQuantityStarterProbabilities = robot->curveArmorQuantityNoobProbabilities =
            robot->curveArmorQuantityProProbabilities = Constant(a);
        robot->curveWeaponQuantityStarterProbabilities = robot->curveWeaponQuantityNoobProbabilities = Constant(w);
    }
    void Prepare(float hardness = 0.0f) {
        int c = 0, f = 0, a = 0;
        robot->Prepare(hardness, c, f, a);
    }

    TestScene scene;
    game::EnemyController* director = nullptr;
    game::PlayerController* player = nullptr;
    game::PlayerEnemy* robot = nullptr;
    game::EnemyPlayerFistWeapon* fist = nullptr;
    game::EnemyWeapon_Axe* axe = nullptr;
};
