/*
 * Animates the win text: Show starts a horizontal stretch, a purple layer fading in and out
 * without end, and a delayed, repeating shake, then plays the win sound; Deact switches the object
 * off.
 */
#include "game/ui/MissionCompleteText.h"

#include "engine/scene/GameObject.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"

namespace game {

void MissionCompleteText::Awake() {
    inst = this;
    tweenShow = TweenValue(0.75f, [this](float p) {
        GetTransform().localScale = {curveShow.Evaluate(p), 1.0f, 1.0f};
    });
    tweenShakeFX = TweenValue(0.4f, [this](float p) {
        const EquipSlotsController* slots = EquipSlotsController::inst.Get();
        // A curve value of 1 tilts the text by 5 degrees; without the slots controller the value
        // is 0 and the text stays level.
        const float c = slots ? slots->curve_slotApplyItem.Evaluate(p) : 0.0f;
        GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 5.0f * c});
    });
    tweenShakeFX.looping = Tween::Looping::REPEAT;
    tweenShakeFX.SetDelay(2.986f);
    tweenColor = TweenValue(
        1.0f,
        [this](float p) {
            if (imagePurple) imagePurple->color = Tween::GetColorWithAlpha(engine::Color::White(), p);
        },
        &Easing::InOutQuad::inst);
    tweenColor.looping = Tween::Looping::PING_PONG;
    Deact();
}

void MissionCompleteText::Show() {
    GetGameObject().SetActive(true);
    tweenShow.Start();
    // The endless fade may have been broken on its way back, so it is turned forward to begin from
    // transparent again.
    tweenColor.direction = Tween::Direction::FORWARD;
    tweenColor.Start();
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    tweenShakeFX.Start(1.9f);
    if (SoundPlayer::inst) SoundPlayer::inst->PlayWin();
}

void MissionCompleteText::Deact() {
    tweenColor.Break();
    tweenShow.Break();
    GetGameObject().SetActive(false);
}

}  // namespace game
