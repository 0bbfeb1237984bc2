#pragma once
// One flying loot box of the pooled box effect: a model per box kind (only its own kind shown),
// a halo behind it and a trail whose width follows the box's scale. Its two-stage flight (burst,
// wait, flight) is the flying items' one; a direct flight is one eased cycle from a screen point.
// The controller owns the pool and decides what a landing does.
#include <functional>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"
#include "game/core/save/LootBoxType.h"
#include "game/ui/EarnedFlyingItem.h"

namespace game {

class FlyingLootbox3D : public EarnedFlyingItem {
public:
    void Update() override;

    // From the controller's creation or when the pool grows: under parent, switched off.
    void InitBox(engine::Transform* parent);
    // Engages the box and shows only the model of its kind, turned to a random angle.
    void Engage(LootBoxType type, int id);
    // Waits startDelay seconds invisible, then flies from `from` along the direct curves.
    void FlyDirect(engine::Vector3 from, float startDelay, float boxScale, const engine::AnimationCurve* flyCurve,
                   const engine::AnimationCurve* scaleCurve);
    // Disengages and switches the box off with all its models; its tweens have ended.
    void Park();

    std::vector<engine::Ref<engine::GameObject>> boxTypes;  // by LootBoxType
    engine::Ref<engine::Transform> currBoxTransform;
    engine::Ref<engine::Transform> haloTransofrm;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    float rotSpeed = 210.0f;  // degrees per second about the model's up axis
    bool engaged = false;
    bool flyDirect = false;
    int engagedID = -1;
    TweenValue tweenDirect;
    engine::Vector3 directFrom;
    float directScale = 1.0f;

protected:
    void OnStageStep(float v) override;

private:
    void DirectStep(float v);
    const engine::AnimationCurve* curveFly = nullptr;
    const engine::AnimationCurve* curveScale = nullptr;
};

}  // namespace game
