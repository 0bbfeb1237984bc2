/*
 * Shows one earning's number and plays its two effects, while the callbacks given to Init do the
 * booking. Prepare leaves the object at scale 0 until the owner starts tweenShow. A video bonus
 * arrives in two steps: OnRvSuccess books it at once, and StartRvAddFX raises the visible number
 * later.
 */
#include "game/ui/MG_Win_RV_Earning.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"

namespace game {

void MG_Win_RV_Earning::Init(OnQuantityChanged set, OnQuantityChanged add) {
    rt = GetComponent<engine::RectTransform>();
    if (!txt_quantiy) txt_quantiy = GetGameObject().GetComponentInChildren<engine::Text>(true);
    onQuantitySet = std::move(set);
    onQuantityAdd = std::move(add);
    tweenShow = TweenValue(
        0.15f,
        [this](float p) {
            GetTransform().localScale = {p, p, p};
        },
        &Easing::OutBack::inst);
    tweenShow.tweenEvent = Tween::Event(
        [this] {
            if (SoundPlayer::inst) SoundPlayer::inst->PlayPaSound(pitch, 1.0f);
        },
        0.3f);
    tween_onRvSuccess = TweenValue(0.44f, [this](float p) {
        const EquipSlotsController* slots = EquipSlotsController::inst.Get();
        const float c = 0.3f * (slots ? slots->curve_slotApplyItem.Evaluate(p) : 0.0f);
        // x loses what y gains: a curve value of 1 gives 0.7 by 1.3. Without the slots controller
        // the scale stays at 1.
        GetTransform().localScale = {1.0f - c, 1.0f + c, 1.0f};
    });
    GetGameObject().SetActive(false);
}

void MG_Win_RV_Earning::Prepare(int quant) {
    GetGameObject().SetActive(true);
    GetTransform().localScale = {0.0f, 0.0f, 0.0f};
    if (txt_quantiy) txt_quantiy->text = std::to_string(quant);
    quantity = quant;
    if (onQuantitySet) onQuantitySet(quant);
}

void MG_Win_RV_Earning::OnRvSuccess() {
    if (onQuantityAdd) onQuantityAdd(quantityToAddForRV);
    if (onRvOk) onRvOk();
    MyFirebaseRemoteConfig::LogEvent(logRVeventString);
}

void MG_Win_RV_Earning::StartRvAddFX() {
    // Changes only the displayed amount; calling onQuantityAdd here as well would book the bonus
    // twice.
    quantity += quantityToAddForRV;
    if (txt_quantiy) txt_quantiy->text = std::to_string(quantity);
    tween_onRvSuccess.Start();
}

}  // namespace game
