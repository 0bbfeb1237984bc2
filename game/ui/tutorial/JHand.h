#pragma once
// The pointing hand of the tutorials: a 3D hand drawn over the interface that shows where to
// tap and, in the first fight, the drag-to-aim-and-release punch. Its tweens run on the
// unscaled clock, so it keeps moving while a lesson has frozen the fight. Some tutorials
// re-parent it to their target; every Disable puts it back under its own parent.
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/Easing.h"
#include "game/core/TweenValue.h"

namespace engine {
class Animator;
class RectTransform;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class JHand : public engine::Behaviour {
public:
    void Awake() override;

    void Show(float delay);
    void Hide();
    void Disable();
    // The grow started by the last Show ends at `scaleTo` instead of maxScale.
    void ScaleTo(engine::Vector3 scaleTo);
    void ShowTapOnDodge();
    void ShowTapOnBlock();
    void ShowTapGlobalLayerUI(engine::Transform* trans, engine::Vector3 localPos, bool layerHUD, float delay);
    void HideTapTutorial();
    void ShowDragPunch();
    void HideDragPunch();
    void AnimateTap();
    void set_animatePush(bool value);

    // Render layers of the battle HUD and of the menus.
    static constexpr int kLayerHUD = 9;
    static constexpr int kLayerUI = 5;

    static inline engine::Ref<JHand> inst;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Transform> parentStd;
    engine::Vector3 scaleStd = engine::Vector3::One();
    engine::Ref<engine::Transform> handTransform;  // carries the mesh; wired by the scene
    engine::Ref<engine::SkinnedMeshRenderer> smr;
    engine::Ref<engine::Animator> animator;
    int animationPushCondition = 0;
    int animationTapCondition = 0;
    engine::Vector3 maxScale{21.0f, 21.0f, 30.0f};
    engine::Vector3 scaleLast;
    engine::Vector3 scaleDiff;
    TweenValue tweenScale;
    TweenValue tweenTapTutorial;
    engine::Vector3 tapDodgePos;
    engine::Vector3 tapBlockPos;
    engine::Vector3 dragPunchPosFrom;
    engine::Vector3 dragPunchPosTo;
    engine::Vector3 dragPunchPosDiff;
    engine::AnimationCurve dragPunchCurve;
    engine::Vector3 cameraMockAimRot{0.0f, -8.0f, 0.0f};
    TweenValue tweenDragPunch;

private:
    void ScaleStep(float v);
    void DragStep(float v);
    void SetAnchored(float x, float y);
    void OnDragCycleStart();
    void OnDragEnd();

    // Built once from dragPunchCurve; the tweens point at it.
    std::unique_ptr<Easing::Curve> dragEasing;
};

}  // namespace game
