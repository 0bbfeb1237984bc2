#pragma once
// The single camera rig of the game scene. It moves between named poses (garage, first person,
// inventory, upgrade, customization, loot-box scene, planet map, win pose), each change one
// tween that blends field of view, local position and rotation, and, where the target location
// has another sky, the fog and the sky material behind a fading cover. It also shakes the aim
// slider pivot and sways its inner envelope with Perlin noise; the three run on their own
// tweens and add up. Its three cameras always share one field of view.
//
// Others read `inst` for the rig's transform (faced by world-space bars and markers, sound
// volume by distance) and for the two target points.
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/battle/MainCameraPositionState.h"
#include "game/core/Easing.h"
#include "game/core/TransformValues.h"
#include "game/core/TweenValue.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class MainCamera : public engine::Behaviour {
public:
    using PositionState = MainCameraPositionState;

    // Field-of-view bases of the inventory and customization poses follow the screen's shape
    // at this moment.
    void Start() override;
    void Update() override;

    // Registers inst and builds the tweens; from the game manager's start-up.
    void Init();
    // The garage pose at once; nothing when the rig is already there.
    void Prepare();
    void GoFirstPerson();
    void GoPrepare(float time);
    void GoInventoryMenuPos(float time);
    // The close-up of an item or slot (position and rotation of tv); the rig returns to the
    // inventory pose after a short rest unless another selection extends it.
    void GoUpgradePos(const TransformValues& tv);
    // posIn: into the loot-box scene; otherwise back to the garage.
    void GoLootBoxPreparePos(bool posIn, float time);
    void GoLootBoxShowPos();
    // time <= 0 jumps to the pose and the space sky without a tween.
    void GotoPlanetsMenu(float time);
    void SlidePlanetsMenuPos(float time);
    void GotoCustomization();
    void GoWinPos(float time);
    // Turns the view back to straight ahead on unscaled time; time < 0 means 0.25 s.
    void QuickRestoreCameraRot(float time);
    void SetKnockOutRotPercent(float val);
    void SetReviveRotPercent(float val);
    // The planet pose again after the banner changed the screen's free height.
    void SwitchPos_main();
    // shakingTime < 0 takes the field shakingTime; easingNormal false takes the single kick.
    void EnableShaking(float force, bool easingNormal, float shakingTime);
    void EnableNoise(float noiseForce, float timeIn, float timeOut, float timeStay, float noiseSpeed);

    // The main camera's field of view; setting it sets all three cameras.
    float fov() const;
    void SetFov(float value);
    float noiseRotMult() const { return fov() / 50.0f; }

    // Aspect factors of the interface canvas's width over height at the moment of the call.
    static float P80();
    static float P75();
    static float A55();

    static inline engine::Ref<MainCamera> inst;
    engine::Ref<engine::Camera> cameraMain;
    engine::Ref<engine::Transform> envelopeTransform;
    float shakingTime = 1.0f;
    float maxXYDegShakingOffset = 1.5f;
    // Declared for the z axis, but the shake applies the x/y amplitude to all three axes.
    float maxZDegShakingOffset = 0.675f;
    engine::AnimationCurve curve;
    engine::AnimationCurve curveSingle;
    const Easing* easing = nullptr;
    std::unique_ptr<Easing::Curve> easingNormal;
    std::unique_ptr<Easing::Curve> easingSingle;
    bool dirX = false;
    bool dirY = false;
    bool dirZ = false;
    float shakingForce = 0.0f;
    engine::Vector3 newRotation;
    bool correctionRequired = false;
    engine::Vector3 correction;
    TweenValue tweenShaking;
    engine::Ref<engine::Camera> cameraParticles;
    engine::Ref<engine::Camera> cameraLandscape;
    float fovPrepare = 50.0f;
    float fovStd = 25.5f;
    float fovFrom = 0.0f;
    float fovDiff = 0.0f;
    float fovInventory = 0.0f;
    TransformValues transformValuesPrepare;
    TransformValues transformValuesInventoryMenu;
    engine::AnimationCurve goFirstPersonCurve;
    std::unique_ptr<Easing::Curve> goFirstPersonEasing;
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    engine::Vector3 rotFrom;
    engine::Vector3 rotDiff;
    PositionState positionState = PositionState::NONE;
    TweenValue tweenCameraGo;
    bool affectObservableParent = false;
    engine::Color fogColorFrom;
    engine::Color fogColorDiff;
    bool doTweenFog = false;
    float fogFrom = 0.0f;
    float fogDiff = 0.0f;
    engine::Ref<engine::GameObject> skyboxLoaderGO;
    engine::AnimationCurve skyboxLoaderAlphaCurve;
    bool changeSkyboxMat = false;
    std::shared_ptr<engine::Material> skyboxMaterialToSet;
    engine::Ref<engine::SpriteRenderer> skyboxLoaderSpriteRenderer;
    engine::Color skyboxLoaderColorStd;
    TransformValues transformValuesPlanetsDef{
        {0.0f, 37.970215f, 7.412949f}, {-53.923f, -180.0f, 0.0f}, engine::Vector3::One()};
    TransformValues transformValuesPlanetsMission{
        {0.0f, 37.985893f, 7.71254f}, {-67.0f, 180.0f, 0.0f}, engine::Vector3::One()};
    TransformValues transformValuesLootBoxPrepare;
    TransformValues transformValuesLootBoxShow;
    float fovLootBox = 35.0f;
    TransformValues transformValuesCustomization;
    float fovCustomization = 0.0f;
    TransformValues transformValuesWinPos{{0.0f, -1.3f, 5.0f}, {0.0f, -180.0f, 0.0f}, engine::Vector3::One()};
    float fovWinPos = 43.0f;
    engine::Ref<engine::Transform> projectileTarget;
    engine::Ref<engine::Transform> lootboxFlyToPos;
    float scaledTimeSinceStartup = 0.0f;
    float noiseForce = 0.0f;
    float noiseForceMax = 0.0f;
    float noiseSpeed = 0.0f;
    float noiseTimeIn = 0.0f;
    float noiseTimeOut = 0.0f;
    TweenValue tweenNoise;
    bool noiseActive = false;
    TweenValue tweenReturnToPrepare;
    bool quickRestoringCameraRot = false;

private:
    // The sky-and-fog set-up of a move towards a location with this sky and fog.
    void SkyCheck(const std::shared_ptr<engine::Material>& material, engine::Color fogColor,
                  float fogDensity);
    // A move that changes neither sky nor fog.
    void NoSkyCheck();
    // The aim pivot travels with the move towards its default (or loot-box) position.
    void AimPivotFollows(bool lootBox);
    // Start values of field of view, position and rotation; differences towards the target.
    void TakeStartValues(engine::Vector3 position, engine::Vector3 rotation, float targetFov);
    void StartMove(float time, const Easing* moveEasing);
    // A move that replaces a running one first does the duties the replaced move would lose
    // with its completion: the cover comes down and a loot-box scene waiting for the camera is
    // told, unless the new move ends in the same state and will tell it itself.
    void FinishReplacedMove(PositionState nextState);
    void OnMoveStep(float v);
    void OnMoveHalfTime();
    void OnMoveSeventyPercent();
    void OnMoveComplete();
    void OnShakeStep(float t);
    void ApplyNoise();

    float fovWithoutCamera = 60.0f;  // the field of view kept while no camera is wired
    bool moveDutiesPending = false;  // a move has started and not yet completed
};

}  // namespace game
