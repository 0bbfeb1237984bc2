#pragma once
// The pool of one small-enemy template inside a herd: instances are made on demand from the
// template's prefab and reused in later fights, never destroyed.
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace game {

class SmallEnemiesHerd;
class SmallEnemyAbstract;

class SmallEnemyController {
public:
    // The first instance not in use, else a new one the herd makes; none (logged by the
    // registry) when the template builds no small enemy.
    SmallEnemyAbstract* GetInstance(SmallEnemiesHerd& herd);

    std::string templatePrefab;
    std::vector<engine::Ref<SmallEnemyAbstract>> pool;
};

}  // namespace game
