/*
 * Keeps the state behind the blade movement: the strike and demonstration tweens share one rest
 * position and one offset, and either can be undone by returning to rest.
 */
#pragma once
// Knuckles whose blades shoot out with each strike and, as a demonstration, when equipped.
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routine/Routine.h"
#include "game/battle/MeleeWeapon.h"

namespace game {

class MeleeDaggerKnuckles : public MeleeWeapon {
public:
    void Init() override;
    void Prepare(bool handRight, MeleeWeaponParent* parent) override;
    void SetVisible(bool v) override;
    void SelectThisEquip() override;
    void Unselect() override;
    void OnGoActive() override;
    void OnAttackStart() override;

    std::vector<engine::Ref<engine::TrailRenderer>> trails;
    TweenValue tweenTrail;
    engine::AudioClipRef bladeSound;
    engine::Ref<engine::Transform> bladesTransform;
    engine::AnimationCurve bladesCurve;
    // Local rest position, read once in Init before a tween has moved the blades; it stays at its
    // initial value without a bladesTransform.
    engine::Vector3 bladesPosStd;
    engine::Vector3 bladesPosDiff;
    TweenValue tweenBlades;
    TweenValue tweenDemo;
    engine::Ref<engine::Renderer> bladesRenderer;

private:
    void PlaceBlades(float v);
    void BladesHome();
    engine::Routine Demonstration();
    // Owned here because tweenBlades receives only a raw pointer to it.
    std::unique_ptr<Easing::Curve> bladesEasing;
};

}  // namespace game
