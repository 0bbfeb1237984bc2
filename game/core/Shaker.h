#pragma once
// A short, decaying shake of its object's position, rotation and scale around the rest pose,
// started by the owner with Shake(force, time): enemies and their parts when hit, the HUD's
// health bars. The rest pose and the curve are taken once, at the first CheckInit (on creation),
// so the scene configures a shaker before its object is first activated.
//
// A shake that starts while the object is still away from rest (an earlier shake cut short)
// blends that offset out over the new shake, so the object never jumps.
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Easing.h"
#include "game/core/TweenValue.h"

namespace game {

class Shaker : public engine::Behaviour {
public:
    void Awake() override;

    // One-time set-up; later calls return at once.
    void CheckInit();
    // force 0 does nothing; time below 0 means 0.75 s. Restarts a shake under way.
    void Shake(float force, float time);
    void RandomizeParams();

    // Position is the anchored position (x, y, 0) of an interface element, else the local
    // position; rotation is folded into -180..180.
    engine::Vector3 GetPos() const;
    engine::Vector3 GetRot() const;
    engine::Vector3 GetScale() const;
    void SetPos(engine::Vector3 pos);
    void SetRot(engine::Vector3 rot);
    void SetScale(engine::Vector3 scale);

    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::RectTransform> rectTransform;
    bool useRectTransform = false;
    bool inited = false;
    float timeMin = 0.75f;
    float timeMax = 0.75f;
    engine::Vector3 posOffsetMultiplier{1.0f, 1.0f, 1.0f};
    engine::Vector3 rotOffsetMultiplier{1.0f, 1.0f, 1.0f};  // degrees per unit of force
    engine::Vector3 scaleOffsetMultiplier{0.0f, 0.0f, 0.0f};
    float overallMultiplier = 1.0f;
    engine::AnimationCurve curve;  // over the shake's progress 0..1, normally ending at 0
    float minShakingForce = 0.6f;
    bool usePosCorrection = true;
    bool useRotCorrection = true;
    bool useScaleCorrection = true;
    float shakingForce = 0.0f;
    std::unique_ptr<Easing::Curve> easing;
    bool dirX = false;
    bool dirY = false;
    bool dirZ = false;
    engine::Vector3 newRot;
    engine::Vector3 newPos;
    engine::Vector3 posStd;
    engine::Vector3 rotStd;
    engine::Vector3 newScale;
    engine::Vector3 scaleStd;
    bool correctionRotRequired = false;
    bool correctionPosRequired = false;
    bool correctionScaleRequired = false;
    // Offsets from rest at the start of the current shake, faded out over it.
    engine::Vector3 correctionRot;
    engine::Vector3 correctionPos;
    engine::Vector3 correctionScale;
    TweenValue tweenShaking;

private:
    void ShakeStep(float val);
    engine::Transform* Target() const;
};

}  // namespace game
