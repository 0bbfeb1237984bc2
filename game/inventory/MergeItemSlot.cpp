/*
 * Builds the tweens of one merge slot and keeps what it draws in step with the item it holds. Init
 * links the tweens into a chain: the wobble's end starts the settle, and the settle's end starts
 * the dissolve of an incoming slot or calls ProceedMerging from the result slot. hasItem tells
 * whether the slot is filled; itemToMerge is a separate reference that Prepare leaves alone, so
 * code that empties a slot clears it too. Init comes first, since the other methods rely on the
 * rest position and tweens set there.
 */
#include "game/inventory/MergeItemSlot.h"

#include <string>

#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/SoundPlayer.h"
#include "game/inventory/MergeSystem.h"

namespace game {

namespace {
// A curve with no keys gives the caller's fallback: 0 leaves the body still, and 1 - v turns the
// dissolve into a plain linear shrink.
float CurveAt(const engine::AnimationCurve& curve, float v, float fallback) {
    return curve.Length() == 0 ? fallback : curve.Evaluate(v);
}
}  // namespace

void MergeItemSlot::Init(MergeSystem* system) {
    owner = system;
    // The rest position and the empty background are recorded before the Prepare at the end, which
    // writes both back to the slot.
    if (rt_wrapper) wrapperStdPos = rt_wrapper->anchoredPosition;
    if (img_itemBg && spr_stdBg.empty()) spr_stdBg = img_itemBg->sprite;

    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    const float applyTime = EquipSlotsController::slotApplyItemTime;
    tween_onItemApply = TweenValue(applyTime, [this](float v) {
        const EquipSlotsController* s = EquipSlotsController::inst.Get();
        if (!rt_wrapper || !s) return;
        // What the body loses in width it gains in height: c = 0.1 gives 0.9 by 1.1, and c = 0 is
        // the resting shape.
        const float c = s->slotScaleDelta_applyItem * CurveAt(s->curve_slotApplyItem, v, 0.0f);
        rt_wrapper->GetTransform().localScale = {1.0f - c, 1.0f + c, 1.0f};
    });
    (void)slots;

    tween_delcin_offsetFX = TweenValue(1.0f, [this](float v) {
        const MergeSystem* m = owner.Get();
        if (!m) return;
        const float declin = MergeSystem::SLOTS_MAX_DECLIN *
                             CurveAt(m->curve_oscillation, MergeSystem::SLOTS_TIME_MULTIPLIER_DECLIN * v, 0.0f);
        const float dx = MergeSystem::SLOTS_MAX_OFFSET *
                         CurveAt(m->curve_oscillation, MergeSystem::SLOTS_TIME_MULTIPLIER_OFFSET_X * v, 0.0f);
        const float dy = MergeSystem::SLOTS_MAX_OFFSET *
                         CurveAt(m->curve_oscillation, MergeSystem::SLOTS_TIME_MULTIPLIER_OFFSET_Y * v, 0.0f);
        SetBodyPose(declin, dx, dy);
        // The glow speeds up from 1 at v = 0 through 2 at v = 0.5 to 3 at v = 1;
        // TogglePE_selected(true) sets it back to 1.
        if (pe_selected) pe_selected->main.simulationSpeed = SEL_PE_SIMULATION_MIN + SEL_PE_SIMULATION_DIFF * v;
    });
    tween_delcin_offsetFX.startState = Tween::State::DELAY;
    tween_delcin_offsetFX.onComplete = [this] { tween_flatRestore.Start(); };

    // Run backward: the wobble left over shrinks to nothing.
    tween_flatRestore = TweenValue(
        0.14f, [this](float v) { SetBodyPose(RestoreDeltaDeclin * v, restoreDeltaPosX * v, restoreDeltaPosY * v); },
        &Easing::InOutQuad::inst);
    tween_flatRestore.direction = Tween::Direction::BACKWARD;
    tween_flatRestore.onComplete = [this] {
        if (resulting) {
            TogglePE_selected(false);
            if (MergeSystem* m = owner.Get()) m->ProceedMerging();
        } else {
            tween_disintegration.Start();
        }
    };

    tween_disintegration = TweenValue(0.3f, [this](float v) {
        const MergeSystem* m = owner.Get();
        const float s = m ? CurveAt(m->curve_scaleOut, v, 1.0f - v) : 1.0f - v;
        if (rt_itemRender) rt_itemRender->GetTransform().localScale = {s, s, s};
    });
    tween_disintegration.tweenEvent = Tween::Event(
        [this] {
            if (img_itemBg) img_itemBg->sprite = spr_stdBg;
            if (img_itemRender) img_itemRender->GetGameObject().SetActive(false);
            if (go_itemLvl) go_itemLvl->SetActive(false);
            if (go_releaseBtn) go_releaseBtn->SetActive(false);
            for (const engine::Ref<engine::ParticleSystem>& pe : pe_disintegration)
                if (pe) pe->Play();
        },
        0.75f);
    tween_disintegration.onComplete = [this] { TogglePE_selected(false); };

    if (releaseBtn) releaseBtn->onClick = [this] {
        MergeSystem* m = owner.Get();
        if (!m || !hasItem || m->mergeInProgress) return;
        // Keep the item before its reference is cleared. The slot must be empty by the time
        // SetMergeAvailable runs, since that picks the item to keep from the filled slots and
        // would count this one again.
        const engine::Ref<EquipItem> released = itemToMerge;
        Prepare();
        itemToMerge = nullptr;
        PlayApply();
        m->SetMergeAvailable(false, released.Get());
        if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    };
    Prepare();
}

// Stores the offsets as well as applying them, so the settle can start from wherever the wobble
// stopped. The settle writes through here too, so each of its steps scales what the last one left.
void MergeItemSlot::SetBodyPose(float declin, float dx, float dy) {
    RestoreDeltaDeclin = declin;
    restoreDeltaPosX = dx;
    restoreDeltaPosY = dy;
    if (!rt_wrapper) return;
    rt_wrapper->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, declin});
    rt_wrapper->anchoredPosition = {wrapperStdPos.x + dx, wrapperStdPos.y + dy};
}

void MergeItemSlot::Prepare() {
    hasItem = false;
    if (go_itemLvl) go_itemLvl->SetActive(false);
    if (go_releaseBtn) go_releaseBtn->SetActive(false);
    if (img_itemRender) img_itemRender->GetGameObject().SetActive(false);
    if (img_itemBg) img_itemBg->sprite = spr_stdBg;
    if (rt_itemRender) rt_itemRender->GetTransform().localScale = engine::Vector3::One();
    if (rt_wrapper) rt_wrapper->GetTransform().localScale = engine::Vector3::One();
    SetBodyPose(0.0f, 0.0f, 0.0f);
    if (pe_selected) pe_selected->GetGameObject().SetActive(false);
}

void MergeItemSlot::SetItem(EquipItem* item) {
    if (!item) return;
    itemToMerge = item;
    hasItem = true;
    ResetUpgradeLvl(false);
    if (go_itemLvl) go_itemLvl->SetActive(true);
    if (go_releaseBtn) go_releaseBtn->SetActive(!resulting);
    if (img_itemBg) img_itemBg->sprite = item->GetRaritySprite(resulting);
    if (!resulting) {
        if (pe_selected) pe_selected->GetGameObject().SetActive(true);
        // Hiding the card also keeps AutoFill from picking it twice, since that takes active cards
        // only.
        item->GetGameObject().SetActive(false);
        if (sound_selectedInSlot && SoundPlayer::inst) SoundPlayer::inst->PlaySoundFX(sound_selectedInSlot, 0.5f);
    }
    if (img_itemRender) {
        img_itemRender->GetGameObject().SetActive(true);
        if (item->img_equip) img_itemRender->sprite = item->img_equip->sprite;
    }
    if (rt_itemRender) rt_itemRender->GetTransform().localScale = engine::Vector3::One();
    PlayApply();
}

// The panel changes the result slot's itemToMerge directly when another item becomes the one to
// keep, then calls this to bring the level, background and picture into line.
void MergeItemSlot::ResetUpgradeLvl(bool withFX) {
    const EquipItem* item = itemToMerge.Get();
    if (txt_itemLvl && item) txt_itemLvl->text = std::to_string(item->currUpgradeLevel());
    if (resulting && img_itemBg && item) img_itemBg->sprite = item->GetRaritySprite(true);
    if (resulting && img_itemRender && item && item->img_equip) img_itemRender->sprite = item->img_equip->sprite;
    if (withFX) PlayApply();
}

void MergeItemSlot::PlayApply() {
    tween_onItemApply.Start();
}

void MergeItemSlot::StartMergingFX(float delay) {
    if (go_releaseBtn) go_releaseBtn->SetActive(false);
    tween_delcin_offsetFX.SetDelay(delay);
    tween_delcin_offsetFX.Start();
}

void MergeItemSlot::StopMergingFX() {
    tween_delcin_offsetFX.Break();
    tween_flatRestore.Break();
    tween_disintegration.Break();
    // A settle cut short would leave the body tilted, so the pose is zeroed here.
    SetBodyPose(0.0f, 0.0f, 0.0f);
}

void MergeItemSlot::TogglePE_selected(bool on) {
    if (!pe_selected) return;
    if (on) {
        pe_selected->GetGameObject().SetActive(true);
        pe_selected->main.simulationSpeed = SEL_PE_SIMULATION_MIN;
        pe_selected->Play();
    } else {
        pe_selected->Stop();
        // Clear drops the particles still alive, so none are left over when the object is
        // activated again.
        pe_selected->Clear();
        pe_selected->GetGameObject().SetActive(false);
    }
}

}  // namespace game
