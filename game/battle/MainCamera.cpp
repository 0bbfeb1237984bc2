/*
 * Moves the camera rig between poses with one shared tween and lays shakes and noise over it on
 * other transforms. A typical pose method calls FinishReplacedMove to settle a move cut short,
 * sets positionState, decides on sky and fog, records the start values and calls StartMove.
 * OnMoveStep then blends everything, two timed events swap the sky and hide the player's body, and
 * OnMoveComplete clears the flags and reports loot box arrivals. All moves share the same From and
 * Diff fields, so this order matters.
 */
#include "game/battle/MainCamera.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/battle/Background.h"
#include "game/battle/BackgroundController.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/SliderParent.h"
#include "game/lootboxes/LootBoxSceneController.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/services/AdsController.h"
#include "game/ui/GUI_Parent.h"

namespace game {

namespace {

using engine::RenderSettings;
using engine::Vector3;
using State = MainCamera::PositionState;

constexpr float kUpgradeMoveTime = 0.45f;
constexpr float kUpgradeRestTime = 1.5f;
constexpr float kLootBoxShowTime = 0.4f;
constexpr float kCustomizationTime = 0.681f;
constexpr float kSkyChangeLootBoxTime = 0.55f;
constexpr float kQuickRestoreDefaultTime = 0.25f;

const Easing* InOutQuad() {
    return &Easing::InOutQuad::inst;
}

// Null without a controller or a current background; the pose methods then leave sky and fog as
// they are.
Background* CurrentBackground() {
    return BackgroundController::inst ? BackgroundController::inst->currBackground.Get() : nullptr;
}

bool BannerShown() {
    return AdsController::inst && AdsController::inst->IsBannerActive();
}

}  // namespace

// Maps the screen's width to height ratio to 0..1: 0 up to 0.45, 1 from 0.8 on, and 0.5 at 0.625.
// The poses use it to blend between a narrow and a wide screen's field of view.
float MainCamera::P80() {
    return engine::Mathf::Clamp01((GUI_Parent::screenRatio_W_by_H() - 0.45f) / (0.8f - 0.45f));
}

// The same ramp, but full at a ratio of 0.75, so 0.6 gives 0.5.
float MainCamera::P75() {
    return engine::Mathf::Clamp01((GUI_Parent::screenRatio_W_by_H() - 0.45f) / (0.75f - 0.45f));
}

// Not a 0..1 value: it runs from 0 to 0.55, and Start divides it by 0.55. A ratio of 0.725 gives
// 0.275, halfway.
float MainCamera::A55() {
    const float r = GUI_Parent::screenRatio_W_by_H();
    return r >= 0.45f ? std::min(r, 1.0f) - 0.45f : 0.0f;
}

void MainCamera::Init() {
    inst = this;
    if (engine::GameObject* cover = skyboxLoaderGO.Get()) {
        skyboxLoaderSpriteRenderer = cover->GetComponent<engine::SpriteRenderer>();
        if (engine::SpriteRenderer* sprite = skyboxLoaderSpriteRenderer.Get())
            skyboxLoaderColorStd = sprite->color;
    }
    // The tweens get plain pointers to these curves, so this object has to keep them alive for as
    // long as a move or shake can run.
    goFirstPersonEasing = std::make_unique<Easing::Curve>(goFirstPersonCurve);
    easingNormal = std::make_unique<Easing::Curve>(curve);
    easingSingle = std::make_unique<Easing::Curve>(curveSingle);

    tweenCameraGo = TweenValue(1.0f, [this](float v) { OnMoveStep(v); });
    // The events sit at fractions of the move, not at seconds, so they keep their place in the
    // motion whatever time StartMove sets.
    tweenCameraGo.tweenEvents = {Tween::Event([this] { OnMoveHalfTime(); }, 0.5f),
                                 Tween::Event([this] { OnMoveSeventyPercent(); }, 0.7f)};
    tweenCameraGo.onComplete = [this] { OnMoveComplete(); };

    tweenShaking = TweenValue(shakingTime, [this](float t) { OnShakeStep(t); });
    // The signs are drawn ahead of the shake and not in its step, where a new draw per frame would
    // make the view jump from side to side.
    tweenShaking.onPrepared = [this] {
        dirX = Tween::RandomBoolean();
        dirY = Tween::RandomBoolean();
        dirZ = Tween::RandomBoolean();
    };

    // Two cycles: up to the peak over noiseTimeIn, then, after the stay, down to rest.
    tweenNoise = TweenValue(
        1.0f, [this](float v) { noiseForce = v; }, InOutQuad());
    tweenNoise.looping = Tween::Looping::REPEAT;
    tweenNoise.timesRepeat = 2;
    tweenNoise.onStart = [this] {
        noiseActive = true;
        tweenNoise.SetFrom(0.0f);
        tweenNoise.SetTo(noiseForceMax);
        tweenNoise.SetTime(noiseTimeIn);
    };
    tweenNoise.onRepeat = [this] {
        // Goes down from the strength actually reached, so the noise does not jump between the two
        // cycles.
        tweenNoise.SetFrom(noiseForce);
        tweenNoise.SetTo(0.0f);
        tweenNoise.SetTime(noiseTimeOut);
    };
    tweenNoise.onComplete = [this] { noiseActive = false; };

    tweenReturnToPrepare = TweenValue(kUpgradeRestTime, nullptr);
    // GoUpgradePos starts this wait together with its own move of 0.45 seconds, so about 1.05 of
    // the 1.5 seconds are rest. The test leaves the view alone if another move runs or another
    // pose was taken meanwhile.
    tweenReturnToPrepare.onComplete = [this] {
        if (!tweenCameraGo.IsActive() && positionState == State::UPGRADE)
            GoInventoryMenuPos(kUpgradeMoveTime);
    };
}

void MainCamera::Start() {
    // Runs from 0 to 1 with the screen's width. At a ratio of 0.725 it is 0.5, which makes
    // fovCustomization 37.5 and puts fovInventory midway between fovStd and fovPrepare.
    const float wide = A55() / 0.55f;
    fovInventory = fovStd + (fovPrepare - fovStd) * wide;
    fovCustomization = 30.0f + 15.0f * wide;
}

void MainCamera::Update() {
    if (!noiseActive) return;
    ApplyNoise();
}

void MainCamera::ApplyNoise() {
    const float t = scaledTimeSinceStartup * noiseSpeed;
    const float m = noiseRotMult();
    // Stretches noise from 0..1 to -1..1, so the view sways both ways around rest. Each axis reads
    // its own row (0, 0.33, 0.67); with a single row all three would turn in step.
    auto wave = [t](float y) { return 2.0f * engine::Mathf::PerlinNoise(t, y) - 1.0f; };
    if (engine::Transform* envelope = envelopeTransform.Get())
        envelope->SetLocalEulerAngles({noiseForce * 1.2f * m * wave(0.0f),
                                       noiseForce * 1.2f * m * wave(0.33f),
                                       noiseForce * 0.5f * m * wave(0.67f)});
    // This clock advances only while noise runs, so the next noise goes on from where the last one
    // stopped in the pattern.
    scaledTimeSinceStartup += engine::Time::DeltaTime();
}

// Without a main camera the last value set is returned, so the blends still have a start value.
float MainCamera::fov() const {
    if (const engine::Camera* camera = cameraMain.Get()) return camera->fieldOfView;
    return fovWithoutCamera;
}

void MainCamera::SetFov(float value) {
    fovWithoutCamera = value;
    for (const engine::Ref<engine::Camera>* ref : {&cameraMain, &cameraParticles, &cameraLandscape})
        if (engine::Camera* camera = ref->Get()) camera->fieldOfView = value;
}

// --- poses ---------------------------------------------------------------------------------

void MainCamera::Prepare() {
    // A jump without a tween. GoPrepare sets this state when its move begins, so a call during
    // that move returns here and lets it finish.
    if (positionState == State::PREPARE) return;
    positionState = State::PREPARE;
    engine::Transform& rig = GetTransform();
    rig.localPosition = transformValuesPrepare.position;
    rig.SetLocalEulerAngles(transformValuesPrepare.rotation);
    SetFov(fovPrepare + (62.0f - fovPrepare) * P80());
    if (ObservableParent::inst) ObservableParent::inst->Prepare();
}

void MainCamera::GoFirstPerson() {
    // Has to come before the state changes, because it reads positionState to learn which move is
    // being replaced.
    FinishReplacedMove(State::FIRST_PERSON);
    positionState = State::FIRST_PERSON;
    NoSkyCheck();
    const Background* background = CurrentBackground();
    // Comes after NoSkyCheck, which clears doTweenFog. The sky and the fog colour stay; only the
    // density moves to the background's value for the fight, hence the zero colour difference.
    if (background && background->doTweenFog) {
        doTweenFog = true;
        fogColorFrom = RenderSettings::fogColor;
        fogColorDiff = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
        fogFrom = RenderSettings::fogDensity;
        fogDiff = background->fogOnActive - fogFrom;
    }
    TakeStartValues(Vector3::Zero(), Vector3::Zero(), fovStd + (32.0f - fovStd) * P80());
    StartMove(1.0f, goFirstPersonEasing.get());
    if (ObservableParent::inst) ObservableParent::inst->RestoreRotToDef(1.0f);
}

void MainCamera::GoPrepare(float time) {
    FinishReplacedMove(State::PREPARE);
    positionState = State::PREPARE;
    if (ObservableParent::inst) ObservableParent::inst->CheckStartWavingOnPrepare();
    if (const Background* background = CurrentBackground())
        SkyCheck(background->skyBoxMaterial, background->fogColor, background->fogOnPrepare);
    else
        NoSkyCheck();
    AimPivotFollows(false);
    // The target field of view lies between fovPrepare and 62 by screen width, matching the one
    // Prepare sets, so both ways of reaching the pose end alike.
    TakeStartValues(transformValuesPrepare.position, transformValuesPrepare.rotation,
                    fovPrepare + (62.0f - fovPrepare) * P80());
    StartMove(time, InOutQuad());
}

void MainCamera::GoInventoryMenuPos(float time) {
    FinishReplacedMove(State::INVENTORY);
    positionState = State::INVENTORY;
    if (ObservableParent::inst) ObservableParent::inst->CheckStartWavingOnPrepare();
    if (const Background* background = CurrentBackground())
        SkyCheck(background->skyBoxMaterial, background->fogColor, background->fogOnPrepare);
    else
        NoSkyCheck();
    AimPivotFollows(false);
    TakeStartValues(transformValuesInventoryMenu.position, transformValuesInventoryMenu.rotation,
                    fovInventory);
    StartMove(time, InOutQuad());
}

void MainCamera::GoUpgradePos(const TransformValues& tv) {
    FinishReplacedMove(State::UPGRADE);
    positionState = State::UPGRADE;
    NoSkyCheck();
    TakeStartValues(tv.position, tv.rotation, fovInventory);
    StartMove(kUpgradeMoveTime, InOutQuad());
    // Brings the view back to the inventory pose by itself after the rest.
    tweenReturnToPrepare.Start();
}

void MainCamera::GoLootBoxPreparePos(bool posIn, float time) {
    const State target = posIn ? State::LOOTBOX_PREPARE_IN : State::LOOTBOX_PREPARE_OUT;
    FinishReplacedMove(target);
    const TransformValues& pose = posIn ? transformValuesLootBoxPrepare : transformValuesPrepare;
    TakeStartValues(pose.position, pose.rotation, posIn ? fovLootBox : fovPrepare);
    if (ObservableParent::inst) ObservableParent::inst->CheckStartWavingOnPrepare();
    if (const Background* background = CurrentBackground())
        SkyCheck(background->skyBoxMaterial, background->fogColor, background->fogOnPrepare);
    else
        NoSkyCheck();
    // The cover needs its full fade whatever pace the scene asked for.
    const float duration = changeSkyboxMat ? kSkyChangeLootBoxTime : time;
    // No call of AimPivotFollows is needed here: OnMoveStep moves the pivot for the two loot box
    // states by itself.
    if (ObservableParent::inst) ObservableParent::inst->SetPosDiffTo(posIn);
    positionState = target;
    StartMove(duration, InOutQuad());
}

void MainCamera::GoLootBoxShowPos() {
    FinishReplacedMove(State::LOOTBOX_SHOW);
    positionState = State::LOOTBOX_SHOW;
    NoSkyCheck();
    TakeStartValues(transformValuesLootBoxShow.position, transformValuesLootBoxShow.rotation, fovLootBox);
    StartMove(kLootBoxShowTime, InOutQuad());
}

void MainCamera::GotoPlanetsMenu(float time) {
    const bool banner = BannerShown();
    const float p75 = P75();
    // A shown banner changes both tilt and field of view. Without one, a p75 of 0.5 gives a tilt
    // of -57.5 and a field of view of 36.5; with one, -55.5 and 39.
    transformValuesPlanetsDef.rotation.x = banner ? -55.5f : p75 - 58.0f;
    const float targetFov = banner ? 30.0f + 18.0f * p75 : 30.0f + 13.0f * p75;
    const engine::Ref<PlanetsSceneController> planets = PlanetsSceneController::inst;
    if (time <= 0.0f) {
        // A jump leaves a move under way running: it is not replaced.
        positionState = State::PLANETS;
        if (const engine::Ref<ObservableParent> pivot = ObservableParent::inst) {
            pivot->BreakWaving();
            pivot->GetTransform().localRotation = engine::Quaternion::Identity();
        }
        SetFov(targetFov);
        engine::Transform& rig = GetTransform();
        rig.localPosition = transformValuesPlanetsDef.position;
        rig.SetLocalEulerAngles(transformValuesPlanetsDef.rotation);
        // A jump has no steps in which to fade, so sky and fog are set directly instead of through
        // SkyCheck.
        if (planets) {
            RenderSettings::skybox = planets->spaceSkyboxMaterial;
            RenderSettings::fogColor = planets->fogColor;
            RenderSettings::fogDensity = planets->fogDensity;
        }
        return;
    }
    FinishReplacedMove(State::PLANETS);
    positionState = State::PLANETS;
    if (ObservableParent::inst) ObservableParent::inst->RestoreRotToZero(time);
    if (planets)
        SkyCheck(planets->spaceSkyboxMaterial, planets->fogColor, planets->fogDensity);
    else
        NoSkyCheck();
    AimPivotFollows(false);
    TakeStartValues(transformValuesPlanetsDef.position, transformValuesPlanetsDef.rotation, targetFov);
    StartMove(time, InOutQuad());
}

void MainCamera::SlidePlanetsMenuPos(float time) {
    FinishReplacedMove(State::PLANET_MISSION);
    positionState = State::PLANET_MISSION;
    const bool banner = BannerShown();
    const float p75 = P75();
    // Without a banner the tilt runs from -70 on a narrow screen to -68 on a wide one, with a
    // banner from -68 to -67.
    transformValuesPlanetsMission.rotation.x = banner ? p75 - 68.0f : 2.0f * p75 - 70.0f;
    const float targetFov = banner ? 34.0f + 16.0f * p75 : 30.0f + 18.0f * p75;
    if (ObservableParent::inst) ObservableParent::inst->RestoreRotToZero(time);
    if (const engine::Ref<PlanetsSceneController> planets = PlanetsSceneController::inst)
        SkyCheck(planets->spaceSkyboxMaterial, planets->fogColor, planets->fogDensity);
    else
        NoSkyCheck();
    AimPivotFollows(false);
    TakeStartValues(transformValuesPlanetsMission.position, transformValuesPlanetsMission.rotation,
                    targetFov);
    StartMove(time, InOutQuad());
}

void MainCamera::GotoCustomization() {
    FinishReplacedMove(State::CUSTOMIZATION);
    positionState = State::CUSTOMIZATION;
    if (ObservableParent::inst) ObservableParent::inst->CheckStartWavingOnPrepare();
    if (const Background* background = CurrentBackground())
        SkyCheck(background->skyBoxMaterial, background->fogColor, background->fogOnPrepare);
    else
        NoSkyCheck();
    TakeStartValues(transformValuesCustomization.position, transformValuesCustomization.rotation,
                    fovCustomization);
    StartMove(kCustomizationTime, InOutQuad());
}

void MainCamera::GoWinPos(float time) {
    FinishReplacedMove(State::WIN_POS);
    positionState = State::WIN_POS;
    if (ObservableParent::inst) ObservableParent::inst->StartWavingOnWin();
    if (const Background* background = CurrentBackground())
        SkyCheck(background->skyBoxMaterial, background->fogColor, background->fogOnPrepare);
    else
        NoSkyCheck();
    TakeStartValues(transformValuesWinPos.position, transformValuesWinPos.rotation,
                    fovWinPos + (59.0f - fovWinPos) * P80());
    StartMove(time, InOutQuad());
}

void MainCamera::QuickRestoreCameraRot(float time) {
    // A second request while the view is already coming back is dropped, so it cannot restart the
    // move and draw it out.
    if (quickRestoringCameraRot) return;
    // Passing the present state means that the pose stays the same, so no loot box arrival is
    // reported here; OnMoveComplete still does that at the end.
    FinishReplacedMove(positionState);
    quickRestoringCameraRot = true;
    NoSkyCheck();
    // Keeps the rig where it stands and brings only the rotation and the field of view back.
    TakeStartValues(GetTransform().localPosition, Vector3::Zero(), fovStd + (32.0f - fovStd) * P80());
    // Real time, so the view comes back at normal speed during slow motion.
    tweenCameraGo.unscaledDeltaTime = true;
    StartMove(time < 0.0f ? kQuickRestoreDefaultTime : time, InOutQuad());
}

// Rolls the view from level at 0 to -10 degrees at 1. SetReviveRotPercent runs the other way, from
// -10 back to level, so it takes over where a full knock-out ends.
void MainCamera::SetKnockOutRotPercent(float val) {
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -10.0f * Easing::OutQuad::inst.Evaluate(val)});
}

void MainCamera::SetReviveRotPercent(float val) {
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -10.0f * Easing::InOutQuad::inst.Evaluate(1.0f - val)});
}

void MainCamera::SwitchPos_main() {
    // Repeats the jump to work out tilt and field of view again for the present banner and screen
    // shape. A move under way is left alone.
    if (positionState == State::PLANETS && !tweenCameraGo.IsActive()) GotoPlanetsMenu(0.0f);
}

// --- the pose move -------------------------------------------------------------------------

void MainCamera::SkyCheck(const std::shared_ptr<engine::Material>& material, engine::Color fogColor,
                          float fogDensity) {
    // Compares the material pointers, not their contents. With the same sky in place there is
    // nothing to cover, and the fog is left alone too.
    if (material == RenderSettings::skybox) {
        changeSkyboxMat = false;
        doTweenFog = false;
        return;
    }
    changeSkyboxMat = true;
    // Only stored for now: OnMoveHalfTime puts it in place, while the cover drawn in front fades
    // by its own alpha curve.
    skyboxMaterialToSet = material;
    if (engine::GameObject* cover = skyboxLoaderGO.Get()) cover->SetActive(true);
    doTweenFog = true;
    fogColorFrom = RenderSettings::fogColor;
    fogColorDiff = fogColor - fogColorFrom;
    fogFrom = RenderSettings::fogDensity;
    fogDiff = fogDensity - fogFrom;
}

// Does not touch the cover object. FinishReplacedMove reads changeSkyboxMat to switch a leftover
// cover off, so it has to run before this.
void MainCamera::NoSkyCheck() {
    changeSkyboxMat = false;
    doTweenFog = false;
}

void MainCamera::AimPivotFollows(bool lootBox) {
    affectObservableParent = true;
    if (ObservableParent::inst) ObservableParent::inst->SetPosDiffTo(lootBox);
}

// Reads the view as it stands now, so a move that replaces another starts from the point reached
// and not from the old pose.
void MainCamera::TakeStartValues(Vector3 position, Vector3 rotation, float targetFov) {
    const engine::Transform& rig = GetTransform();
    fovFrom = fov();
    fovDiff = targetFov - fovFrom;
    posFrom = rig.localPosition;
    posDiff = position - posFrom;
    rotFrom = rig.LocalEulerAngles();
    // The raw difference from 350 to 10 degrees is -340, almost a full turn for what can be a turn
    // of 20, so it is simplified before the blend.
    rotDiff = Tween::SimplifyEulerAngles(rotation - rotFrom);
}

void MainCamera::StartMove(float time, const Easing* moveEasing) {
    tweenCameraGo.SetTime(time);
    tweenCameraGo.easing = moveEasing;
    // Set before the start: it marks a move that still owes its closing work, which either
    // OnMoveComplete or FinishReplacedMove then takes over.
    moveDutiesPending = true;
    tweenCameraGo.Start();
}

// Does the closing work of a move that will not reach its end. The loot box scene is told of the
// arrival even so, as OnMoveComplete will not run for the old move.
void MainCamera::FinishReplacedMove(PositionState nextState) {
    if (!moveDutiesPending) return;
    // Cleared before the calls below, so a move started from inside them does not find the old
    // duties and report them twice.
    moveDutiesPending = false;
    if (changeSkyboxMat)
        if (engine::GameObject* cover = skyboxLoaderGO.Get()) cover->SetActive(false);
    // A new move to the same pose reports its own arrival, so reporting here would give two.
    if (nextState == positionState) return;
    if (!LootBoxSceneController::inst) return;
    if (positionState == State::LOOTBOX_PREPARE_OUT)
        LootBoxSceneController::inst->OnCameraReturnedToPreparePos();
    else if (positionState == State::LOOTBOX_PREPARE_IN)
        LootBoxSceneController::inst->OnPosPrepareReached();
}

void MainCamera::OnMoveStep(float v) {
    // Each value is start plus difference times v, so v = 0 reproduces the view recorded in
    // TakeStartValues and the move begins without a jump.
    SetFov(fovFrom + fovDiff * v);
    engine::Transform& rig = GetTransform();
    rig.localPosition = posFrom + posDiff * v;
    rig.SetLocalEulerAngles(rotFrom + rotDiff * v);
    if (doTweenFog) {
        RenderSettings::fogColor = fogColorFrom + fogColorDiff * v;
        RenderSettings::fogDensity = fogFrom + fogDiff * v;
    }
    if (changeSkyboxMat)
        if (engine::SpriteRenderer* sprite = skyboxLoaderSpriteRenderer.Get())
            sprite->color =
                Tween::GetColorWithAlpha(skyboxLoaderColorStd, skyboxLoaderAlphaCurve.Evaluate(v));
    if (positionState == State::LOOTBOX_PREPARE_IN || positionState == State::LOOTBOX_PREPARE_OUT ||
        affectObservableParent)
        if (ObservableParent::inst) ObservableParent::inst->EvaluatePosTo(v);
}

void MainCamera::OnMoveHalfTime() {
    if (changeSkyboxMat) RenderSettings::skybox = skyboxMaterialToSet;
}

void MainCamera::OnMoveSeventyPercent() {
    // The event fires in moves to other poses as well, hence the test of the state.
    if (positionState == State::FIRST_PERSON && PlayerController::inst) PlayerController::inst->HideBody();
}

void MainCamera::OnMoveComplete() {
    moveDutiesPending = false;
    if (changeSkyboxMat) {
        changeSkyboxMat = false;
        skyboxMaterialToSet.reset();
        if (engine::GameObject* cover = skyboxLoaderGO.Get()) cover->SetActive(false);
    }
    // Cleared before the scene hears of the arrival: it may start the next move at once.
    affectObservableParent = false;
    quickRestoringCameraRot = false;
    tweenCameraGo.unscaledDeltaTime = false;
    if (!LootBoxSceneController::inst) return;
    if (positionState == State::LOOTBOX_PREPARE_OUT)
        LootBoxSceneController::inst->OnCameraReturnedToPreparePos();
    else if (positionState == State::LOOTBOX_PREPARE_IN)
        LootBoxSceneController::inst->OnPosPrepareReached();
}

// --- view disturbances ---------------------------------------------------------------------

void MainCamera::EnableShaking(float force, bool easingNormal, float shakingTime) {
    // A zero force returns early and leaves a running shake untouched.
    if (force == 0.0f) return;
    shakingForce = force;
    // A shake that starts while the last one still tilts the view fades that tilt out.
    const SliderParent* slider = SliderParent::inst.Get();
    correctionRequired = slider && slider->GetTransform().LocalEulerAngles() != Vector3::Zero();
    // The last rotation written by OnShakeStep, taken over before the new shake replaces it.
    if (correctionRequired) correction = newRotation;
    // A negative time selects the default. The parameters hide the fields of the same name, so the
    // fields need this-> here.
    tweenShaking.SetTime(shakingTime < 0.0f ? this->shakingTime : shakingTime);
    easing = easingNormal ? this->easingNormal.get() : easingSingle.get();
    tweenShaking.Start();
}

void MainCamera::OnShakeStep(float t) {
    const float amplitude = shakingForce * maxXYDegShakingOffset * (easing ? easing->Evaluate(t) : 0.0f);
    Vector3 rotation{dirX ? amplitude : -amplitude, dirY ? amplitude : -amplitude,
                     dirZ ? amplitude : -amplitude};
    // The old tilt counts in full at t = 0, so the view does not snap, and is gone at t = 1; at
    // 0.25 three quarters of it are left.
    if (correctionRequired) rotation += correction * (1.0f - t);
    newRotation = rotation;
    if (SliderParent* slider = SliderParent::inst.Get()) slider->GetTransform().SetLocalEulerAngles(rotation);
}

void MainCamera::EnableNoise(float noiseForce, float timeIn, float timeOut, float timeStay,
                             float noiseSpeed) {
    // The parameter is the peak to reach. It hides the field noiseForce, the present strength,
    // which only the tween changes.
    noiseForceMax = noiseForce;
    noiseTimeIn = timeIn;
    noiseTimeOut = timeOut;
    this->noiseSpeed = noiseSpeed;
    tweenNoise.SetDelay(timeStay);
    tweenNoise.Start();
}

}  // namespace game
