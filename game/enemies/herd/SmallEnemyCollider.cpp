/*
 * Passes the aim's highlight on to the small enemy given to Init; before Init, or once that enemy
 * is gone, a highlight does nothing.
 */
#include "game/enemies/herd/SmallEnemyCollider.h"

#include "engine/resources/Prefabs.h"
#include "game/enemies/herd/SmallEnemyAbstract.h"

namespace game {

namespace {

const engine::Prefabs::Kind kKind{"SmallEnemyCollider", engine::Prefabs::AddAs<SmallEnemyCollider>};

}  // namespace

void SmallEnemyCollider::Init(SmallEnemyAbstract* owner) {
    smallEnemy = owner;
    EnemyModuleTrigger::Init(owner);
}

void SmallEnemyCollider::Highlight(float damagePercent) {
    if (SmallEnemyAbstract* e = smallEnemy.Get()) e->Highlight(damagePercent);
}

}  // namespace game
