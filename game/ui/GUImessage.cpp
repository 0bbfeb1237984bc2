/*
 * Runs each announcement on one repeating tween: the first cycle is the entry, the delay before
 * the second is the stay, and the second is the fade. ShowMessage starts it, or puts a priority
 * message into nextPriorMsg while another is up. The repeat calls OnStayEnd, which turns the tween
 * over to fading, and its completion calls OnMessageEnd, which starts the waiting message or goes
 * idle. The phase field tells the shared step function which half it is drawing. Awake must come
 * before any show, since it builds the tweens.
 */
#include "game/ui/GUImessage.h"

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/enemies/EnemyController.h"

namespace game {

void GUImessage::Awake() {
    inst = this;
    nextPriorMsg = NextMsg{};
    tweenShowHide = TweenValue(time_in, [this](float v) { StepShowHide(v); });
    tweenShowHide.unscaledDeltaTime = true;
    tweenShowHide.onRepeat = [this] { OnStayEnd(); };
    tweenShowHide.onComplete = [this] { OnMessageEnd(); };
    tweenSpecialEffect = TweenValue(0.75f, [this](float v) { StepSpecialEffect(v); });
    tweenSpecialEffect.unscaledDeltaTime = true;
    tweenSpecialEffect.looping = Tween::Looping::REPEAT;
    tweenSpecialEffect.SetDelay(1.5f);
    if (text_shadow) txtStdColor_shadow = text_shadow->color;
    if (!text_main_fontMaterial) text_main_fontMaterial = text_main;
    // Parks the panel and clears isActive. It comes last because it stops tweenSpecialEffect, and
    // the slot emptied above keeps it from starting a message.
    OnMessageEnd();
}

void GUImessage::Start() {
    if (!txtRT || !parentCanvasRT) return;
    const engine::Rect r = parentCanvasRT->GetRect();
    txtRT->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, r.width);
    txtRT->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, r.height);
}

std::string GUImessage::ChallengeText(int x, int of) {
    if (x == of) return LAST_ENEMY_TEXT;
    return std::to_string(x) + " /" + std::to_string(of);
}

void GUImessage::ShowFight() {
    std::string txt = FIGHT_TEXT;
    const EnemyController* director = EnemyController::inst.Get();
    // The mission index counts from 0, so index 2 of 5 enemies reads "3 /5" and index 4 gives the
    // last-enemy text.
    if (director && director->challengeMissionActive)
        txt = ChallengeText(director->currChallengeMissionID + 1,
                            static_cast<int>(director->challengeMissionEnemies.size()));
    ShowMessage(true, false, txt, -70.0f, 1.0f, MsgSpecialType::Fight);
    if (director && director->IsNeedToPlayGong()) StartRoutine(GongAfterDelay());
}

engine::Routine GUImessage::GongAfterDelay() {
    co_await engine::WaitSeconds{0.5f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayGong();
}

void GUImessage::ShowChallengeLevel(int x, int of) {
    ShowMessage(false, false, ChallengeText(x, of), -70.0f, 1.0f, MsgSpecialType::Fight);
}

void GUImessage::ShowDefeat() {
    // The stay of 1 has no effect here, as BeginEntry sets the delay to 0 for a held message. The
    // sound plays at once, even when the text has to wait its turn.
    ShowMessage(true, true, DEFEAT_TEXT, 0.0f, 1.0f, MsgSpecialType::Loose);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayDefeatSound();
}

void GUImessage::CancelRemote() {
    if (cancelRemoteActive) {
        cancelRemoteActive = false;
        // During the entry there is nothing to resume: with the flag cleared, OnStayEnd no longer
        // pauses and the fade follows at once. A waiting message keeps its place either way.
        if (tweenShowHide.state == Tween::State::PAUSE) tweenShowHide.Resume();
        return;
    }
    if (nextPriorMsg.demanded && isActive) nextPriorMsg.demanded = false;
}

void GUImessage::ShowMessage(bool priorMsg, bool cancelRemote, const std::string& txt, float mainY,
                             float timeStay, MsgSpecialType msgType) {
    if (txt.empty()) return;
    if (!isActive) {
        nextPriorMsg.demanded = false;
        mainPos.y = mainY;
        if (mainRT) mainRT->anchoredPosition = mainPos;
        PrepareText(txt, msgType);
        BeginEntry(timeStay, cancelRemote);
        isActive = true;
        tweenShowHide.Start();
        return;
    }
    if (!priorMsg) return;
    nextPriorMsg.nextText = txt;
    nextPriorMsg.nextMsgSpecialType = msgType;
    nextPriorMsg.mainPosY = mainY;
    nextPriorMsg.timeStay = timeStay;
    nextPriorMsg.cancelRemote = cancelRemote;
    nextPriorMsg.demanded = true;
}

void GUImessage::BeginEntry(float timeStay, bool cancelRemote) {
    tweenShowHide.SetDelay(cancelRemote ? 0.0f : timeStay);
    cancelRemoteActive = cancelRemote;
    tweenShowHide.SetTime(time_in);
    phase = Phase::Entry;
    tweenShowHide.looping = Tween::Looping::REPEAT;
}

void GUImessage::PrepareText(const std::string& txt, MsgSpecialType msgType) {
    if (text_main) text_main->text = txt;
    if (text_shadow) text_shadow->text = txt;

    switch (engine::Random::Range(1, 4)) {
        case 1:
            txtStartPos = txt_startPos_v1;
            break;
        case 2:
            txtStartPos = txt_startPos_v2;
            break;
        default:
            txtStartPos = txt_startPos_v3;
            break;
    }
    // Adding the full difference lands on txt_stdPos: from (0, 60) the way is (0, -200), from
    // (-300, -135) it is (300, -5).
    txtDiffPos = txt_stdPos - txtStartPos;
    txtLEAs = {0.0f, 0.0f, engine::Random::Range(-3.5f, 3.5f)};
    if (txtRT) txtRT->GetTransform().SetLocalEulerAngles(txtLEAs);

    msgSpecialType = msgType;
    engine::Text* style = text_main_fontMaterial.Get();
    if (style && (msgType == MsgSpecialType::Fight || msgType == MsgSpecialType::Loose)) {
        style->color = msgType == MsgSpecialType::Fight
                           ? engine::Color{1.0f, 240.0f / 255.0f, 0.0f, 1.0f}
                           : engine::Color{1.0f, 57.0f / 255.0f, 128.0f / 255.0f, 1.0f};
        style->fontStyle = engine::FontStyle::BoldItalic;
        style->outlineWidth = 0.261f;
        style->outlineColor = engine::Color::Black();
        style->underlay = true;
        style->underlayColor = colorUnderlay;
    }
    // Must follow the styling: the style may be this same text, and its colours carry alpha 1,
    // which would show the text before the first step.
    if (text_main) text_main->color.a = 0.0f;
}

void GUImessage::StepShowHide(float v) {
    if (phase == Phase::Fade) {
        SetAlphas(1.0f - v);
        return;
    }
    // OutBack runs past 1 before settling, so the text overshoots its place and size a little; the
    // alpha takes the plain v and stays within 0 to 1.
    const float e = Easing::OutBack::inst.Evaluate(v);
    if (txtRT) {
        txtRT->anchoredPosition = txtStartPos + txtDiffPos * e;
        txtRT->GetTransform().localScale = {e, e, 1.0f};
    }
    SetAlphas(v);
}

void GUImessage::SetAlphas(float a) {
    if (text_main) text_main->color.a = a;
    if (text_shadow) text_shadow->color = Tween::GetColorWithAlpha(txtStdColor_shadow, a);
}

void GUImessage::OnStayEnd() {
    tweenShowHide.SetTime(time_out);
    phase = Phase::Fade;
    // With looping off the coming cycle is the last, so its end calls OnMessageEnd instead of this
    // method again.
    tweenShowHide.looping = Tween::Looping::OFF;
    // Held: the fade begins with a fresh cycle once CancelRemote resumes the tween.
    if (cancelRemoteActive) tweenShowHide.Pause(Tween::State::PREPARE);
    if (msgSpecialType != MsgSpecialType::Common) tweenSpecialEffect.Start();
}

void GUImessage::OnMessageEnd() {
    tweenSpecialEffect.Break();
    // isActive stays true through the hand-over, and the slot is freed first, so it can take
    // another message while this one shows.
    if (nextPriorMsg.demanded) {
        nextPriorMsg.demanded = false;
        mainPos.y = nextPriorMsg.mainPosY;
        if (mainRT) mainRT->anchoredPosition = mainPos;
        PrepareText(nextPriorMsg.nextText, nextPriorMsg.nextMsgSpecialType);
        BeginEntry(nextPriorMsg.timeStay, nextPriorMsg.cancelRemote);
        tweenShowHide.Start();
        return;
    }
    if (mainRT) mainRT->anchoredPosition = SAFE_POS;
    isActive = false;
}

void GUImessage::StepSpecialEffect(float v) {
    if (msgSpecialType != MsgSpecialType::Loose || !txtRT) return;
    // Starts from the stored tilt each time, so the wobble doesn't add up: a tilt of 2 and a curve
    // value of 3 give 5 degrees.
    engine::Vector3 e = txtLEAs;
    e.z += curveLoose.Evaluate(v);
    txtRT->GetTransform().SetLocalEulerAngles(e);
}

}  // namespace game
