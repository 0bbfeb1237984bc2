#pragma once
// The big announcer of the fight: a short text that flies into the middle of the screen, stays
// a moment and fades away (the fight's start, the enemy count of a challenge, a defeat). One
// message is on screen at a time; at most one priority message waits, the last one winning, and
// anything else that arrives while busy is dropped. A defeat stays until the game cancels it
// (CancelRemote). It runs on the unscaled clock, so slow motion and a frozen fight do not hold
// it up; while idle it is parked off screen.
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace game {

class GUImessage : public engine::Behaviour {
public:
    enum class MsgSpecialType { Common = 0, Win = 1, Fight = 2, Loose = 3 };

    // The one waiting priority message.
    class NextMsg {
    public:
        std::string nextText;
        MsgSpecialType nextMsgSpecialType = MsgSpecialType::Common;
        float mainPosY = 0.0f;
        float timeStay = 0.0f;
        bool cancelRemote = false;
        bool demanded = false;  // the slot holds a message
    };

    void Awake() override;
    void Start() override;

    // The fight's start, or the enemy count during a challenge; a boss or the league robot
    // gets the gong half a second of game time later.
    void ShowFight();
    // Dropped while another message is on screen.
    void ShowChallengeLevel(int x, int of);
    // Stays until CancelRemote.
    void ShowDefeat();
    // Lets a held message leave, or else drops a waiting priority message.
    void CancelRemote();
    void ShowMessage(bool priorMsg, bool cancelRemote, const std::string& txt, float mainY, float timeStay,
                     MsgSpecialType msgType);

    // "最后一个！" for the last enemy, else "k /n".
    static std::string ChallengeText(int x, int of);

    static inline engine::Ref<GUImessage> inst;
    engine::Ref<engine::RectTransform> mainRT;
    engine::Vector2 mainPos{0.0f, 0.0f};
    engine::Vector2 SAFE_POS{0.0f, 10000.0f};
    float time_in = 0.55f;
    float time_out = 0.3f;
    TweenValue tweenShowHide;
    TweenValue tweenSpecialEffect;
    NextMsg nextPriorMsg;
    bool isActive = false;
    bool cancelRemoteActive = false;
    engine::Ref<engine::RectTransform> parentCanvasRT;
    engine::Ref<engine::RectTransform> txtRT;
    engine::Ref<engine::Text> text_main;
    engine::Ref<engine::Text> text_shadow;
    engine::Color txtStdColor_shadow;
    // This engine keeps a text's face, outline and underlay on the text itself, so the main
    // text is its own font material.
    engine::Ref<engine::Text> text_main_fontMaterial;
    engine::Vector2 txt_stdPos{0.0f, -140.0f};
    engine::Vector2 txt_startPos_v1{0.0f, 60.0f};
    engine::Vector2 txt_startPos_v2{-300.0f, -135.0f};
    engine::Vector2 txt_startPos_v3{300.0f, -135.0f};
    engine::Vector2 txtStartPos;
    engine::Vector2 txtDiffPos;
    engine::Vector3 txtLEAs;
    engine::Color colorUnderlay{75.0f / 255.0f, 75.0f / 255.0f, 75.0f / 255.0f, 1.0f};
    engine::AnimationCurve curveLoose;  // degrees added to the tilt over one wobble
    MsgSpecialType msgSpecialType = MsgSpecialType::Common;

    static constexpr const char* FIGHT_TEXT = "战斗！";
    static constexpr const char* LAST_ENEMY_TEXT = "最后一个！";
    static constexpr const char* DEFEAT_TEXT = "失败！";

private:
    enum class Phase { Entry, Fade };

    void PrepareText(const std::string& txt, MsgSpecialType msgType);
    // Entry with looping on, so that the stay is the pause between its two cycles.
    void BeginEntry(float timeStay, bool cancelRemote);
    void StepShowHide(float v);
    void OnStayEnd();
    void OnMessageEnd();
    void StepSpecialEffect(float v);
    void SetAlphas(float a);
    engine::Routine GongAfterDelay();

    Phase phase = Phase::Entry;
};

}  // namespace game
