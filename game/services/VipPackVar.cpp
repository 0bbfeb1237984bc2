/*
 * Runs the opening and closing shared by the VIP reward popups, with one tween driving the VIP
 * popup's background and reward frame. A derived popup's GiveReward calls Open; the end of the
 * tween's delay switches the objects on, and the end of the tween reaches OnShowHideFinished,
 * which has the icons pop in. HideDown runs the same tween backward, ending in Deact. The flow
 * state lives in the VIP popup, so isCurrent keeps a popup that isn't being shown from acting on
 * it.
 */
#include "game/services/VipPackVar.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/MyButton.h"
#include "game/core/SoundPlayer.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/services/VipPack.h"

namespace game {

using FS = FlowChecker::FlowState;

void VipPackVar::Init() {
    if (!animator_header) animator_header = GetComponent<engine::Animator>();
    if (const engine::Animator* header = animator_header.Get(); header && header->ParameterCount() > 0)
        animateShowCondition = header->GetParameter(0).nameHash;
    InitFaces();
    std::vector<MyButton*> buttons;
    GetGameObject().GetComponentsInChildren<MyButton>(buttons, true);
    for (MyButton* b : buttons)
        b->onClick = [this] { HideDown(); };
    // Background alpha and frame scale follow the same progress. With a standard scale of 0.45 and
    // a curve value of 0.5 the frame stands at 0.225; with no curve set, p itself is used.
    tween_showHide = TweenValue(1.0f, [](float p) {
        VipPack* pack = VipPack::inst.Get();
        if (!pack) return;
        if (engine::Image* bg = pack->img_bgCollider.Get())
            bg->color = Tween::GetColorWithAlphaMultiplied(pack->colorStd_bgCollider, p);
        const float s = pack->scaleStd_innerWrapper_rewards * (pack->curve_curr ? pack->curve_curr->Evaluate(p) : p);
        if (engine::RectTransform* frame = pack->rt_innerWrapper_rewards.Get())
            frame->GetTransform().localScale = {s, s, 1.0f};
    });
    tween_showHide.unscaledDeltaTime = true;
    // The popup is switched on only when the delay ends, so a HideDown before that can cancel it
    // without a sound or a flash.
    tween_showHide.onStartDelayComplete = [this] {
        VipPack* pack = VipPack::inst.Get();
        if (!pack || !isCurrent) return;
        pack->GetGameObject().SetActive(true);
        GetGameObject().SetActive(true);
        if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayRegisterCashSound();
        if (engine::ParticleSystem* stars = pack->pe_stars_rewards.Get()) stars->Play();
    };
    tween_showHide.onComplete = [this] { OnShowHideFinished(); };
    GetGameObject().SetActive(false);
}

void VipPackVar::Open(VipPack& pack) {
    isCurrent = true;
    pack.flowChecker.currState = FS::FLOW_TO_ON;
    pack.SwitchPos_main();
    // Cleared so that a close left waiting by an earlier popup can't shut this one as soon as it
    // has opened.
    pack.hideDownAwaiting = false;
    pack.text_timer = text_timer;
    pack.UpdateTimerText();
    pack.curve_curr = &pack.curve_showUp;
    if (engine::RectTransform* frame = pack.rt_innerWrapper_rewards.Get())
        frame->GetTransform().localScale = {0.0f, 0.0f, 1.0f};
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(0.55f);
    tween_showHide.Start(0.7f);
}

void VipPackVar::OnShowHideFinished() {
    VipPack* pack = VipPack::inst.Get();
    if (!pack || !isCurrent) return;
    if (pack->flowChecker.currState == FS::FLOW_TO_OFF) {
        Deact();
        return;
    }
    if (pack->flowChecker.currState != FS::FLOW_TO_ON) return;
    // Must be ON before the waiting close is replayed: in FLOW_TO_ON, HideDown would not begin the
    // closing. That path skips OnShown, so no icons pop in on a popup about to close.
    pack->flowChecker.currState = FS::ON;
    if (pack->hideDownAwaiting) {
        HideDown();
        return;
    }
    OnShown();
    if (engine::Animator* header = animator_header.Get(); header && header->ParameterCount() > 0)
        header->SetTrigger(animateShowCondition);
}

void VipPackVar::HideDown() {
    VipPack* pack = VipPack::inst.Get();
    if (!pack || !isCurrent) return;
    switch (pack->flowChecker.currState) {
        case FS::OFF:
        case FS::FLOW_TO_OFF:
            return;
        case FS::FLOW_TO_ON:
            // During the delay the opening is simply dropped; once the frame is growing, the close
            // waits for OnShowHideFinished.
            if (tween_showHide.state == Tween::State::START_DELAY) {
                tween_showHide.Break();
                Deact();
            } else {
                pack->hideDownAwaiting = true;
            }
            return;
        case FS::ON:
            // Reached from ON alone, so a second tap while closing doesn't ask for the fly-in
            // again.
            pack->TryPlayAndResetRewardFX();
            pack->hideDownAwaiting = false;
            pack->flowChecker.currState = FS::FLOW_TO_OFF;
            pack->curve_curr = &pack->curve_hideDown;
            tween_showHide.direction = Tween::Direction::BACKWARD;
            tween_showHide.SetTime(0.2f);
            tween_showHide.Start();
            if (PVPscreenMenu* league = PVPscreenMenu::inst.Get()) league->RestartWeeklyPrizesPE();
            return;
    }
}

void VipPackVar::Deact() {
    StopFaces();
    tween_showHide.Break();
    GetGameObject().SetActive(false);
    // Only the current popup may reset the shared state; otherwise a Deact of the other one would
    // close the reward on screen.
    if (!isCurrent) return;
    isCurrent = false;
    VipPack* pack = VipPack::inst.Get();
    if (!pack) return;
    if (engine::ParticleSystem* stars = pack->pe_stars_rewards.Get()) stars->Stop();
    pack->flowChecker.currState = FS::OFF;
    pack->var_rewardActive = false;
    if (pack->text_timer == text_timer) pack->text_timer = nullptr;
    pack->GetGameObject().SetActive(false);
}

}  // namespace game
