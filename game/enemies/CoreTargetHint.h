#pragma once
// The hopping marker over the core-boosted body part. The enemy director shows it when the
// part's glow starts and the part is in view, and hides it when the part breaks or the fight
// ends. It follows the part and faces the camera; the first time ever it also shows a text
// hint, and each time it is shown it turns the camera to the part for a moment in slow motion,
// which an aim drag ends at once. Its object is authored hidden: it is found and set up on its
// first use through inst.
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenValue.h"
#include "game/enemies/CoreTargetHintSegment.h"

namespace game {

class CoreTargetHint : public engine::Behaviour {
public:
    // Reads like the instance; on first use finds it in the current world (hidden objects
    // included) and sets it up.
    struct InstAccess {
        operator CoreTargetHint*() const { return Get(); }
        CoreTargetHint* operator->() const { return Get(); }
        explicit operator bool() const { return Get() != nullptr; }
        static CoreTargetHint* Get();
    };

    void Update() override;

    // Grows in after startDelay and looks at the part after startDelay × 1.5; nothing while
    // shown or still shrinking.
    void Show();
    // Shrinks, then hides; nothing when hidden or already shrinking.
    void Hide();

    static inline engine::Ref<CoreTargetHint> inst_;
    static inline InstAccess inst;

    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Transform> innerParentTransform;
    std::vector<engine::Ref<CoreTargetHintSegment>> segments;
    engine::AnimationCurve segmentHopCurve;  // over 0..1; drives the hop and the rocking
    engine::Ref<engine::GameObject> textHint_go;
    TweenValue tweenShowHide;
    TweenValue tweenHop;
    TweenValue tweenRot;
    TweenValue tweenCameraLook;
    engine::Vector3 scaleFrom;
    engine::Vector3 scaleDiff;
    bool showing = false;
    bool active = false;
    float startDelay = 1.0f;
    bool camLookAtHint = false;
    engine::Quaternion camRotFrom;
    float camRestoreTime = 0.55f;
    float camRotRestoreTimeOnTap = 0.25f;

private:
    void Init();
    void Disable();
    void OnShowHideStep(float p);
    void OnCameraLookBegins();
    void OnCameraLookStep(float p);
    void OnCameraLookHeld();
    void OnAimDragStarted();
};

}  // namespace game
