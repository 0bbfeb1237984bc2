/*
 * Moves one box through appearing, idle hopping, opening and hiding, using tweens that share the
 * same local scale, so a new step breaks or limits the earlier ones. Init records the resting pose
 * that the motions are based on and wires the tween callbacks. Show leads into hopping when it
 * completes, Open runs the scale tween beside the lid routine, and Hide ends in Disable.
 * LootBoxSceneController is told along the way when the box lands, is shown, has opened and is
 * hidden.
 */
#include "game/lootboxes/LootBox.h"

#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/core/Easing.h"
#include "game/lootboxes/LootBoxSceneController.h"

namespace game {

namespace {
engine::Vector3 Mul(engine::Vector3 a, engine::Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
}  // namespace

void LootBox::Init() {
    engine::Transform& t = GetTransform();
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
    if (!light) light = GetGameObject().GetComponentInChildren<engine::Light>();
    if (engine::Light* l = light.Get()) lightIntensityStd = l->intensity;
    posStd = t.localPosition;
    posDiff = posAppear * -1.0f;
    scaleStd = t.localScale;
    // Turned in place from a factor into an absolute scale, so Init must run once, with the
    // transform at its resting pose.
    scaleOpenPrepare = Mul(scaleOpenPrepare, scaleStd);
    openScale_easing = std::make_unique<Easing::Curve>(openScale_curve);

    tweenShow = TweenValue(0.8f, [this](float v) { ShowStep(v); });
    tweenShow.onPrepared = [this] {
        GetGameObject().SetActive(true);
        StartRoutine(RewindAnimation());
        if (engine::Light* l = light.Get()) l->intensity = selected ? lightIntensityStd : lightIntensityLow;
        if (engine::Transform* name = lootboxName.Get())
            name->localScale = selected ? engine::Vector3::Zero() : engine::Vector3::One();
    };
    tweenShow.tweenEvents.emplace_back(
        [this] {
            if (LootBoxSceneController* s = LootBoxSceneController::inst.Get()) s->OnBoxTouchesFloor(lootBoxType);
        },
        0.5f);
    tweenShow.tweenEvents.emplace_back(
        [this] {
            if (LootBoxSceneController* s = LootBoxSceneController::inst.Get()) s->OnBoxShown(lootBoxType);
        },
        0.75f);
    tweenShow.onComplete = [this] {
        if (!open) StartHopping();
    };

    tweenHop = TweenValue(0.62f, [this](float v) { HopStep(v); });
    tweenHop.SetDelay(0.681f);
    // An earlier Open may have left the flag set; without this reset the next hops would move
    // without squashing.
    tweenHop.onStart = [this] { hopJustPos = false; };

    tweenOpen = TweenValue(1.1666666f, [this](float v) {
        GetTransform().localScale = scaleFrom + scaleDiff * v;
    }, &Easing::InOutQuad::inst);
    tweenOpen.onStart = [this] {
        openCycle = 0;
        scaleFrom = GetTransform().localScale;
        scaleDiff = scaleOpenPrepare - scaleFrom;
    };
    // Begins the second half of the opening: the first pass goes to scaleOpenPrepare in 1.1666666
    // seconds, this one returns to scaleStd in 0.8333333, two seconds together. The tween gets a
    // bare pointer to the easing, which openScale_easing must keep alive.
    tweenOpen.onRepeat = [this] {
        ++openCycle;
        // The spring back to rest takes the authored curve's shape.
        tweenOpen.SetTime(0.8333333f);
        tweenOpen.easing = openScale_easing.get();
        scaleFrom = GetTransform().localScale;
        scaleDiff = scaleStd - scaleFrom;
    };

    tweenHide = TweenValue(0.45f, [this](float v) {
        GetTransform().SetEulerAngles(rotDiff * v);
        GetTransform().localScale = scaleFrom * (1.0f - v);
        LightIntensityUpdate(v);
    }, &Easing::InQuad::inst);
    tweenHide.onComplete = [this] { OnBoxHidden(); };
    Disable();
}

void LootBox::Disable() {
    GetGameObject().SetActive(false);
    active = false;
    open = false;
}

void LootBox::SetColliderEnabled(bool on) {
    if (engine::BoxCollider* c = boxCollider.Get()) c->SetEnabled(on);
}

void LootBox::Show(bool isSelected, float delay) {
    // The two flags end at different times: seen falls when Hide begins, active only when Disable
    // runs.
    active = true;
    seen = true;
    selected = isSelected;
    SetColliderEnabled(!selected);
    GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    tweenHop.Break();
    // A hide still spinning would disable the box at its end.
    tweenHide.Break();
    tweenShow.Start(delay > 0.0f ? delay : -1.0f);
}

void LootBox::ShowStep(float t) {
    engine::Transform& tr = GetTransform();
    // As posDiff is -posAppear, a curve value of 0 gives the full offset, 0.5 half of it and 1 the
    // resting place.
    tr.localPosition = posStd + posAppear + posDiff * posCurve.Evaluate(t);
    const float xz = scaleXZ_curve.Evaluate(t);
    tr.localScale = Mul(scaleStd, {xz, scaleY_curve.Evaluate(t), xz});
}

void LootBox::StartHopping() {
    tweenHop.looping = Tween::Looping::REPEAT;
    tweenHop.Start();
}

void LootBox::HopStep(float t) {
    engine::Transform& tr = GetTransform();
    tr.localPosition = posStd + posHopDiff * hopPosCurve.Evaluate(t);
    if (hopJustPos) return;
    const float xz = hopScaleXZ_curve.Evaluate(t);
    tr.localScale = Mul(scaleStd, {xz, hopScaleY_curve.Evaluate(t), xz});
}

void LootBox::Open() {
    if (!active) return;
    // A hop still waiting is dropped, while one under way finishes its path so that the box lands.
    // From here it moves only the position, because tweenOpen now drives the scale.
    if (tweenHop.state == Tween::State::DELAY) {
        tweenHop.Break();
    } else {
        tweenHop.looping = Tween::Looping::OFF;
        hopJustPos = true;
    }
    tweenShow.Break();
    // The last opening's onRepeat changed both easing and time, so they are set again for the
    // first pass.
    tweenOpen.easing = &Easing::InOutQuad::inst;
    tweenOpen.SetTime(1.1666666f);
    tweenOpen.looping = Tween::Looping::REPEAT;
    tweenOpen.timesRepeat = 2;
    tweenOpen.Start();
    open = true;
    StopRoutine(openAnimation);
    openAnimation = StartRoutine(PlayOpenAnimation());
    StartRoutine(ReportOpened());
}

// Waits a fixed time, tied to neither the open tween nor the lid curve, so changing their lengths
// does not move the report.
engine::Routine LootBox::ReportOpened() {
    co_await engine::WaitSeconds{OPEN_REPORT_DELAY};
    if (LootBoxSceneController* s = LootBoxSceneController::inst.Get()) s->OnBoxOpened();
}

// A box shown again is a closed box, whatever its last opening left.
engine::Routine LootBox::RewindAnimation() {
    // A lid routine still running would turn the lid open again on its next frame.
    StopRoutine(openAnimation);
    openAnimation = {};
    SetLidAngle(lidOpenCurve.Evaluate(0.0f));
    co_await engine::NextFrame{};
}

engine::Routine LootBox::PlayOpenAnimation() {
    const float length = lidOpenCurve.Length() > 0 ? lidOpenCurve.Keys().back().time : 0.0f;
    // The angle is set before the end test, so the last pose is reached even when a frame steps
    // past it: with length 1 and frames of 0.4, the curve is read at 0, 0.4, 0.8 and 1.2. An empty
    // curve ends after one reading.
    for (float t = 0.0f;; t += engine::Time::DeltaTime()) {
        SetLidAngle(lidOpenCurve.Evaluate(t));
        if (t >= length) co_return;
        co_await engine::NextFrame{};
    }
}

void LootBox::SetLidAngle(float degrees) {
    if (engine::Transform* hinge = lid.Get()) hinge->SetLocalEulerAngles({degrees, 0.0f, 0.0f});
}

void LootBox::Hide() {
    // A second call in mid-hide would take the half-shrunk scale as its start.
    if (tweenHide.IsActive()) return;
    seen = false;
    tweenShow.Break();
    tweenHop.Break();
    tweenOpen.Break();
    // tweenOpen uses scaleFrom too, so it is broken before the value is taken.
    scaleFrom = GetTransform().localScale;
    // Turns round the sign left by the previous hide, so the spin direction varies at random.
    if (engine::Random::Range(0, 2) == 0) rotDiff = rotDiff * -1.0f;
    SetLightIntensityTo(0.0f);
    tweenHide.Start();
}

// Only stores the start and the difference, which LightIntensityUpdate applies. From 2 to 0, a val
// of 0.25 gives 1.5.
void LootBox::SetLightIntensityTo(float to) {
    const engine::Light* l = light.Get();
    lightIntensityFrom = l ? l->intensity : 0.0f;
    lightIntensityDiff = to - lightIntensityFrom;
}

void LootBox::LightIntensityUpdate(float val) {
    if (engine::Light* l = light.Get()) l->intensity = lightIntensityFrom + lightIntensityDiff * val;
}

// Starts from the name's current scale, so a change cut short goes on without a jump once
// NameScaleUpdate is fed values from 0 to 1.
void LootBox::SetNameScaleTo(bool toSeen) {
    const engine::Transform* name = lootboxName.Get();
    nameScaleFrom = name ? name->localScale : engine::Vector3::Zero();
    nameScaleDiff = (toSeen ? engine::Vector3::One() : engine::Vector3::Zero()) - nameScaleFrom;
}

void LootBox::NameScaleUpdate(float val) {
    if (engine::Transform* name = lootboxName.Get()) name->localScale = nameScaleFrom + nameScaleDiff * val;
}

void LootBox::KeepRot() {
    GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
}

void LootBox::OnBoxHidden() {
    // Comes before the report, so if the controller shows the box again from its callback, that is
    // not undone here.
    Disable();
    if (LootBoxSceneController* s = LootBoxSceneController::inst.Get()) s->OnBoxHidden();
}

void LootBox::Update() {
    // Cleared as Hide begins, so the name stops turning to the camera while the box spins away.
    if (!seen) return;
    engine::Transform* name = lootboxName.Get();
    const engine::Camera* cam = engine::Camera::Main();
    if (name && cam) name->LookAt(cam->GetTransform().Position());
}

}  // namespace game
