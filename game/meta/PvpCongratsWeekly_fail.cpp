/*
 * Runs the popup that ends a week without a reward, as a small state machine held in flowChecker.
 * Init keeps the scene's colours as the full-strength values and builds the tweens, so it must run
 * before ShowUp, which hides the parts and starts the tweens on staggered delays. The end of the
 * main tween turns the popup ON and reports the week as collected. A tap or the end of the wait
 * then calls HideDown, which runs the main tween backward and prepares the next week; the same
 * completion handler finally switches the object off.
 */
#include "game/meta/PvpCongratsWeekly_fail.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/meta/PVPscreenMenu.h"

namespace game {

namespace {

using FS = FlowChecker::FlowState;

void ScaleTo(const engine::Ref<engine::RectTransform>& r, float s) {
    if (engine::RectTransform* rect = r.Get()) rect->GetTransform().localScale = {s, s, 1.0f};
}

template <class G>
void Fade(const engine::Ref<G>& g, engine::Color std, float v) {
    if (G* graphic = g.Get()) graphic->color = Tween::GetColorWithAlphaMultiplied(std, v);
}

}  // namespace

void PvpCongratsWeekly_fail::Init() {
    flowChecker.currState = FS::OFF;
    if (!img_bg) img_bg = GetGameObject().GetComponent<engine::Image>();
    if (img_bg) bgStd = img_bg->color;
    if (text_yourPLaceIs) yourPlaceStd = text_yourPLaceIs->color;
    if (text_place) placeStd = text_place->color;
    if (img_robot) robotStd = img_robot->color;
    if (img_encouragBg) encouragBgStd = img_encouragBg->color;
    if (text_encourag) encouragStd = text_encourag->color;
    if (text_tapToClose) tapStd = text_tapToClose->color;
    // The start lies one delta below the scene's position, so the tween ends exactly there: with a
    // scene y of 100 and a delta of 45 it rises from 55 to 100.
    if (rt_encourag) encourag_posYstart = rt_encourag->anchoredPosition.y - encourag_posYdelta;
    if (auto* tap = GetGameObject().GetComponent<engine::Button>()) tap->onClick = [this] { OnTap(); };

    tween_main = TweenValue(0.5f, [this](float v) {
        ScaleTo(rt_innerWrapper, curve_showHide_rt.Evaluate(v));
        Fade(img_bg, bgStd, v);
    });
    tween_main.onComplete = [this] { OnMainComplete(); };
    // The tween keeps the address of the reference, so it must be given a member, never a local
    // that dies with Init.
    const auto pop = [this](engine::Ref<engine::RectTransform>* word) {
        return TweenValue(0.3f, [word](float v) { ScaleTo(*word, v); }, &Easing::OutBack::inst);
    };
    tween_clash = pop(&rt_clash);
    tween_is = pop(&rt_is);
    tween_over = pop(&rt_over);
    tween_place = TweenValue(0.23f, [this](float v) {
        Fade(text_place, placeStd, v);
        Fade(text_yourPLaceIs, yourPlaceStd, v);
    });
    tween_encourag = TweenValue(0.45f, [this](float v) {
        Fade(img_robot, robotStd, v);
        Fade(img_encouragBg, encouragBgStd, v);
        Fade(text_encourag, encouragStd, v);
        if (rt_encourag) rt_encourag->anchoredPosition = {rt_encourag->anchoredPosition.x, encourag_posYstart + encourag_posYdelta * v};
    }, &Easing::OutQuad::inst);
    tween_tapToClose = TweenValue(0.2f, [this](float v) { Fade(text_tapToClose, tapStd, v); });
    // Has no update function: it is a plain timer whose end closes the popup.
    tween_waitAndClose = TweenValue(5.0f, nullptr);
    tween_waitAndClose.onComplete = [this] { HideDown(); };
    GetGameObject().SetActive(false);
}

bool PvpCongratsWeekly_fail::ShowUp(int place) {
    GetGameObject().SetActive(true);
    Fade(img_bg, bgStd, 0.0f);
    ScaleTo(rt_innerWrapper, 0.0f);
    flowChecker.currState = FS::FLOW_TO_ON;
    if (text_place) text_place->text = std::to_string(place);
    Fade(text_tapToClose, tapStd, 0.0f);
    Fade(text_place, placeStd, 0.0f);
    Fade(text_yourPLaceIs, yourPlaceStd, 0.0f);
    for (auto* word : {&rt_clash, &rt_is, &rt_over}) ScaleTo(*word, 0.0f);
    // Calls the update directly to set the hidden, lowered pose that holds during the 0.4 s delay.
    tween_encourag.onUpdate(0.0f);

    tween_main.direction = Tween::Direction::FORWARD;
    // HideDown leaves the tween backward and at 0.3 s, so direction and time are set again here.
    tween_main.SetTime(0.5f);
    tween_main.Start();
    tween_clash.Start(0.27f);
    tween_over.Start(0.34f);
    tween_is.Start(0.41f);
    tween_place.Start(0.25f);
    tween_encourag.Start(0.4f);
    tween_tapToClose.direction = Tween::Direction::FORWARD;
    tween_tapToClose.Start(0.5f);
    // The delay equals the opening's 0.5 s, so the popup closes by itself about 5.5 s after
    // ShowUp.
    tween_waitAndClose.Start(0.5f);
    return true;
}

void PvpCongratsWeekly_fail::OnMainComplete() {
    if (tween_main.direction == Tween::Direction::FORWARD) {
        if (flowChecker.currState != FS::FLOW_TO_ON) return;
        flowChecker.currState = FS::ON;
        if (PVPscreenMenu* league = PVPscreenMenu::inst.Get()) league->OnWeeklyRewardCollected();
        return;
    }
    GetGameObject().SetActive(false);
    flowChecker.currState = FS::OFF;
}

void PvpCongratsWeekly_fail::HideDown() {
    // A second call finds FLOW_TO_OFF and returns, so one closing prepares one new week.
    if (flowChecker.currState != FS::ON) return;
    flowChecker.currState = FS::FLOW_TO_OFF;
    tween_waitAndClose.Break();
    tween_main.direction = Tween::Direction::BACKWARD;
    tween_main.SetTime(0.3f);
    tween_main.Start();
    tween_tapToClose.direction = Tween::Direction::BACKWARD;
    tween_tapToClose.Start();
    if (PVPscreenMenu* league = PVPscreenMenu::inst.Get()) {
        league->RestartWeeklyPrizesPE();
        league->PrepareNewTournament(true);
    }
}

// Repeats HideDown's state check so that the click sounds only for a tap that really closes the
// popup.
void PvpCongratsWeekly_fail::OnTap() {
    if (flowChecker.currState != FS::ON) return;
    tween_waitAndClose.Break();
    HideDown();
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
}

// Cuts the popup off without the closing animation and without preparing a new week.
void PvpCongratsWeekly_fail::Deact() {
    if (flowChecker.currState == FS::OFF) return;
    for (TweenValue* t : {&tween_main, &tween_clash, &tween_is, &tween_over, &tween_place, &tween_encourag,
                          &tween_tapToClose, &tween_waitAndClose})
        t->Break();
    flowChecker.currState = FS::OFF;
    GetGameObject().SetActive(false);
}

}  // namespace game
