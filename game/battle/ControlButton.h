#pragma once
// One on-screen combat button. It reports the finger going down and up to the actions its
// panel gave it, shows how ready its action is (a fill that rises while the action reloads,
// grey when not ready, coloured when ready), tilts while pressed, breathes, shakes when the
// robot is hit and, when draggable, follows the finger while held. It moves its holder (the
// parent rect) as a whole; tilt, shake and breath act on its own rect through three rotation
// layers whose sum is its rotation. Every motion runs on unscaled time, so slow motion does
// not slow the controls.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/ControlButtonPresentationMode.h"
#include "game/battle/MyButton.h"
#include "game/core/Easing.h"
#include "game/core/TweenValue.h"

namespace game {

class HintArrows;

class ControlButton : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    void Update() override;

    // Once, from the panel's first frame; leaves the button hidden.
    virtual void Init(Action actionDown, Action actionUp);
    // Shown, ready, not yet taking input; with tweenStart it enters from its off-screen place.
    virtual void Prepare(bool tweenStart, float delayTime, ControlButtonPresentationMode presentationMode);
    virtual void OnDown();
    void OnUp();
    void Disable();
    // delayTime < 0: the holder stays where it is.
    void Hide(float delayTime);
    void OnActivate();
    // val in 0..1: 0 not ready, 1 ready, between: the fill. Ignored while the holder is hidden.
    void OnReady(float val, float minReadyPercent);
    // For actions whose readiness is a level (a gun's charge, a shield's energy).
    void OnPartialReady(float percent, bool ready);
    void SetButtonEnabled(bool enabled, bool disableAnyway);
    // force 0 does nothing; a second hit restarts the shake from where the first left it.
    void EnableShaking(float force);
    void StickToPos(engine::Vector3 pos, float time, const Easing* easing, Action onComplete,
                    bool returnToStdAfter);
    void StickToPosStd();
    void SetRotation(uint8_t layerID, engine::Vector3 rot);
    engine::Vector3 GetRotation(uint8_t layerID) const;
    void RestoreRotLayers();
    void RotOnPressed(bool rotating, bool anyway);

    // The resting holder pose of the pose set in use; the setters write the DEFAULT pose.
    engine::Vector3 posStd() const;
    void SetPosStd(engine::Vector3 value) { posStd_ = value; }
    engine::Vector3 rotStd() const;
    void SetRotStd(engine::Vector3 value) { rotStd_ = value; }
    engine::Vector3 getPosPrepare() const;

    static constexpr uint8_t ROT_LAYER_ONPRESS = 0;
    static constexpr uint8_t ROT_LAYER_SHAKE = 1;
    static constexpr uint8_t ROT_LAYER_BREATHE = 2;
    // Finger to holder: the holder sits this many canvas units below the finger.
    static constexpr float kStickBelowFinger = 85.0f;
    static constexpr float kStickMaxTurn = 30.0f;  // degrees either way

    engine::Ref<engine::RectTransform> transform;
    engine::Ref<engine::RectTransform> parentTransform;
    engine::Ref<engine::GameObject> parentObject;
    engine::Ref<MyButton> button;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;  // touch blocker; on while no input
    engine::Ref<engine::Image> bckImage;
    bool draggable = false;
    engine::Ref<engine::MeshRenderer> actionMeshRenderer;
    engine::Ref<engine::MeshRenderer> actionShapeMeshRenderer;
    engine::Ref<engine::SpriteRenderer> actionSprite;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Transform> fillTransform;
    std::unique_ptr<engine::MaterialPropertyBlock> materialPropBlock;
    bool ready = false;
    engine::Color colorActive = engine::Color::White();
    engine::Color colorDeactive{0.5686275f, 0.5686275f, 0.5686275f, 1.0f};
    engine::Vector3 fillPosHidden;  // at readiness 0; at 1 the fill sits at 0
    Action actionDown;
    Action actionUp;
    engine::Vector3 posPrepare;
    engine::Vector3 posPrepareAlt;
    engine::Vector3 posStdAlt;
    engine::Vector3 rotStdAlt;
    engine::Vector3 posStdAlt2;
    engine::Vector3 rotStdAlt2;
    engine::Vector3 posStd_;
    engine::Vector3 rotStd_;
    engine::Vector3 posFrom;
    engine::Vector3 posTo;
    engine::Vector3 rotFrom;
    engine::Vector3 rotTo;
    float posToRotRatio = 0.0f;  // canvas units of drag per degree of turn
    bool sticked = false;
    bool stickingInProgress = false;
    bool calculateStickedPos = false;
    TweenValue tweenStickTo;
    bool manualDeactivationOnMouseUp = false;
    std::array<engine::Vector3, 3> displacementLayers{};
    engine::Vector3 rotOnPressFrom;
    engine::Vector3 rotOnPressTo{16.0f, 0.0f, 0.0f};
    engine::Vector3 rotOnPressDiff;
    bool rotatingOnPressed = false;
    bool returnBackOnPressed = false;
    TweenValue tweenRotOnPress;
    engine::AnimationCurve curveBomb;
    float maxXYDegShakingOffset = 1.5f;  // degrees per unit of shaking force
    const Easing* easing = nullptr;
    std::unique_ptr<Easing::Curve> easingBomb;
    bool dirX = false;
    bool dirY = false;
    bool dirZ = false;
    float shakingForce = 0.0f;
    float posOffsetMultiplier = 0.025f;
    engine::Vector3 newRotation;
    engine::Vector3 newPos;
    bool correctionRotRequired = false;
    bool correctionPosRequired = false;
    engine::Vector3 correctionRot;
    engine::Vector3 correctionPos;
    TweenValue tweenShaking;
    engine::Vector3 rotBreatheFrom{-7.5f, 0.0f, 0.0f};
    engine::Vector3 rotBreatheDiff{15.0f, 0.0f, 0.0f};
    TweenValue tweenBreathe;
    engine::Ref<HintArrows> hintArrows;
    bool hasHintArrows = false;
    ControlButtonPresentationMode presentationMode = ControlButtonPresentationMode::DEFAULT;
    bool pressed = false;

protected:
    void SetInput(bool enabled);
    // The grey look of a button whose action cannot be used; the press tilt returns once it
    // has arrived.
    void BecomeNotReady();
    void SetIconColor(engine::Color color);

private:
    // What the holder move does when it arrives.
    enum class StickEnd : uint8_t { NONE, STICKED, DESCEND, DISABLE, CALLER, TO_STD };

    void StickStep(float v);
    void OnStickComplete();
    void MoveHolder(engine::Vector3 toPos, engine::Vector3 toRot, float time, float delay,
                    const Easing* moveEasing, Tween::State startState, StickEnd end);
    void CalculatePosSticked();
    void PlaceHolder(engine::Vector3 pos, engine::Vector3 rot);
    engine::Vector3 HolderPos() const;
    engine::Vector3 HolderRot() const;
    void CheckUnStick();
    void AscendButton();
    void DescendButton();
    void SetRenderLayer(int layer);
    void ShakeStep(float v);
    void SetFillPos(float readiness);
    bool HolderShown() const;

    StickEnd stickEnd = StickEnd::NONE;
    Action stickOnComplete;
};

}  // namespace game
