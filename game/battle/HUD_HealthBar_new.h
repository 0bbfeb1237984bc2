#pragma once
// The player robot's health bar, with an armour bar when the robot wears armour, on the
// interface canvas. The fight's entrance and the revive show it, the player controller reports
// every hit and every armour loss, the end of a fight hides it. It only shows the fractions it
// is given: it never reads or changes the robot's health.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace engine {
class GameObject;
class Material;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class Shaker;

class HUD_HealthBar_new : public engine::Behaviour {
public:
    // Once, from the game manager's start-up; leaves the bar hidden.
    void Init();
    // Flips the bar in with its lines at the given fractions.
    void Show(float healthPercent, float armorPercent, bool showArmor);
    // Flips the bar out, then Disable.
    void Hide();
    void Disable();
    // A hit: the health line jumps, the damage line trails, the bar shakes and, at 0.2 or
    // below, blinks. A damage of 0 changes nothing.
    void GoHealthPercent(float val, float damage);
    void GoArmorPercent(float val);
    void SetHealthPercent(float val, bool damageLine);
    void SetArmorPercent(float val, bool damageLine);
    // 1 is the normal colour, 0 the blink colour.
    void SetHealthColor(float val);

    static inline engine::Ref<HUD_HealthBar_new> inst;
    engine::Ref<engine::RectTransform> transform;
    engine::Ref<Shaker> shaker;
    engine::Ref<engine::Transform> healthLineTransform;
    engine::Ref<engine::Transform> healthDamageLineTransform;
    engine::Ref<engine::GameObject> healthDamageLineGO;
    engine::Ref<engine::GameObject> armourBarGO;
    engine::Ref<engine::Transform> armourLineTransform;
    engine::Ref<engine::Transform> armourDamageLineTransform;
    engine::Ref<engine::GameObject> armourDamageLineGO;
    engine::Vector3 damageLineScaleStd{1.0f, 1.140951f, 0.995f};
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    engine::Vector3 posShown;
    engine::Vector3 posHidden;
    engine::Vector3 rotForm;
    engine::Vector3 rotDiff;
    engine::Vector3 rotHidden{-180.0f, 0.0f, 0.0f};
    TweenValue tweenShow;
    TweenValue tweenReduce;
    TweenValue tweenArmorReduce;
    std::shared_ptr<engine::Material> healthLineMaterial;
    engine::Color colorHealthLineNormal{1.0f, 0.1764706f, 0.20784314f, 1.0f};
    engine::Color colorHealthLineBad{1.0f, 1.0f, 1.0f, 1.0f};
    TweenValue tweenBlink;

    // The main lines' fixed y and z scale.
    static constexpr float lineScaleY = 1.146685f;
    static constexpr float lineScaleZ = 1.0f;

private:
    void ShowStep(float v);
    // Starts a trailing line's slide to `val`; false when it already stands there.
    static bool StartTrail(TweenValue& tween, const engine::Ref<engine::Transform>& line,
                           const engine::Ref<engine::GameObject>& lineGO, float val);
    void SetLineScale(const engine::Ref<engine::Transform>& main,
                      const engine::Ref<engine::Transform>& damage, float val, bool damageLine);
};

}  // namespace game
