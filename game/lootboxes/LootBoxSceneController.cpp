/*
 * Stages the loot boxes in the scene and links the camera, the boxes and the menu.
 * GoCameraPosAndShow sends the camera off, and its arrival in OnPosPrepareReached lets
 * CheckShowBox bring the boxes in. SelectBox turns the rotator to another box, and OpenBox starts
 * an opening that OnBoxOpened reports to the menu. These steps share currBox, the box in focus,
 * and nextBoxTypeToShow, the type awaited. Init must run before a box is selected, because it
 * builds the rotator's tween.
 */
#include "game/lootboxes/LootBoxSceneController.h"

#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/battle/MainCamera.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/VibrationUnit.h"
#include "game/lootboxes/LootBox.h"
#include "game/lootboxes/LootBoxesMenuController.h"

namespace game {

namespace {
void PlayFx(const engine::Ref<engine::ParticleSystem>& fx) {
    if (engine::ParticleSystem* p = fx.Get()) p->Play();
}
}  // namespace

void LootBoxSceneController::Awake() {
    inst = this;
}

void LootBoxSceneController::OnDestroy() {
    // Clears the pointer only if it is still this object's, so a controller that has since taken
    // over stays registered.
    if (inst.Get() == this) inst = nullptr;
}

void LootBoxSceneController::ResetStatics() {
    inst = nullptr;
}

// Brings an angle into -180 to 180: 350 becomes -10 and -270 becomes 90. fmod keeps the sign of
// its input, so both ends need a check.
float LootBoxSceneController::Fold(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a < -180.0f) a += 360.0f;
    return a;
}

void LootBoxSceneController::Init() {
    inst = this;
    tweenRotator = TweenValue(rotatorTime, [this](float t) {
        if (engine::Transform* r = rotatorTransform.Get()) r->SetLocalEulerAngles(rotatorRotFrom + rotatorRotDiff * t);
        // Only the box just chosen and the one just left change their light and name size during a
        // turn.
        for (LootBox* b : {currBox.Get(), lastBox.Get()})
            if (b) {
                b->LightIntensityUpdate(t);
                b->NameScaleUpdate(t);
            }
        for (const auto& b : lootBoxes)
            if (b) b->KeepRot();
    }, &Easing::InOutQuad::inst);
    for (const auto& b : lootBoxes)
        if (b) b->Init();
}

void LootBoxSceneController::GoCameraPosAndShow(LootBoxType lootBoxTypeAwaited) {
    nextBoxTypeToShow = lootBoxTypeAwaited;
    if (MainCamera* cam = MainCamera::inst.Get()) cam->GoLootBoxPreparePos(true, 0.45f);
    // The type's numeric value is the index, so lootBoxes must be filled in the order of
    // LootBoxType.
    const LootBox* box = lootBoxes[static_cast<size_t>(lootBoxTypeAwaited)].Get();
    // The rotator is set at once, without the tween, so it already faces the awaited box when the
    // camera arrives.
    if (engine::Transform* r = rotatorTransform.Get(); r && box) r->SetLocalEulerAngles(box->rotatorRotOnThis);
}

void LootBoxSceneController::OnPosPrepareReached() {
    cameraAtLootPos = true;
    // Runs before the menu is told, so currBox is already the awaited box when the menu reacts.
    CheckShowBox();
    if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get()) menu->OnCamera_LootPosReached();
}

// Shows each box not yet seen, and does nothing when no type is awaited.
void LootBoxSceneController::CheckShowBox() {
    if (!nextBoxTypeToShow) return;
    currBox = lootBoxes[static_cast<size_t>(*nextBoxTypeToShow)];
    // The boxes come in one after another only if none has been seen: index 2 then waits twice
    // SHOW_STAGGER. Otherwise the delay is 0.
    bool fresh = true;
    for (const auto& b : lootBoxes)
        if (b && b->seen) fresh = false;
    bool currShown = false;
    for (size_t j = 0; j < lootBoxes.size(); ++j) {
        LootBox* b = lootBoxes[j].Get();
        if (!b || b->seen) continue;
        const bool isCurr = b == currBox.Get();
        b->Show(isCurr, fresh ? static_cast<float>(j) * SHOW_STAGGER : 0.0f);
        currShown = currShown || isCurr;
    }
    // The camera moves in only when the current box is among those shown by this call.
    if (currShown)
        if (MainCamera* cam = MainCamera::inst.Get()) cam->GoLootBoxShowPos();
}

void LootBoxSceneController::CameraExit() {
    if (MainCamera* cam = MainCamera::inst.Get()) cam->GoLootBoxPreparePos(false, 0.45f);
    HideBox(std::nullopt);
}

// With a type given, only the current box is hidden and the awaited type is kept, so OnBoxHidden
// can carry on with it. The argument's value does not pick the box. Without a type, everything
// active is hidden.
void LootBoxSceneController::HideBox(std::optional<LootBoxType> lootBoxTypeAwaited) {
    if (lootBoxTypeAwaited) {
        if (LootBox* b = currBox.Get()) b->Hide();
    } else {
        tweenRotator.Break();
        // Cleared before the boxes hide, so that OnBoxHidden finds nothing awaited and brings no
        // box back.
        nextBoxTypeToShow.reset();
        for (const auto& b : lootBoxes)
            if (b && b->active) b->Hide();
    }
    if (engine::ParticleSystem* p = starsFX.Get()) p->Stop();
}

void LootBoxSceneController::OnCameraReturnedToPreparePos() {
    cameraAtLootPos = false;
    if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get()) menu->OnCamera_ExitComplete();
}

void LootBoxSceneController::OnBoxTouchesFloor(LootBoxType lootBoxType) {
    PlayFx(landingFX);
    PlayFx(starsFX);
    for (const auto& fx : landedBoxPEs) PlayFx(fx);
    if (MainCamera* cam = MainCamera::inst.Get()) cam->EnableShaking(1.0f, true, 0.681f);
    if (SoundPlayer::inst) SoundPlayer::inst->PlayBoxLanding();
    VibrationUnit::Vibrate(12);
    // Each landing gets the effects, but the menu hears only of the current box, so several boxes
    // dropping in together report once.
    const LootBox* curr = currBox.Get();
    if (curr && curr->lootBoxType == lootBoxType)
        if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get()) menu->OnLootBoxTouchesFloor();
}

void LootBoxSceneController::OnBoxShown(LootBoxType boxType) {
    if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get()) menu->OnLootBoxArrived(boxType);
}

void LootBoxSceneController::OpenBox() {
    if (LootBox* b = currBox.Get()) b->Open();
    PlayFx(trailsFX);
}

void LootBoxSceneController::OnBoxOpened() {
    if (MainCamera* cam = MainCamera::inst.Get()) cam->GoLootBoxPreparePos(true, 0.45f);
    if (engine::ParticleSystem* p = starsFX.Get()) p->Stop();
    for (const auto& fx : openBoxPEs) PlayFx(fx);
    if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get()) menu->OnLootBoxOpened();
}

// The old box is released before the new one is set up, so choosing the same box again still
// leaves it selected. The chosen box has its collider off, and the one left gets it back.
void LootBoxSceneController::SelectBox(LootBoxType lootBoxType, bool click) {
    if (LootBox* prev = currBox.Get()) {
        if (prev->open) prev->Hide();
        lastBox = prev;
        prev->selected = false;
        prev->SetLightIntensityTo(prev->lightIntensityLow);
        prev->SetNameScaleTo(true);
        prev->SetColliderEnabled(true);
    } else {
        lastBox = nullptr;
    }
    nextBoxTypeToShow = lootBoxType;
    currBox = lootBoxes[static_cast<size_t>(lootBoxType)];
    if (LootBox* b = currBox.Get()) {
        b->selected = true;
        b->SetLightIntensityTo(b->lightIntensityStd);
        b->SetNameScaleTo(false);
        b->SetColliderEnabled(false);
    }
    const engine::Vector3 now = rotatorTransform ? rotatorTransform->LocalEulerAngles() : engine::Vector3::Zero();
    // Folding both the start and the difference gives the shorter turn: from 350 to 10 the start
    // is -10 and the difference 20, not -340. With no box to face, the difference is zero.
    rotatorRotFrom = {Fold(now.x), Fold(now.y), Fold(now.z)};
    const engine::Vector3 target = currBox ? currBox->rotatorRotOnThis : rotatorRotFrom;
    rotatorRotDiff = {Fold(target.x - rotatorRotFrom.x), Fold(target.y - rotatorRotFrom.y),
                      Fold(target.z - rotatorRotFrom.z)};
    tweenRotator.SetTime(rotatorTime);
    tweenRotator.Start();
    if (click && SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
}

// A box that has gone makes room for the awaited one, if a type is still awaited.
void LootBoxSceneController::OnBoxHidden() {
    CheckShowBox();
}

}  // namespace game
