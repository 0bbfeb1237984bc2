/*
 * Points an arrow with a dimming round hole at menu items. The Show calls place both at once and
 * fade them in, while the GoTo calls glide them from where they are to the next item. Separate
 * tweens run the fade, the arrow's swing and the glide. Position, rotation and hole values are
 * written by shared helpers that end in PlaceChildren, which lays out arrow and hole again for the
 * current turn, so swing and glide can run together.
 */
#include "game/ui/tutorial/ShopHint.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/core/Tween.h"
#include "game/core/save/EquipSlotType.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
constexpr float kDefaultShowTime = 0.15f;
constexpr float kDefaultGlideTime = 0.3f;
constexpr float kDegToRad = 0.017453292f;

const engine::Vector3 kSlotHole{0.0f, -146.1f, 0.0f};
const engine::Vector3 kShieldSlotHole{0.0f, -122.3f, 0.0f};
const engine::Vector3 kSlotHoleScale{260.0f, 260.0f, 260.0f};
const engine::Vector3 kShieldFollowOffset{0.0f, 1.1f, 0.0f};
constexpr float kSlotGlideTime = 0.55f;

// Rotates a vector about z, counter-clockwise for positive degrees, and keeps its z. For example,
// (0, -146.1) turned by 90 degrees becomes (146.1, 0).
engine::Vector3 Turned(engine::Vector3 v, float degrees) {
    const float a = degrees * kDegToRad;
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Null when there is no controller or panel; ReparentTo then leaves the hint where it is.
engine::Transform* TutorialPanel() {
    const TutorialController* t = TutorialController::inst.Get();
    const engine::RectTransform* panel = t ? t->rectTransform.Get() : nullptr;
    return panel ? &panel->GetTransform() : nullptr;
}

engine::Vector3 Anchored(const engine::RectTransform* r) {
    return r ? engine::Vector3{r->anchoredPosition.x, r->anchoredPosition.y, 0.0f} : engine::Vector3::Zero();
}
}  // namespace

void ShopHint::Awake() {
    rt = GetComponent<engine::RectTransform>();
    // The arrow's initial colour is the fully shown state, so it has to be read before any fade
    // changes it.
    if (arrowRender) colorFull = arrowRender->color;
    colorZero = Tween::GetColorWithAlpha(colorFull, 0.0f);

    tweenArrowShow = TweenValue(kDefaultShowTime, [this](float v) { ShowStep(v); });
    tweenArrowShow.onComplete = [this] { OnShowComplete(); };

    // Kept in a member because the tween receives only a raw pointer to it.
    arrowSwingEasing = std::make_unique<Easing::Curve>(arrowSwingCurve);
    tweenArrowSwing = TweenValue(
        0.4f, [this](float v) { SwingStep(v); }, arrowSwingEasing.get());
    tweenArrowSwing.looping = Tween::Looping::REPEAT;
    tweenArrowSwing.SetDelay(0.35f);
    tweenArrowSwing.unscaledDeltaTime = true;

    tweenPosGo = TweenValue(
        kDefaultGlideTime, [this](float v) { GlideStep(v); }, &Easing::InOutQuad::inst);
    tweenPosGo.onPrepared = [this] { OnGlidePrepared(); };

    // Only the renderers are switched off. FadeIn later reads the arrow's enabled state to tell
    // whether the swing has to be started.
    if (arrowRender) arrowRender->SetEnabled(false);
    if (roundHoleSprite) roundHoleSprite->SetEnabled(false);
}

// ---- showing and hiding ----

void ShopHint::FadeIn(float time, float delay) {
    // Must be tested before the renderer is enabled below. A show over a visible arrow keeps the
    // running swing instead of restarting it.
    if (arrowRender && !arrowRender->Enabled()) tweenArrowSwing.Start();
    showing = true;
    if (arrowRender) arrowRender->SetEnabled(true);
    if (roundHoleSprite) roundHoleSprite->SetEnabled(true);
    colorFrom = colorZero;
    colorDiff = colorFull - colorZero;
    // A show over a visible arrow starts its fade from transparent again.
    ShowStep(0.0f);
    tweenArrowShow.SetTime(time);
    tweenArrowShow.Start(delay > 0.0f ? delay : -1.0f);
}

// The hole is always black and takes its alpha from the arrow: at half the arrow's alpha range it
// has half of its own share, kHoleAlpha.
void ShopHint::ShowStep(float v) {
    const engine::Color c = colorFrom + colorDiff * v;
    if (arrowRender) arrowRender->color = c;
    if (roundHoleSprite) roundHoleSprite->color = {0.0f, 0.0f, 0.0f, c.a * kHoleAlpha};
}

void ShopHint::OnShowComplete() {
    // Fading in and out use the same tween; only the end of a fade-out switches things off and
    // reports back.
    if (showing) return;
    if (arrowRender) arrowRender->SetEnabled(false);
    tweenArrowSwing.Break();
    // Taken out first: the callback may start the next show, with a hide of its own.
    std::function<void()> done = std::move(onHideComplete);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    onHideComplete = nullptr;
    if (done) done();
}

void ShopHint::ShowOnMenuBar(engine::RectTransform* parentTo) {
    if (parentTo) ReparentTo(&parentTo->GetTransform());
    if (rt) {
        rt->anchoredPosition = {0.0f, menuBarY_diff};
        rt->GetTransform().localScale = engine::Vector3::One();
    }
    SetLocalRotation(engine::Vector3::Zero());
    SetHole({0.0f, -126.8f, 0.0f}, {225.0f, 225.0f, 225.0f});
    FadeIn(kDefaultShowTime, 0.0f);
}

void ShopHint::Show(const TransformValues& tv, float time, float delay, engine::Vector3 holePos,
                    engine::Vector3 holeScale, engine::RectTransform* parent, bool restoreSacleOne) {
    // A glide still running would overwrite the position set below on its next step.
    tweenPosGo.Break();
    if (parent) ReparentTo(&parent->GetTransform());
    if (rt) {
        rt->anchoredPosition = {tv.position.x, tv.position.y};
        if (restoreSacleOne) rt->GetTransform().localScale = engine::Vector3::One();
    }
    SetLocalRotation(tv.rotation);
    SetHole(holePos, holeScale);
    // A time of zero or less selects the default.
    FadeIn(time > 0.0f ? time : kDefaultShowTime, delay);
}

void ShopHint::ShowOnIAP_ComboOffer() {
    tweenPosGo.Break();
    if (iapComboOfferTutorialRt) ReparentTo(&iapComboOfferTutorialRt->GetTransform());
    if (rt) {
        rt->anchoredPosition = {comboOfferlocalTransf.position.x, comboOfferlocalTransf.position.y};
        // Set after the reparenting, and separately, because the anchored position has no depth.
        rt->GetTransform().localPosition.z = comboOfferlocalTransf.position.z;
        rt->GetTransform().localScale = engine::Vector3::One();
    }
    SetLocalRotation(comboOfferlocalTransf.rotation);
    SetHole({-38.1f, -176.1f, 0.0f}, {500.0f, 500.0f, 500.0f});
    FadeIn(kDefaultShowTime, 0.0f);
}

// Fades out from the colour of the moment, so an unfinished fade-in does not jump. Only the latest
// callback is kept: a second Hide before the end replaces it, and a show in between keeps it from
// running.
void ShopHint::Hide(std::function<void()> onComplete, float time) {
    onHideComplete = std::move(onComplete);
    showing = false;
    colorFrom = arrowRender ? arrowRender->color : colorFull;
    colorDiff = colorZero - colorFrom;
    tweenArrowShow.SetTime(time > 0.0f ? time : kDefaultShowTime);
    tweenArrowShow.Start();
}

void ShopHint::Unparent() {
    ReparentTo(TutorialPanel());
    // Clears any scale carried over from the former parent.
    if (rt) rt->GetTransform().localScale = engine::Vector3::One();
}

// ---- glides ----

void ShopHint::GoToPos(const TransformValues& posTo, float time, engine::RectTransform* parent,
                       engine::Vector3 holePos, engine::Vector3 holeScale) {
    engine::Transform* target = parent ? &parent->GetTransform() : TutorialPanel();
    // Anchored positions are relative to the parent, so the move to the new parent must come
    // before the start position is read.
    ReparentTo(target);
    transformFollow_ = nullptr;
    // Clears a pending follow request, so that OnGlidePrepared selects the anchored branch of
    // GlideStep.
    setFollowGlobalTransform = false;
    posFrom.position = Anchored(rt.Get());
    posFrom.rotation = rt ? Tween::GetRotation(rt->GetTransform()) : engine::Vector3::Zero();
    posDiff.position = posTo.position - posFrom.position;
    posDiff.position.z = 0.0f;
    StartGlide(time > 0.0f ? time : kDefaultGlideTime, posTo.rotation, holePos, holeScale);
}

// Glides towards another rectangle without changing the parent. Start and target are therefore
// canvas points instead of anchored positions, and GlideStep looks the target up anew each step,
// so one that moves during the glide is still reached.
void ShopHint::GoToTransform(engine::RectTransform* transformFollow, engine::Vector3 offset,
                             engine::Vector3 arrowRot, engine::Vector3 holePos, engine::Vector3 holeScale,
                             float time) {
    transformFollow_ = transformFollow;
    setFollowGlobalTransform = true;
    posFollowOffset = offset;
    posFrom.position = WorldPoint();
    posFrom.rotation = rt ? Tween::GetRotation(rt->GetTransform()) : engine::Vector3::Zero();
    StartGlide(time > 0.0f ? time : kDefaultGlideTime, arrowRot, holePos, holeScale);
}

void ShopHint::GoToUpgrade_Btn() {
    const EquipItemScreen* screen = EquipItemScreen::inst.Get();
    const engine::GameObject* button = screen ? screen->go_btnUpgrade_std.Get() : nullptr;
    // If the screen or button is absent the target is null: the arrow then turns and the hole
    // changes, but the hint stays in place.
    GoToTransform(button ? button->GetComponent<engine::RectTransform>() : nullptr, upgradeBtnPosGlobalDiff,
                  upgradeBtnRot, {5.9f, -104.4f, 0.0f}, {240.0f, 240.0f, 240.0f}, 0.4f);
}

void ShopHint::ShowPointToEquipSlot(EquipSlot* slot) {
    if (!slot) return;
    const TransformValues* place = nullptr;
    switch (slot->equipSlotType) {
        case EquipSlotType::HAND_R: place = &handRSlotPos; break;
        case EquipSlotType::HAND_L: place = &handLSlotPos; break;
        case EquipSlotType::ARMOUR_TOP: place = &armorTopSlotPos; break;
        case EquipSlotType::ARMOUR_BOTTOM: place = &armorBottomSlotPos; break;
        default: break;
    }
    // These slot types have a stored place relative to the slot, so the hint becomes a child of
    // the slot.
    if (place) {
        GoToPos(*place, kSlotGlideTime, slot->rt.Get(), kSlotHole, kSlotHoleScale);
        return;
    }
    // The remaining slot types use the shield's rotation and hole and are reached by following the
    // slot's canvas point.
    GoToTransform(slot->rt.Get(), kShieldFollowOffset, shieldSlotPos.rotation, kShieldSlotHole, kSlotHoleScale,
                  kSlotGlideTime);
}

// Common end of both glide kinds; the caller must have filled posFrom first. The hole starts from
// its present values, so a glide that interrupts another continues smoothly. Going from scale 225
// to 260 gives a difference of 35, and 242.5 at v = 0.5.
void ShopHint::StartGlide(float time, engine::Vector3 rotTo, engine::Vector3 holePos, engine::Vector3 holeScale) {
    posDiff.rotation = Tween::SimplifyEulerAngles(rotTo - posFrom.rotation);
    posHoleFrom = holeLocalPos;
    posHoleDiff = holePos - holeLocalPos;
    scaleHoleFrom = holeLocalScale;
    scaleHoleDiff = holeScale - holeLocalScale;
    tweenPosGo.SetTime(time);
    tweenPosGo.Start();
}

// Takes over the requested mode when the tween prepares its run and uses the request up, so a
// later glide does not follow unless it asks to.
void ShopHint::OnGlidePrepared() {
    followGlobalTransform = setFollowGlobalTransform;
    setFollowGlobalTransform = false;
}

void ShopHint::GlideStep(float v) {
    if (!rt) return;
    if (followGlobalTransform) {
        // If the target is gone, the start point serves as the end and the hint does not move.
        engine::Vector3 to = posFrom.position;
        if (const engine::RectTransform* target = transformFollow_.Get())
            to = engine::GetCanvasPoint(*target) + posFollowOffset * canvasUnitsPerWorldUnit;
        // Depth stays at its starting value; the glide moves only in x and y.
        to.z = posFrom.position.z;
        engine::SetCanvasPoint(*rt, posFrom.position + (to - posFrom.position) * v);
    } else {
        const engine::Vector3 p = posFrom.position + posDiff.position * v;
        rt->anchoredPosition = {p.x, p.y};
    }
    SetLocalRotation(posFrom.rotation + posDiff.rotation * v);
    SetHole(posHoleFrom + posHoleDiff * v, scaleHoleFrom + scaleHoleDiff * v);
}

// ---- placement ----

void ShopHint::SwingStep(float v) {
    // Remembered so that PlaceChildren can recompute the arrow's offset when only the rotation
    // changes.
    swingValue = v;
    if (arrowTransform) arrowTransform->GetTransform().localScale = arrowScaleFrom + arrowScaleDiff * v;
    PlaceChildren();
}

void ShopHint::SetHole(engine::Vector3 pos, engine::Vector3 scale) {
    // Stored unturned: the next glide starts from these values, and PlaceChildren applies the turn
    // to them afresh each time.
    holeLocalPos = pos;
    holeLocalScale = scale;
    if (roundHoleTransform) roundHoleTransform->GetTransform().localScale = scale;
    PlaceChildren();
}

void ShopHint::SetLocalRotation(engine::Vector3 euler) {
    if (rt) rt->GetTransform().SetLocalEulerAngles(euler);
    PlaceChildren();
}

// Turns the stored hole and swing offsets by the hint's current z rotation. With swingValue 0.5, a
// turn of 90 degrees and an arrowPosDiff of (0, 20), the arrow sits at (-10, 0). Whatever changes
// the rotation, the hole or the swing has to call this afterwards.
void ShopHint::PlaceChildren() {
    const float turn = rt ? Tween::GetRotation(rt->GetTransform()).z : 0.0f;
    if (roundHoleTransform) {
        const engine::Vector3 p = Turned(holeLocalPos, turn);
        roundHoleTransform->anchoredPosition = {p.x, p.y};
    }
    if (arrowTransform) {
        const engine::Vector3 p = Turned(arrowPosDiff * swingValue, turn);
        arrowTransform->anchoredPosition = {p.x, p.y};
    }
}

void ShopHint::ReparentTo(engine::Transform* parent) {
    // A null parent means no change, and staying under the same parent skips the pose conversion.
    if (!rt || !parent || rt->GetTransform().Parent() == parent) return;
    engine::SetParentKeepingCanvasPose(*rt, parent);
}

// Returns a point in canvas space, the same space GlideStep uses when following; zero without a
// rectangle.
engine::Vector3 ShopHint::WorldPoint() const {
    return rt ? engine::GetCanvasPoint(*rt) : engine::Vector3::Zero();
}

// Without a hole the result is a default vector, which callers cannot tell from a real point with
// those coordinates.
engine::Vector2 ShopHint::HoleScreenPoint() const {
    return roundHoleTransform ? roundHoleTransform->PivotScreenPosition() : engine::Vector2{};
}

}  // namespace game
