#include "game/enemies/EnemyModuleTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/EnemyModule.h"

namespace game {

void EnemyModuleTrigger::Highlight(float damagePercent) {
    if (EnemyModule* module = relatedModule.Get()) module->Highlight(damagePercent);
}

engine::Vector3 EnemyModuleTrigger::GetCenterPos() const {
    if (const auto* collider = GetComponent<engine::Collider>()) return collider->GetBounds().center;
    return GetTransform().Position();
}

}  // namespace game
