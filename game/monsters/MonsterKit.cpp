#include "game/monsters/MonsterKit.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "game/core/Tween.h"
#include "game/enemies/Enemy.h"

namespace game {

bool MonsterKit::ReadConditions(const engine::Animator* animator, std::initializer_list<int*> conditions,
                                std::string_view who) {
    const int n = static_cast<int>(conditions.size());
    if (!animator || animator->ParameterCount() < n) {
        engine::Log::Warning(std::string(who) + ": its animator lacks the " + std::to_string(n) +
                             " parameters it plays");
        return false;
    }
    int i = 0;
    for (int* condition : conditions)
        *condition = animator->GetParameter(i++).nameHash;
    return true;
}

engine::Transform* MonsterKit::MovedBody(Enemy& enemy) {
    engine::Transform* parent = enemy.animator ? enemy.animator->GetTransform().Parent() : nullptr;
    return parent && parent != &enemy.GetTransform() ? parent : &enemy.GetTransform();
}

DamageType MonsterKit::RollPatternAttack(float r, bool allowWeapon) {
    if (allowWeapon)
        return r < 0.3f ? DamageType::SIMPLE : (r < 0.5f ? DamageType::HARD : DamageType::PROJECTILE);
    return r < 0.6f ? DamageType::SIMPLE : DamageType::HARD;
}

float MonsterKit::BreakGap(DamageType type, bool altered, float simple, float simpleAltered) {
    const float gap = altered ? simpleAltered : simple;
    return type == DamageType::SIMPLE ? gap : gap * 0.8f;
}

DamageType MonsterKit::RollPunchFirstAttack(float r, bool allowWeapon, float simpleBelow, float hardBelow,
                                             float simpleBelowUnarmed) {
    if (allowWeapon)
        return r < simpleBelow ? DamageType::SIMPLE : (r < hardBelow ? DamageType::HARD : DamageType::PROJECTILE);
    return r < simpleBelowUnarmed ? DamageType::SIMPLE : DamageType::HARD;
}

bool MonsterKit::CoinToss() {
    return Tween::RandomBoolean();
}

}  // namespace game
