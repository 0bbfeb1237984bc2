#pragma once
// A fly-in card that itself flies, with a trail, to a tab button of the bottom bar when it
// leaves: the no-ads card to the shop tab, the VIP outfit card to the inventory tab. The kinds
// say which tab and which sounds.
#include "engine/math/Vector3.h"
#include "game/services/IncomeVIP_ae.h"

namespace engine {
class GameObject;
class TrailRenderer;
}  // namespace engine

namespace game {

class MM_Btn;

class IncomeVIP_flying : public IncomeVIP_ae {
public:
    void Prepare();

    engine::Ref<engine::GameObject> go_innerWrapper;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    float minScaleMultiplier = 0.25f;
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    float wait_deact = 1.0f;
    TweenValue tween_waitDeact;

protected:
    virtual MM_Btn* TargetTab() const = 0;
    virtual void PlayShowUpSound() = 0;

    void OnUpdate_showUp(float p) override;
    void OnUpdate_hideDown(float p) override;
    void ShowUpComplete() override { PlayShowUpSound(); }
    void StayOnComplete() override;
    void HideDownComplete() override;
};

}  // namespace game
