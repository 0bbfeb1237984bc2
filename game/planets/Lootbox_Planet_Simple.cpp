/*
 * Shows a reward box on the planet map and, once collected, flies it to the camera's loot box
 * point. Init captures the wrapper's resting pose and builds the tweens; ActivateAndSetPosition
 * then places the box and ShowUp lets it grow in. While waiting it either sways idly or, with the
 * claim tease on, shakes. Collect grants the box first, then chains flyUp into flyDown, both
 * moving from posFrom along posDiff, and the last step calls the callback given to Init. Deact
 * ends every path and resets the state.
 */
#include "game/planets/Lootbox_Planet_Simple.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/MainCamera.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/save/LootBoxType.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/ui/LootBoxStocks.h"
#include "game/ui/MM_Btn_Lootboxes.h"

namespace game {

namespace {

// Falls back to a straight line when there is no slots controller, so the shake still plays.
float SlotCurve(float v) {
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    return slots ? slots->curve_slotApplyItem.Evaluate(v) : v;
}

void PlaySfx(const engine::AudioClipRef& clip, float volume) {
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlaySoundFX(clip, volume);
}

}  // namespace

void Lootbox_Planet_Simple::Init(Callback onComplete) {
    onFlyboxComplete = std::move(onComplete);
    trans = &GetTransform();
    if (engine::Transform* wrapper = trans_box_wrapper.Get()) {
        // Taken before ShowUp sets the wrapper's scale to zero. Only x is kept, so the wrapper is
        // expected to be scaled evenly on all axes.
        boxScaleStd = wrapper->localScale.x;
        box_rotationStd = Tween::GetRotation(*wrapper);
    }

    tween_showHide = TweenValue(0.3f, [this](float v) {
        if (engine::Transform* wrapper = trans_box_wrapper.Get()) {
            const float s = boxScaleStd * v;
            wrapper->localScale = {s, s, s};
        }
    });
    tween_showHide.onStartDelayComplete = [this] {
        // The wrapper stays off through the start delay, so neither the box nor its particles
        // appear early.
        SetWrapperActive(true);
        if (engine::ParticleSystem* pe = pe_item_await.Get()) pe->Play(true);
        if (claimTease)
            if (engine::ParticleSystem* pe = pe_item_claimTease.Get()) pe->Play(true);
    };
    tween_showHide.onComplete = [this] {
        // The tween serves both ways; only the end of a shrink switches the box off.
        if (tween_showHide.direction == Tween::Direction::BACKWARD) Deact();
    };

    tween_claimTeaser = TweenValue(0.3f, [this](float v) {
        // The shake is added to the resting angles: a curve value of 0.5 tilts the wrapper 3
        // degrees from its rest about z.
        if (engine::Transform* wrapper = trans_box_wrapper.Get())
            wrapper->SetLocalEulerAngles(box_rotationStd + engine::Vector3{0.0f, 0.0f, 6.0f * SlotCurve(v)});
    });
    tween_claimTeaser.SetDelay(1.8f);

    tween_idleFX = TweenValue(2.7f, [this](float v) {
        if (engine::Transform* box = trans_box.Get()) box->SetLocalEulerAngles({0.0f, 20.0f * v, 0.0f});
    }, &Easing::InOutQuad::inst);
    tween_idleFX.looping = Tween::Looping::PING_PONG;

    tween_flyUp = TweenValue(0.35f, [this](float v) {
        const float e = Easing::OutQuad::inst.Evaluate(v);
        if (engine::Transform* box = trans_box.Get()) {
            // The box grows from 1 to 1.4 on the way up; flyDown begins at that same 1.4 and
            // shrinks to 0, so the size does not jump between the two.
            const float s = 1.0f + 0.4f * e;
            box->localScale = {s, s, s};
        }
        if (trans) trans->SetPosition(posFrom + posDiff * e);
    });
    tween_flyUp.tweenEvents.emplace_back([this] {
        if (engine::ParticleSystem* pe = pe_fireworks.Get()) pe->Play(true);
    }, 0.9f);
    tween_flyUp.onComplete = [this] {
        StopParticles(pe_item_await.Get(), false);
        // The second leg is measured from where the first ended, and the target is read only now,
        // so a camera that moved during the rise is allowed for. Without a camera or target
        // posDiff is zero: the box shrinks on the spot and the completion still runs.
        posFrom = trans ? trans->Position() : engine::Vector3::Zero();
        const MainCamera* camera = MainCamera::inst.Get();
        const engine::Transform* to = camera ? camera->lootboxFlyToPos.Get() : nullptr;
        posDiff = to ? to->Position() - posFrom : engine::Vector3::Zero();
        tween_flyDown.Start(0.4f);
    };

    tween_flyDown = TweenValue(0.5f, [this](float v) {
        const float e = Easing::InOutQuad::inst.Evaluate(v);
        if (engine::Transform* box = trans_box.Get()) {
            const float s = 1.4f - 1.4f * e;
            box->localScale = {s, s, s};
        }
        if (trans) trans->SetPosition(posFrom + posDiff * e);
    });
    tween_flyDown.tweenEvents.emplace_back([this] { PlaySfx(sfx_end, 1.2f); }, 0.8f);
    tween_flyDown.onComplete = [this] {
        // Deact comes before the callback, so a callback that shows this box again does not have
        // its work undone.
        Deact();
        if (MM_Btn_Lootboxes* tab = MM_Btn_Lootboxes::inst.Get()) tab->PlayGlowPE();
        if (onFlyboxComplete) onFlyboxComplete();
    };

    SetWrapperActive(false);
    isActive = false;
}

// Switches only the wrapper, not this object, so the component can still be placed and shown while
// the box is invisible.
void Lootbox_Planet_Simple::SetWrapperActive(bool on) {
    if (engine::Transform* wrapper = trans_box_wrapper.Get()) wrapper->GetGameObject().SetActive(on);
}

// A null system is skipped. With clear the live particles vanish at once; without it only the
// emission ends and they live out their time.
void Lootbox_Planet_Simple::StopParticles(engine::ParticleSystem* pe, bool clear) {
    if (!pe) return;
    pe->Stop(true, clear ? engine::ParticleSystemStopBehavior::StopEmittingAndClear
                         : engine::ParticleSystemStopBehavior::StopEmitting);
}

void Lootbox_Planet_Simple::Deact() {
    tween_showHide.Break();
    tween_claimTeaser.Break();
    tween_idleFX.Break();
    tween_flyUp.Break();
    tween_flyDown.Break();
    StopParticles(pe_item_await.Get(), true);
    StopParticles(pe_item_claimTease.Get(), true);
    StopParticles(pe_trails.Get(), false);
    isActive = false;
    shown = false;
    claimTease = false;
    collectFXActive = false;
    SetWrapperActive(false);
}

// Needed before ShowUp, which does not set isActive itself; without it Update would not turn the
// box to the camera or spin it. The transform is fetched here if Init has not done so.
void Lootbox_Planet_Simple::ActivateAndSetPosition(engine::Vector3 position) {
    isActive = true;
    if (!trans) trans = &GetTransform();
    trans->SetPosition(position);
}

void Lootbox_Planet_Simple::ShowUp(float showDelay, bool tease) {
    // An earlier collection leaves the box shrunk to zero and turned by its spin, so both are
    // reset before it is shown again.
    if (engine::Transform* box = trans_box.Get()) {
        box->localScale = engine::Vector3::One();
        box->localRotation = engine::Quaternion::Identity();
    }
    if (engine::Transform* wrapper = trans_box_wrapper.Get()) wrapper->localScale = engine::Vector3::Zero();
    shown = true;
    claimTease = tease;  // the start delay's end reads it for the glow
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.easing = &Easing::OutBack::inst;
    tween_showHide.SetTime(0.3f);
    tween_showHide.Start(showDelay > 0.0f ? showDelay : 0.0f);
    // Stored before SetClaimTease, which times the shake from it: a delay of 0.5 s starts the
    // growth at 0.5 s, ends it at 0.8 s and starts the shake at 1.5 s.
    delay = showDelay;
    SetClaimTease(tease);
    collectFXActive = false;
}

void Lootbox_Planet_Simple::SetClaimTease(bool tease) {
    claimTease = tease;
    // A shake broken off part way would leave the wrapper tilted, so it returns to its resting
    // angles in either mode.
    if (engine::Transform* wrapper = trans_box_wrapper.Get()) wrapper->SetLocalEulerAngles(box_rotationStd);
    engine::Transform* box = trans_box.Get();
    if (tease) {
        tween_idleFX.Break();
        if (box) box->localRotation = engine::Quaternion::Identity();
        // Set on each start because HideDown turns the looping off.
        tween_claimTeaser.looping = Tween::Looping::REPEAT;
        tween_claimTeaser.Start(delay + 1.0f);
    } else {
        tween_claimTeaser.Break();
        if (box) box->SetLocalEulerAngles({0.0f, -10.0f, 0.0f});
        // The random direction keeps boxes shown together from all swaying in step.
        tween_idleFX.direction = Tween::RandomBoolean() ? Tween::Direction::FORWARD : Tween::Direction::BACKWARD;
        tween_idleFX.Start();
    }
}

// Stops only the current mode's motion and glow. claimTease stays set until the 0.2 s shrink ends
// in Deact, which also clears any particles of the waiting glow that are left.
void Lootbox_Planet_Simple::HideDown() {
    shown = false;
    tween_claimTeaser.looping = Tween::Looping::OFF;
    if (claimTease) {
        tween_claimTeaser.Break();
        StopParticles(pe_item_claimTease.Get(), false);
    } else {
        tween_idleFX.Break();
        StopParticles(pe_item_await.Get(), false);
    }
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.easing = &Easing::InQuad::inst;
    tween_showHide.SetTime(0.2f);
    tween_showHide.Start();
}

// Each call adds a box to the stock, so it belongs to one claim only. posCenter is a world
// position, the end of the first leg.
void Lootbox_Planet_Simple::Collect(engine::Vector3 posCenter) {
    // Granted and saved before the flight, so the box is kept whatever becomes of the animation.
    LootBoxStocks::Add(LootBoxType::SIMPLE, 1, true);
    shown = false;
    rotationY = 0.0f;
    collectFXActive = true;
    rotYspeed_curr = rotYspeed_start;
    // The shake and its tilt are removed first, so that the flight spins an upright box.
    tween_claimTeaser.Break();
    if (engine::Transform* wrapper = trans_box_wrapper.Get()) wrapper->SetLocalEulerAngles(box_rotationStd);
    if (!trans) trans = &GetTransform();
    posFrom = trans->Position();
    posDiff = posCenter - posFrom;
    if (engine::ParticleSystem* pe = pe_trails.Get()) pe->Play(true);
    PlaySfx(sfx_start, 1.0f);
    tween_flyUp.Start();
}

void Lootbox_Planet_Simple::Update() {
    if (!isActive || !trans) return;
    if (const MainCamera* camera = MainCamera::inst.Get()) {
        const PlanetsSceneController* planets = PlanetsSceneController::inst.Get();
        // Using the planets scene's own up axis keeps the box level with that scene even when it
        // is tilted; world up serves when there is no scene controller.
        const engine::Vector3 up = planets ? planets->GetTransform().Up() : engine::Vector3::Up();
        trans->LookAt(camera->GetTransform().Position(), up);
    }
    if (!collectFXActive) return;
    const float dt = engine::Time::DeltaTime();
    // The spin slows evenly down to a floor. With a speed of 700, a reduction of 1000 per second
    // and a frame of 0.1 s, the speed becomes 600 and the box turns 60 degrees, provided the floor
    // is lower. Without the floor the speed would go on falling for the whole flight.
    rotYspeed_curr -= rotYspeed_reduceSpeed * dt;
    if (rotYspeed_curr < rotYspeed_min) rotYspeed_curr = rotYspeed_min;
    rotationY += rotYspeed_curr * dt;
    if (engine::Transform* box = trans_box.Get()) box->SetLocalEulerAngles({0.0f, rotationY, 0.0f});
}

}  // namespace game
