/*
 * Runs one card through its whole appearance on a single timer: tween_showHide is restarted for
 * showing, staying and leaving, and its completion moves flowChecker from FLOW_TO_ON through ON to
 * FLOW_TO_OFF. Init has to come before Fire, since it wires that completion. The virtual hooks
 * draw the moving steps and hand over the goods. The flow does not close the card itself: the last
 * hook has to bring about Deact, which sets the state to OFF.
 */
#include "game/services/IncomeVIP_ae.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Easing.h"
#include "game/services/IncomeVIP.h"

namespace game {

using FS = FlowChecker::FlowState;

void IncomeVIP_ae::Init() {
    if (!rt) rt = GetComponent<engine::RectTransform>();
    // Taken before the card first moves: a flying card is put back here at each Prepare, so
    // running Init after a flight would store the wrong place.
    if (engine::RectTransform* r = rt.Get()) stdPos = r->anchoredPosition;
    tween_showHide = TweenValue(1.0f, nullptr);
    tween_showHide.unscaledDeltaTime = true;
    tween_showHide.onComplete = [this] { OnStepComplete(); };
    // Rocks the card from -2.5 degrees at p = 0, through upright at 0.5, to 2.5 degrees at p = 1.
    tween_rotationFX = TweenValue(1.7f, [this](float p) {
        if (engine::RectTransform* r = rt.Get()) r->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 5.0f * p - 2.5f});
    }, &Easing::InOutQuad::inst);
    tween_rotationFX.looping = Tween::Looping::PING_PONG;
    tween_rotationFX.unscaledDeltaTime = true;
    tween_lightFX = TweenValue(2.0f, [this](float p) {
        if (engine::RectTransform* light = rt_light.Get()) light->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f * p});
    }, &Easing::InOutQuad::inst);
    tween_lightFX.looping = Tween::Looping::PING_PONG;
    tween_lightFX.unscaledDeltaTime = true;
    GetGameObject().SetActive(false);
}

void IncomeVIP_ae::Fire(float startDelay) {
    GetGameObject().SetActive(true);
    flowChecker.currState = FS::FLOW_TO_ON;
    // Draws p = 0 by hand, so the card does not stand at its previous scale while startDelay runs.
    OnUpdate_showUp(0.0f);
    for (TweenValue* fx : {&tween_rotationFX, &tween_lightFX}) {
        fx->direction = Tween::Direction::RANDOM;
        fx->Start();
    }
    if (engine::ParticleSystem* stars = pe_stars.Get()) stars->Play();
    tween_showHide.onUpdate = [this](float p) { OnUpdate_showUp(p); };
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(time_showUp);
    tween_showHide.Start(startDelay);
}

void IncomeVIP_ae::OnStepComplete() {
    switch (flowChecker.currState) {
        case FS::FLOW_TO_ON:
            flowChecker.currState = FS::ON;
            ShowUpComplete();
            if (engine::ParticleSystem* ring = pe_ring.Get()) ring->Play();
            tween_showHide.onUpdate = nullptr;
            tween_showHide.direction = Tween::Direction::FORWARD;
            tween_showHide.SetTime(time_stayOn);
            tween_showHide.Start();
            return;
        case FS::ON:
            flowChecker.currState = FS::FLOW_TO_OFF;
            if (IncomeVIP* sequencer = IncomeVIP::inst.Get()) sequencer->OnCardLeaving(*this);
            StayOnComplete();
            // The timer now runs backward, so p falls from 1 to 0 and the hide update begins at
            // full size.
            tween_showHide.onUpdate = [this](float p) { OnUpdate_hideDown(p); };
            tween_showHide.direction = Tween::Direction::BACKWARD;
            tween_showHide.SetTime(time_hideDown);
            tween_showHide.Start();
            return;
        case FS::FLOW_TO_OFF:
            // The sequencer is told first because the hook may close the card at once. The state
            // stays FLOW_TO_OFF until then, otherwise the early return in Deact would skip the
            // closing.
            if (IncomeVIP* sequencer = IncomeVIP::inst.Get()) sequencer->OnCardGone(*this);
            HideDownComplete();
            return;
        case FS::OFF:
            return;
    }
}

void IncomeVIP_ae::Deact() {
    if (flowChecker.currState == FS::OFF) return;
    GetGameObject().SetActive(false);
    // With the state already OFF, a step completion that arrives from here on ends in the OFF case
    // and starts nothing.
    flowChecker.currState = FS::OFF;
    tween_showHide.Break();
    tween_rotationFX.Break();
    tween_lightFX.Break();
    for (const auto& pe : {pe_stars, pe_ring})
        if (engine::ParticleSystem* p = pe.Get()) {
            p->Stop();
            // Stop only ends the emission; Clear also removes the living particles, so none
            // reappear at the next Fire.
            p->Clear();
        }
}

void IncomeVIP_ae::SetCardScale(float s) {
    if (engine::RectTransform* r = rt.Get()) r->GetTransform().localScale = {s, s, 1.0f};
}

}  // namespace game
