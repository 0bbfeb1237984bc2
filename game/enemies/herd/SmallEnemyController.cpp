/*
 * Reuses the first free pooled instance before making another; inUse is only read here, so until
 * it is set, the next call returns the same one.
 */
#include "game/enemies/herd/SmallEnemyController.h"

#include "game/enemies/herd/SmallEnemiesHerd.h"
#include "game/enemies/herd/SmallEnemyAbstract.h"

namespace game {

SmallEnemyAbstract* SmallEnemyController::GetInstance(SmallEnemiesHerd& herd) {
    for (const engine::Ref<SmallEnemyAbstract>& e : pool)
        if (e && !e->inUse) return e.Get();
    SmallEnemyAbstract* made = herd.GetSmallEnemyInstance(templatePrefab);
    if (made) pool.emplace_back(made);
    return made;
}

}  // namespace game
