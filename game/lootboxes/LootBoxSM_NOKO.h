#pragma once
// The block that replaces the buy panel while boxes of the current type are held: one button
// with the faces Open, Next and OK, an open-all button beside Next and the held-box count. It
// only asks the loot-box screen to act; the screen owns the flow.
#include <functional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class GameObject;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class LootBoxSM_NOKO : public engine::Behaviour {
public:
    enum class MenuVariant { OPEN = 1, NEXT = 2, OK = 3 };

    void Init();
    void ShowUp(bool onMenuOpened, bool afterDelay, bool onLootBoxTypeChanged);
    void HideDown();
    void Deact();
    void OnLootBoxTouchesFloor();
    bool isInTransition() const {
        return flowChecker.currState == FlowChecker::FlowState::FLOW_TO_ON ||
               flowChecker.currState == FlowChecker::FlowState::FLOW_TO_OFF;
    }
    engine::RectTransform* GetOpenAllRT() const;

    void OnClick_open();
    void OnClick_next();
    void OnClick_ok();
    void OnClick_openAll();
    // The button's release, bound per face.
    void OnButtonReleased() {
        if (onRelease) onRelease();
    }

    static void ResetStatics();

    static inline engine::Ref<LootBoxSM_NOKO> inst;
    engine::Ref<engine::GameObject> module_Open;
    engine::Ref<engine::GameObject> module_Next;
    engine::Ref<engine::GameObject> module_Ok;
    engine::Ref<engine::ParticleSystem> particles_open_next;
    engine::Ref<engine::RectTransform> rt_txtOpen;
    engine::Ref<engine::RectTransform> rt_txtNext;
    // The caption that pulses now: Open's or Next's.
    engine::Ref<engine::RectTransform> rt_textCurr;
    engine::Ref<engine::GameObject> go_openAll;
    engine::Ref<engine::RectTransform> rt_txtOpenAll;
    float posX_openAll = -35.0f;
    FlowChecker flowChecker;
    engine::Ref<engine::RectTransform> rt;
    engine::Vector2 stdScale{1.0f, 1.0f};
    float stdPosY = 0.0f;
    engine::Ref<engine::GameObject> go_Quantity;
    engine::Ref<engine::Text> text_Quantity;
    TweenValue tween_showHide;
    TweenValue tween_shake_fx;
    TweenValue tween_textCurrScaleFX;
    TweenValue tween_textOpenAllScaleFX;
    TweenValue tween_showUpDelay;
    MenuVariant variant = MenuVariant::OPEN;
    std::function<void()> onRelease;

    static constexpr float TEXT_PULSE_TIME = 0.45f;
    static constexpr float TEXT_PULSE_PAUSE = 1.6f;
    static constexpr float TEXT_PULSE_FIRST_DELAY = 0.7f;
    static constexpr float OPEN_ALL_PULSE_TIME = 0.8f;

private:
    // Next, open all and OK are refused during the loot-box lesson.
    bool CanAct(bool lessonBlocks) const;
    void Next(int openNextBoxes);
    void PulseCaption(engine::RectTransform* caption);
    void StopCaptionPulses();
    void StopParticles();
    std::string quantityText;
};

}  // namespace game
