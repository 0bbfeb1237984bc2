/*
 * Flies a label with the bonus across the win screen in two legs, both run by one tween. ShowUp
 * fills the label and plays the tween forward to the centre; the end of that leg starts the
 * earning's own effect and turns the tween backward for the way out, whose end asks the win screen
 * to close. posFrom and posDiff describe the current leg, so they are set before it starts. Init
 * comes first, since it reads the label's laid-out scale.
 */
#include "game/ui/MG_Win_EnhancedEarning.h"

#include <string>

#include "engine/time/Time.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/ui/MG_Win_RV_Earning.h"
#include "game/ui/MenuGamover_Win_New.h"

namespace game {

namespace {
// Takes x and y from anchoredPosition and z from the transform, the same split that Step uses when
// it writes the position back.
engine::Vector3 LocalPos(const engine::RectTransform& rt) {
    return {rt.anchoredPosition.x, rt.anchoredPosition.y, rt.GetTransform().localPosition.z};
}
}  // namespace

void MG_Win_EnhancedEarning::Init() {
    // The laid-out scale is the full size: 1.0 with a scaleMin of 0.5 leaves 0.5, which Step adds
    // back as p reaches 1.
    if (rt_innerWrapper) scaleDiff = rt_innerWrapper->GetTransform().localScale.x - scaleMin;
    if (text_quantityAdded && !rt_quantityAdded)
        rt_quantityAdded = text_quantityAdded->GetComponent<engine::RectTransform>();
    tween_showHide = TweenValue(0.3f, [this](float p) { Step(p); });
    tween_showHide.tweenEvent = Tween::Event(
        [this] {
            if (tween_showHide.direction == Tween::Direction::FORWARD && SoundPlayer::inst)
                SoundPlayer::inst->PlayRegisterCashSound();
        },
        0.1f);
    tween_showHide.onComplete = [this] { OnShowHideComplete(); };
    tween_textScaling = TweenValue(
        0.3f,
        [this](float p) {
            const float s = 1.0f + 0.25f * p;
            if (rt_quantityAdded) rt_quantityAdded->GetTransform().localScale = {s, s, s};
        },
        &Easing::InOutQuad::inst);
    tween_textScaling.looping = Tween::Looping::PING_PONG;
    tween_textScaling.SetDelay(0.5f);
    GetGameObject().SetActive(false);
}

void MG_Win_EnhancedEarning::ShowUp(MG_Win_RV_Earning* earning) {
    if (!earning) return;
    enhancedEarning = earning;
    GetGameObject().SetActive(true);
    for (size_t i = 0; i < go_images.size(); ++i)
        if (go_images[i]) go_images[i]->SetActive(static_cast<int>(i) == earning->earningLocalID);
    if (go_upCardsParent) go_upCardsParent->SetActive(earning->earningLocalID > 2);
    if (text_quantityAdded) text_quantityAdded->text = "+" + std::to_string(earning->quantityToAddForRV);
    if (rt_quantityAdded) rt_quantityAdded->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
    pe1_rotation = pe2_rotation = 0.0f;
    posFrom = rt_posStart ? LocalPos(*rt_posStart) : engine::Vector3{};
    // The negated start makes the leg end at zero, the centre.
    posDiff = -posFrom;
    if (pe1) pe1->Play();
    if (pe2) pe2->Play();
    tween_showHide.direction = Tween::Direction::FORWARD;
    Step(0.0f);
    tween_showHide.Start();
}

// x moves evenly while y eases in, which bends the path. From (200, -400), p = 0.5 gives x 100,
// but y has covered only a quarter of its way and stands at -300.
void MG_Win_EnhancedEarning::Step(float p) {
    if (!rt_innerWrapper) return;
    rt_innerWrapper->anchoredPosition = {posFrom.x + posDiff.x * p,
                                         posFrom.y + posDiff.y * Easing::InQuad::inst.Evaluate(p)};
    rt_innerWrapper->GetTransform().localPosition.z = posFrom.z + posDiff.z * p;
    const float s = scaleMin + scaleDiff * Easing::InOutQuad::inst.Evaluate(p);
    rt_innerWrapper->GetTransform().localScale = {s, s, s};
}

void MG_Win_EnhancedEarning::OnShowHideComplete() {
    if (tween_showHide.direction == Tween::Direction::FORWARD) {
        tween_textScaling.direction = Tween::Direction::FORWARD;
        tween_textScaling.Start();
        // The second leg plays p from 1 down to 0, so posFrom is where it ends. At p = 1 the label
        // is still at the centre, so the switch causes no jump; at p = 0 it is at rt_posEnd,
        // shrunk to scaleMin.
        posFrom = rt_posEnd ? LocalPos(*rt_posEnd) : engine::Vector3{};
        posDiff = -posFrom;
        tween_showHide.direction = Tween::Direction::BACKWARD;
        tween_showHide.Start(1.75f);
        if (enhancedEarning) enhancedEarning->StartRvAddFX();
    } else {
        if (pe1) pe1->Stop();
        if (pe2) pe2->Stop();
        tween_textScaling.Break();
        if (MenuGamover_Win_New::inst) MenuGamover_Win_New::inst->OnCloseBtnPressed();
    }
}

void MG_Win_EnhancedEarning::Update() {
    const float d = peRotationSpeed * engine::Time::DeltaTime();
    pe1_rotation += d;
    pe2_rotation -= d;
    if (rt_peParent1) rt_peParent1->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, pe1_rotation});
    if (rt_peParent2) rt_peParent2->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, pe2_rotation});
}

void MG_Win_EnhancedEarning::Deact() {
    tween_showHide.Break();
    tween_textScaling.Break();
    if (pe1) {
        pe1->Stop();
        pe1->Clear();
    }
    if (pe2) {
        pe2->Stop();
        pe2->Clear();
    }
    GetGameObject().SetActive(false);
}

}  // namespace game
