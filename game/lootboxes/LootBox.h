#pragma once
// One 3D box of the box scene: drops in, hops while it waits, squashes and opens, spins away.
// It only moves and lights itself and reports landing, arrival and the end of its hide. Its
// open animation swings the lid about its hinge: played by Open, rewound to closed by Show.
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/Easing.h"
#include "game/core/TweenValue.h"
#include "game/core/save/LootBoxType.h"

namespace engine {
class Light;
class BoxCollider;
class Transform;
}  // namespace engine

namespace game {

class LootBox : public engine::Behaviour {
public:
    void Update() override;

    void Init();
    void Disable();
    void Show(bool selected, float delay);
    void Open();
    void Hide();
    void SetLightIntensityTo(float to);
    void LightIntensityUpdate(float val);
    void SetNameScaleTo(bool seen);
    void NameScaleUpdate(float val);
    void KeepRot();
    void OnBoxHidden();
    void SetColliderEnabled(bool on);

    LootBoxType lootBoxType = LootBoxType::SIMPLE;
    engine::Ref<engine::Light> light;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<engine::Transform> lootboxName;
    float lightIntensityStd = 8.0f;
    float lightIntensityLow = 4.0f;
    float lightIntensityFrom = 0.0f;
    float lightIntensityDiff = 0.0f;
    bool active = false;
    bool open = false;
    bool seen = false;
    bool selected = false;
    engine::Vector3 posStd;
    engine::Vector3 posAppear{0.0f, 7.0f, 0.0f};
    engine::Vector3 posDiff;
    engine::Vector3 scaleStd{1.0f, 1.0f, 1.0f};
    engine::AnimationCurve posCurve;
    engine::AnimationCurve scaleXZ_curve;
    engine::AnimationCurve scaleY_curve;
    engine::AnimationCurve hopPosCurve;
    engine::AnimationCurve hopScaleXZ_curve;
    engine::AnimationCurve hopScaleY_curve;
    engine::Vector3 posHopDiff{0.0f, 0.1f, 0.0f};
    bool hopJustPos = false;
    engine::Vector3 scaleOpenPrepare{1.15f, 0.75f, 1.15f};
    engine::AnimationCurve openScale_curve;
    std::unique_ptr<Easing::Curve> openScale_easing;
    engine::Vector3 scaleFrom;
    engine::Vector3 scaleDiff;
    engine::Vector3 rotDiff{0.0f, 180.0f, 0.0f};
    engine::Vector3 rotatorRotOnThis;
    engine::Vector3 nameScaleFrom;
    engine::Vector3 nameScaleDiff;
    // The lid's hinge, turned about its local x by the open animation; none for a box
    // without a lid.
    engine::Ref<engine::Transform> lid;
    // The open animation: the lid's angle in degrees over the seconds since Open.
    engine::AnimationCurve lidOpenCurve;
    TweenValue tweenShow;
    TweenValue tweenHop;
    TweenValue tweenOpen;
    TweenValue tweenHide;

    // Just past the 1.1666666 seconds of the squash in tweenOpen.
    static constexpr float OPEN_REPORT_DELAY = 1.2f;

private:
    engine::Routine ReportOpened();
    engine::Routine RewindAnimation();
    engine::Routine PlayOpenAnimation();
    void SetLidAngle(float degrees);
    void ShowStep(float t);
    void HopStep(float t);
    void StartHopping();

    int openCycle = 0;
    engine::RoutineHandle openAnimation;
};

}  // namespace game
