/*
 * A tap on the gear enters OnOptionsClick, which opens or closes the panel by the flow state. One
 * tween then carries the opening fraction to SetDiffering, which sizes the background and its
 * collider and moves the toggles together. OnShowHideComplete settles each move: toggles take taps
 * only after the opening has ended and stay active until the closing has ended.
 */
#include "game/ui/MenuOptions.h"

#include "engine/scene/GameObject.h"
#include "game/battle/MyButton.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TweenController.h"

namespace game {

using FS = FlowChecker::FlowState;

void MenuOptions::Awake() {
    inst = this;
    rt_background = rt_background_vibro;
    if (rt_background_noVibro) rt_background_noVibro->GetGameObject().SetActive(false);
    if (rt_background) {
        // The authored size is the open one, and closed the panel is a square of its width.
        // Authored 100 by 400 gives a closed size of 100 by 100 and a delta of 0 by 300, so a
        // fraction of 0.5 makes it 250 high.
        const engine::Vector2 authored = rt_background->sizeDelta;
        background_sizeOff = {authored.x, authored.x};
        background_sizeDeltaOn = {0.0f, authored.y - authored.x};
        box_background = rt_background->GetComponent<engine::BoxCollider2D>();
    }
    buttons.Drop();
    // The cast gives the braced list a single element type, which the loop needs. Unset toggles
    // are left out, so the later loops can use each entry without a null check.
    for (MO_button* b : {static_cast<MO_button*>(btn_music.Get()), btn_sound.Get(), btn_vibro.Get()})
        if (b) buttons.Add(b);
    tween_showHide_inner = TweenValue(0.4f, [this](float v) { SetDiffering(v); });
    tween_showHide_inner.unscaledDeltaTime = true;
    tween_showHide_inner.onComplete = [this] { OnShowHideComplete(); };
    if (rt_btnOptions)
        if (auto* gear = rt_btnOptions->GetComponent<MyButton>()) gear->onClick = [this] { OnOptionsClick(); };
}

void MenuOptions::Start() {
    // Puts the panel into its closed layout, using the sizes Awake measured.
    SetDiffering(0.0f);
}

void MenuOptions::Update() {
    if (flowChecker.currState == FS::OFF || !rt_btnOptions) return;
    // At -45 degrees per second a frame of 0.02 s adds -0.9 degrees. The angle is kept after
    // closing, so the next opening turns on from there without a jump.
    gearAngle += btnOptions_rotSpeed * TweenController::GetUnscaledDeltaTime();
    rt_btnOptions->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, gearAngle});
}

void MenuOptions::OnOptionsClick() {
    switch (flowChecker.currState) {
        case FS::ON:
            Hide_Inner();
            break;
        case FS::OFF:
            for (int i = 0; i < buttons.Count(); ++i) {
                buttons[i]->GetGameObject().SetActive(true);
                // The saved setting is read again at each opening, so a change made while the
                // panel was closed shows up.
                buttons[i]->Prepare();
            }
            // OutBack runs past 1 before settling, so the panel briefly grows beyond its authored
            // height.
            tween_showHide_inner.easing = &Easing::OutBack::inst;
            tween_showHide_inner.direction = Tween::Direction::FORWARD;
            tween_showHide_inner.Start();
            flowChecker.currState = FS::FLOW_TO_ON;
            break;
        case FS::FLOW_TO_ON:
        case FS::FLOW_TO_OFF:
            return;  // taps while it moves are ignored, click sound included
    }
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
}

void MenuOptions::Hide_Inner() {
    if (flowChecker.currState != FS::ON) return;
    // Taps are cut off before the toggles start moving; they come back only when a later opening
    // completes.
    for (int i = 0; i < buttons.Count(); ++i)
        buttons[i]->SetBtnEnabled(false);
    tween_showHide_inner.easing = &Easing::OutCubic::inst;
    tween_showHide_inner.direction = Tween::Direction::BACKWARD;
    tween_showHide_inner.Start();
    flowChecker.currState = FS::FLOW_TO_OFF;
}

void MenuOptions::OnShowHideComplete() {
    if (flowChecker.currState == FS::FLOW_TO_OFF) {
        for (int i = 0; i < buttons.Count(); ++i)
            buttons[i]->GetGameObject().SetActive(false);
        flowChecker.currState = FS::OFF;
    } else if (flowChecker.currState == FS::FLOW_TO_ON) {
        for (int i = 0; i < buttons.Count(); ++i)
            buttons[i]->SetBtnEnabled(true);
        flowChecker.currState = FS::ON;
    }
}

void MenuOptions::SetDiffering(float val) {
    const engine::Vector2 size = background_sizeOff + background_sizeDeltaOn * val;
    if (rt_background) rt_background->sizeDelta = size;
    // The collider follows the background, so the touch area matches what is drawn. With the
    // default multiplier a height of 400 gives an offset of -200.
    if (box_background) {
        box_background->size = size;
        box_background->offset = {0.0f, size.y * boxOffsetY_multiplier};
    }
    for (int i = 0; i < buttons.Count(); ++i)
        buttons[i]->SetDiffering(val);
}

}  // namespace game
