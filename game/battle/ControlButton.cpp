#include "game/battle/ControlButton.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/HintArrows.h"
#include "game/battle/ObservableParent.h"
#include "game/core/Tween.h"
#include "game/core/VibrationUnit.h"
#include "game/ui/GUI_Parent.h"

namespace game {

namespace {

constexpr engine::Color kIconGrey{0.06666667f, 0.06666667f, 0.06666667f, 1.0f};
constexpr int kLayerResting = 8;
constexpr int kLayerSelected = 9;

engine::Color Opaque(engine::Color c) {
    c.a = 1.0f;
    return c;
}

engine::Vector3 Lerp(engine::Vector3 from, engine::Vector3 to, float v) {
    return from + (to - from) * v;
}

}  // namespace

void ControlButton::Init(Action down, Action up) {
    transform = GetGameObject().GetComponent<engine::RectTransform>();
    parentTransform = engine::RectTransform::ParentRect(*this);
    if (engine::RectTransform* holder = parentTransform.Get()) parentObject = &holder->GetGameObject();
    button = GetComponent<MyButton>();
    if (!bckImage) bckImage = GetComponent<engine::Image>();
    if (!boxCollider2D) {
        for (engine::Transform* child : GetTransform().Children())
            if (auto* box = child->GetGameObject().GetComponent<engine::BoxCollider2D>()) {
                boxCollider2D = box;
                break;
            }
    }
    materialPropBlock = std::make_unique<engine::MaterialPropertyBlock>();

    posStd_ = HolderPos();
    posStd_.z = 0.0f;
    rotStd_ = HolderRot();
    // posStd and rotStd here read the pose set in use at this moment.
    const float turn = rotStd().y;
    posToRotRatio = turn != 0.0f ? posStd().x / turn : 0.0f;

    tweenStickTo = TweenValue(
        0.25f, [this](float v) { StickStep(v); }, &Easing::OutQuad::inst);
    tweenStickTo.unscaledDeltaTime = true;
    tweenStickTo.onComplete = [this] { OnStickComplete(); };

    actionDown = std::move(down);
    actionUp = std::move(up);
    if (MyButton* b = button.Get()) {
        b->onDown = [this] { OnDown(); };
        b->onUp = [this] { OnUp(); };
        // The finger that presses a button may go on to aim: the fight's touch area follows it.
        b->passPressToTouchAreas = true;
    }

    RestoreRotLayers();

    tweenRotOnPress = TweenValue(
        0.2f, [this](float v) { SetRotation(ROT_LAYER_ONPRESS, rotOnPressFrom + rotOnPressDiff * v); },
        &Easing::OutQuad::inst);
    tweenRotOnPress.unscaledDeltaTime = true;
    tweenRotOnPress.onComplete = [this] {
        if (returnBackOnPressed) RotOnPressed(false, true);
    };

    easingBomb = std::make_unique<Easing::Curve>(curveBomb);
    easing = easingBomb.get();

    tweenShaking = TweenValue(0.75f, 1.0f, [this](float v) { ShakeStep(v); });
    tweenShaking.unscaledDeltaTime = true;
    tweenShaking.onPrepared = [this] {
        dirX = Tween::RandomBoolean();
        dirY = Tween::RandomBoolean();
        dirZ = Tween::RandomBoolean();
    };

    tweenBreathe = TweenValue(
        2.0f, [this](float v) { SetRotation(ROT_LAYER_BREATHE, rotBreatheFrom + rotBreatheDiff * v); },
        &Easing::InOutQuad::inst);
    tweenBreathe.looping = Tween::Looping::PING_PONG;
    tweenBreathe.unscaledDeltaTime = true;

    if (HintArrows* arrows = hintArrows.Get()) {
        hasHintArrows = true;
        arrows->Init();
    }
    Disable();
}

void ControlButton::Update() {
    if (!sticked) return;
    if (!ready) {
        CheckUnStick();
        return;
    }
    CalculatePosSticked();
    PlaceHolder(posTo, rotTo);
}

engine::Vector3 ControlButton::posStd() const {
    switch (presentationMode) {
        case ControlButtonPresentationMode::ALTERNATIVE_2:
            return posStdAlt2;
        case ControlButtonPresentationMode::ALTERNATIVE_1:
            return posStdAlt;
        default:
            return posStd_;
    }
}

engine::Vector3 ControlButton::rotStd() const {
    switch (presentationMode) {
        case ControlButtonPresentationMode::ALTERNATIVE_2:
            return rotStdAlt2;
        case ControlButtonPresentationMode::ALTERNATIVE_1:
            return rotStdAlt;
        default:
            return rotStd_;
    }
}

engine::Vector3 ControlButton::getPosPrepare() const {
    return presentationMode == ControlButtonPresentationMode::ALTERNATIVE_1 ? posPrepareAlt : posPrepare;
}

void ControlButton::SetRotation(uint8_t layerID, engine::Vector3 rot) {
    if (layerID >= displacementLayers.size()) return;
    displacementLayers[layerID] = rot;
    GetTransform().SetLocalEulerAngles(displacementLayers[0] + displacementLayers[1] + displacementLayers[2]);
}

engine::Vector3 ControlButton::GetRotation(uint8_t layerID) const {
    return layerID < displacementLayers.size() ? displacementLayers[layerID] : engine::Vector3::Zero();
}

void ControlButton::RestoreRotLayers() {
    displacementLayers = {};
    GetTransform().SetLocalEulerAngles(engine::Vector3::Zero());
}

bool ControlButton::HolderShown() const {
    const engine::GameObject* holder = parentObject.Get();
    return holder && holder->ActiveSelf();
}

void ControlButton::SetInput(bool enabled) {
    if (MyButton* b = button.Get()) b->interactable = enabled;
    if (engine::BoxCollider2D* blocker = boxCollider2D.Get()) blocker->SetEnabled(!enabled);
}

void ControlButton::SetIconColor(engine::Color color) {
    if (!materialPropBlock) return;
    materialPropBlock->SetColor("_Color", color);
    if (engine::MeshRenderer* r = actionMeshRenderer.Get()) r->SetPropertyBlock(*materialPropBlock);
    if (engine::MeshRenderer* r = actionShapeMeshRenderer.Get()) r->SetPropertyBlock(*materialPropBlock);
}

void ControlButton::BecomeNotReady() {
    ready = false;
    SetInput(false);
    if (engine::Image* bck = bckImage.Get()) bck->color = colorDeactive;
    if (engine::SpriteRenderer* icon = actionSprite.Get()) icon->color = engine::Color::Black();
    if (engine::Image* fill = fillImage.Get()) {
        fill->SetEnabled(true);
        fill->color = engine::Color::White();
    }
    SetIconColor(kIconGrey);
    if (draggable) CheckUnStick();
    RotOnPressed(false, false);
    if (HintArrows* arrows = hintArrows.Get(); arrows && hasHintArrows) arrows->Hide();
}

void ControlButton::OnReady(float val, float minReadyPercent) {
    if (!HolderShown()) return;
    if (val == 0.0f) {
        BecomeNotReady();
    } else if (val == 1.0f) {
        ready = true;
        SetInput(true);
        if (engine::Image* bck = bckImage.Get()) bck->color = colorActive;
        if (engine::SpriteRenderer* icon = actionSprite.Get()) icon->color = engine::Color::White();
        if (engine::Image* fill = fillImage.Get()) fill->SetEnabled(false);
        SetIconColor(engine::Color::White());
        if (HintArrows* arrows = hintArrows.Get(); arrows && hasHintArrows) arrows->Show();
    } else if (val >= minReadyPercent) {
        ready = true;
        SetInput(true);
    }
    SetFillPos(val);
}

// An interface fill is placed by its rect; any other by its local position.
void ControlButton::SetFillPos(float readiness) {
    engine::Transform* fill = fillTransform.Get();
    if (!fill) return;
    const engine::Vector3 pos = fillPosHidden * (1.0f - readiness);
    if (auto* rect = fill->GetGameObject().GetComponent<engine::RectTransform>())
        rect->anchoredPosition = {pos.x, pos.y};
    else
        fill->localPosition = pos;
}

void ControlButton::OnPartialReady(float percent, bool isReady) {
    if (engine::Image* fill = fillImage.Get(); fill && !fill->Enabled()) {
        fill->SetEnabled(true);
        if (engine::Image* bck = bckImage.Get())
            bck->color = isReady ? Opaque(colorActive * 0.5f) : colorDeactive;
        fill->color = isReady ? colorActive : engine::Color::White();
    }
    if (!isReady && ready) {
        BecomeNotReady();
    } else if (isReady && !ready) {
        ready = true;
        SetInput(true);
        if (engine::Image* bck = bckImage.Get()) bck->color = Opaque(colorActive * 0.75f);
        if (engine::SpriteRenderer* icon = actionSprite.Get()) icon->color = engine::Color::White();
        if (engine::Image* fill = fillImage.Get()) fill->color = colorActive;
        SetIconColor(engine::Color::White());
        if (HintArrows* arrows = hintArrows.Get(); arrows && hasHintArrows) arrows->Show();
    }
    SetFillPos(percent);
}

void ControlButton::OnDown() {
    pressed = true;
    RotOnPressed(true, false);
    if (auto action = actionDown) action();
    if (draggable) {
        stickingInProgress = true;
        AscendButton();
        calculateStickedPos = true;
        posFrom = HolderPos();
        rotFrom = HolderRot();
        CalculatePosSticked();
        MoveHolder(posTo, rotTo, 0.2f, -1.0f, &Easing::OutQuad::inst, Tween::State::INIT, StickEnd::STICKED);
    }
    if (ObservableParent* aim = ObservableParent::inst.Get()) aim->onControlButtonPressed = true;
    VibrationUnit::Vibrate(9);
}

void ControlButton::OnUp() {
    pressed = false;
    RotOnPressed(false, true);
    if (auto action = actionUp) action();
    if (draggable) CheckUnStick();
    if (manualDeactivationOnMouseUp) OnReady(0.0f, 1.0f);
}

void ControlButton::RotOnPressed(bool rotating, bool anyway) {
    const bool moving = tweenRotOnPress.IsActive();
    if (!rotating && moving) {
        if (!rotatingOnPressed) return;  // already on its way back
        if (!anyway) {
            returnBackOnPressed = true;
            return;
        }
    }
    returnBackOnPressed = false;
    rotatingOnPressed = rotating;
    rotOnPressFrom = GetRotation(ROT_LAYER_ONPRESS);
    rotOnPressDiff = (rotating ? rotOnPressTo : engine::Vector3::Zero()) - rotOnPressFrom;
    tweenRotOnPress.SetTime(rotating ? 0.2f : 0.35f);
    tweenRotOnPress.easing = rotating ? static_cast<const Easing*>(&Easing::OutQuad::inst)
                                      : static_cast<const Easing*>(&Easing::InOutQuad::inst);
    tweenRotOnPress.Start();
}

void ControlButton::CalculatePosSticked() {
    const engine::Vector3 finger = engine::Input::MousePosition();
    const float ratio = GUI_Parent::canvasToScreenRezRatio();
    const engine::Vector2 p{finger.x * ratio, finger.y * ratio};
    posTo = {p.x - GUI_Parent::canvasSize().x * 0.5f, p.y - kStickBelowFinger, posStd().z};
    rotTo = rotStd();
    // A button at rest straight ahead has no turn to scale by; it keeps its resting turn.
    if (posToRotRatio != 0.0f) rotTo.y = std::clamp(posTo.x / posToRotRatio, -kStickMaxTurn, kStickMaxTurn);
}

engine::Vector3 ControlButton::HolderPos() const {
    const engine::RectTransform* holder = parentTransform.Get();
    if (!holder) return {};
    return {holder->anchoredPosition.x, holder->anchoredPosition.y, 0.0f};
}

engine::Vector3 ControlButton::HolderRot() const {
    const engine::RectTransform* holder = parentTransform.Get();
    return holder ? Tween::GetRotation(holder->GetTransform()) : engine::Vector3::Zero();
}

void ControlButton::PlaceHolder(engine::Vector3 pos, engine::Vector3 rot) {
    engine::RectTransform* holder = parentTransform.Get();
    if (!holder) return;
    holder->anchoredPosition = {pos.x, pos.y};
    holder->GetTransform().SetLocalEulerAngles(rot);
}

void ControlButton::MoveHolder(engine::Vector3 toPos, engine::Vector3 toRot, float time, float delay,
                               const Easing* moveEasing, Tween::State startState, StickEnd end) {
    posFrom = HolderPos();
    rotFrom = HolderRot();
    posTo = toPos;
    rotTo = toRot;
    stickEnd = end;
    tweenStickTo.SetTime(time);
    tweenStickTo.easing = moveEasing;
    tweenStickTo.startState = startState;
    if (startState == Tween::State::DELAY) {
        tweenStickTo.SetDelay(delay);
        tweenStickTo.Start();
    } else {
        tweenStickTo.SetDelay(-1.0f);
        tweenStickTo.Start(delay);
    }
}

void ControlButton::StickStep(float v) {
    if (calculateStickedPos) CalculatePosSticked();
    engine::RectTransform* holder = parentTransform.Get();
    if (!holder) return;
    const engine::Vector3 pos = Lerp(posFrom, posTo, v);
    holder->anchoredPosition = {pos.x, pos.y};
    holder->GetTransform().SetLocalEulerAngles(Lerp(rotFrom, rotTo, v));
}

void ControlButton::OnStickComplete() {
    const StickEnd end = stickEnd;
    stickEnd = StickEnd::NONE;
    switch (end) {
        case StickEnd::STICKED:
            sticked = true;
            break;
        case StickEnd::DESCEND:
            DescendButton();
            break;
        case StickEnd::DISABLE:
            Disable();
            break;
        case StickEnd::CALLER:
            if (auto done = stickOnComplete) done();
            break;
        case StickEnd::TO_STD:
            StickToPosStd();
            break;
        case StickEnd::NONE:
            break;
    }
}

void ControlButton::CheckUnStick() {
    if (!stickingInProgress) return;
    sticked = false;
    stickingInProgress = false;
    calculateStickedPos = false;
    MoveHolder(posStd(), rotStd(), 0.2f, -1.0f, &Easing::OutQuad::inst, Tween::State::INIT,
               StickEnd::DESCEND);
}

void ControlButton::SetRenderLayer(int layer) {
    if (engine::GameObject* holder = parentObject.Get()) holder->layer = layer;
    GetGameObject().layer = layer;
    if (engine::SpriteRenderer* icon = actionSprite.Get()) icon->GetGameObject().layer = layer;
    if (engine::Image* fill = fillImage.Get()) fill->GetGameObject().layer = layer;
    if (engine::MeshRenderer* r = actionMeshRenderer.Get()) r->GetGameObject().layer = layer;
    if (engine::MeshRenderer* r = actionShapeMeshRenderer.Get()) r->GetGameObject().layer = layer;
}

// A held button is lifted above the panel, so it draws over its neighbours while it follows
// the finger.
void ControlButton::AscendButton() {
    SetRenderLayer(kLayerSelected);
    const ControlButtonsController* panel = ControlButtonsController::inst.Get();
    if (engine::RectTransform* holder = parentTransform.Get(); holder && panel && panel->selectedTransform)
        holder->GetTransform().SetParent(&panel->selectedTransform->GetTransform(), false);
    if (HintArrows* arrows = hintArrows.Get(); arrows && hasHintArrows) arrows->Hide();
}

void ControlButton::DescendButton() {
    SetRenderLayer(kLayerResting);
    const ControlButtonsController* panel = ControlButtonsController::inst.Get();
    if (engine::RectTransform* holder = parentTransform.Get(); holder && panel)
        holder->GetTransform().SetParent(&panel->GetTransform(), false);
    if (HintArrows* arrows = hintArrows.Get(); arrows && hasHintArrows && ready) arrows->Show();
}

void ControlButton::StickToPos(engine::Vector3 pos, float time, const Easing* moveEasing, Action onComplete,
                               bool returnToStdAfter) {
    calculateStickedPos = false;
    stickOnComplete = std::move(onComplete);
    const StickEnd end = stickOnComplete    ? StickEnd::CALLER
                         : returnToStdAfter ? StickEnd::TO_STD
                                            : StickEnd::NONE;
    MoveHolder({pos.x, pos.y, posStd().z}, rotStd(), time, -1.0f, moveEasing, Tween::State::INIT, end);
}

void ControlButton::StickToPosStd() {
    StickToPos(posStd(), 0.2f, &Easing::OutQuad::inst, nullptr, false);
}

void ControlButton::Prepare(bool tweenStart, float delayTime, ControlButtonPresentationMode mode) {
    if (engine::GameObject* holder = parentObject.Get()) holder->SetActive(true);
    OnReady(1.0f, 1.0f);
    SetInput(false);  // until OnActivate
    calculateStickedPos = false;
    presentationMode = mode;
    RestoreRotLayers();
    if (tweenStart) {
        PlaceHolder(getPosPrepare(), rotStd());
        MoveHolder(posStd(), rotStd(), 0.4f, delayTime, &Easing::OutQuad::inst, Tween::State::DELAY,
                   StickEnd::NONE);
    } else {
        PlaceHolder(posStd(), rotStd());
    }
    tweenBreathe.Start();
    if (HintArrows* arrows = hintArrows.Get(); arrows && hasHintArrows) arrows->Prepare(mode);
    pressed = false;
}

void ControlButton::OnActivate() {
    SetInput(true);
}

void ControlButton::SetButtonEnabled(bool enabled, bool disableAnyway) {
    if (!enabled && pressed) {
        if (!disableAnyway) return;
        OnUp();
    }
    if (enabled && !ready) return;
    SetInput(enabled);
}

void ControlButton::Hide(float delayTime) {
    if (!HolderShown()) return;
    SetInput(false);
    calculateStickedPos = false;
    DescendButton();
    if (delayTime < 0.0f) return;
    MoveHolder(posPrepare, rotStd(), 0.45f, delayTime, &Easing::InQuad::inst, Tween::State::INIT,
               StickEnd::DISABLE);
}

void ControlButton::Disable() {
    if (!HolderShown()) return;
    if (engine::GameObject* holder = parentObject.Get()) holder->SetActive(false);
    sticked = false;
    stickingInProgress = false;
    tweenBreathe.Break();
    RestoreRotLayers();
    if (HintArrows* arrows = hintArrows.Get(); arrows && hasHintArrows) arrows->Disable();
}

void ControlButton::EnableShaking(float force) {
    if (force == 0.0f) return;
    shakingForce = force * 20.0f;
    // What a cut-short shake left is faded out over the new one; from rest nothing is.
    correctionRotRequired = GetRotation(ROT_LAYER_SHAKE) != engine::Vector3::Zero();
    if (correctionRotRequired) correctionRot = newRotation;
    const engine::RectTransform* own = transform.Get();
    correctionPosRequired = own && own->anchoredPosition != engine::Vector2{};
    if (correctionPosRequired) correctionPos = newPos;
    easing = easingBomb.get();
    if (tweenShaking.IsActive())
        tweenShaking.RepeatImmediately();
    else
        tweenShaking.Start();
}

void ControlButton::ShakeStep(float v) {
    const float e = easing ? easing->Evaluate(v) : v;
    const float c = 1.0f - v;
    const float sx = dirX ? e : -e;
    const float sy = dirY ? e : -e;
    const float sz = dirZ ? e : -e;
    const float deg = shakingForce * maxXYDegShakingOffset;
    newRotation = {deg * sx, deg * sy, deg * sz};
    if (correctionRotRequired) newRotation += correctionRot * c;
    const float offset = shakingForce * posOffsetMultiplier;
    newPos = {offset * sx, offset * sy, 0.0f};
    if (correctionPosRequired) newPos += correctionPos * c;
    SetRotation(ROT_LAYER_SHAKE, newRotation);
    if (engine::RectTransform* own = transform.Get()) own->anchoredPosition = {newPos.x, newPos.y};
}

}  // namespace game
