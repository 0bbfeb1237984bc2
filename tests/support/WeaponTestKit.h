#pragma once
// Small pieces the weapon and aim suites share: an item with chosen specs and a least enemy
// with a hit collider and body parts.
#include <initializer_list>
#include <utility>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/enemies/EnemyCollider.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyModuleTrigger.h"
#include "support/TestEnemy.h"
#include "support/TestScene.h"

using SpecValue = std::pair<game::EquipmentSpecCompareType, float>;

inline game::EquipItem& ItemWithSpecs(TestScene& scene, std::initializer_list<SpecValue> specs) {
    auto& item = scene.Add<game::EquipItem>("item");
    for (const SpecValue& s : specs) {
        game::EquipmentSpec spec;
        spec.typeName = s.first;
        spec.currValue = s.second;
        item.upgradeableSpecs.push_back(spec);
    }
    return item;
}

// The aim pivot at the origin looking along +z, and an enemy 8 units ahead whose 2 x 4 x 2 hit
// box stands on the aim's line.
struct AimRange {
    explicit AimRange(TestScene& s) : scene(s) {
        aim = &scene.Add<game::ObservableParent>("Aim");
        aim->Init();
        enemies = &scene.Add<game::EnemyController>("Enemies");
        enemies->Init();
        enemy = &scene.Object("Enemy", &enemies->GetTransform()).AddComponent<TestEnemy>();
        enemy->GetTransform().localPosition = {0.0f, 0.0f, 8.0f};
        auto& body = scene.Object("Body", &enemy->GetTransform()).AddComponent<engine::BoxCollider>();
        body.size = {2.0f, 4.0f, 2.0f};
        body.GetGameObject().AddComponent<game::EnemyCollider>();
        enemies->enemies.push_back(*enemy);
        enemies->PrepareDefault();
        enemy->GetGameObject().SetActive(true);  // standing in the arena, as after its arrival
    }
    // A body part: a small sphere trigger at a world position.
    game::EnemyModuleTrigger& Part(engine::Vector3 position, bool ignoredBySplash = false) {
        engine::GameObject& go = scene.Object("Part", &enemy->GetTransform());
        go.GetTransform().SetPosition(position);
        auto& sphere = go.AddComponent<engine::SphereCollider>();
        sphere.radius = 0.2f;
        sphere.isTrigger = true;
        auto& module = go.AddComponent<game::EnemyModule>();
        auto& trigger = go.AddComponent<game::EnemyModuleTrigger>();
        trigger.relatedModule = module;
        trigger.ignoredBySplashDamage = ignoredBySplash;
        enemies->hasBodyParts = true;
        enemy->bodyParts.emplace_back(module);
        enemy->hasBodyParts = true;
        return trigger;
    }

    TestScene& scene;
    game::ObservableParent* aim = nullptr;
    game::EnemyController* enemies = nullptr;
    game::Enemy* enemy = nullptr;
};
