/*
 * Links the colliders of an enemy part to its module: they start disabled, are switched as a
 * group, and Highlight passes an aim on to the module.
 */
#include "game/enemies/EnemyModuleTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/EnemyModule.h"

namespace game {

void EnemyModuleTrigger::Init(EnemyModule* module) {
    // Colliders assigned beforehand win over the ones on this object; the check also stops a
    // second Init from adding duplicates.
    if (colliders.empty()) {
        std::vector<engine::Collider*> own;
        GetComponents(own);
        for (engine::Collider* c : own)
            colliders.emplace_back(c);
    }
    relatedModule = module;
    // Copied here, so a later change on the module is not seen.
    ignoredBySplashDamage = module && module->ignoredBySpashDamage;
    SetCollidersEnabled(false);
}

void EnemyModuleTrigger::Enable() {
    SetCollidersEnabled(true);
}

void EnemyModuleTrigger::Disable() {
    SetCollidersEnabled(false);
}

void EnemyModuleTrigger::SetCollidersEnabled(bool enabled) {
    for (const engine::Ref<engine::Collider>& c : colliders)
        if (c) c->SetEnabled(enabled);
}

void EnemyModuleTrigger::Highlight(float damagePercent) {
    if (EnemyModule* module = relatedModule.Get()) module->Highlight(damagePercent);
}

engine::Vector3 EnemyModuleTrigger::GetCenterPos() const {
    for (const engine::Ref<engine::Collider>& c : colliders)
        if (c) return c->GetBounds().center;
    return GetTransform().Position();
}

}  // namespace game
