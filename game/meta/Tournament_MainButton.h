#pragma once
// The medal tournament's main-menu button. The tournament never starts in this game, so the
// button is set up and stays hidden.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Tournament_MainButton : public engine::Behaviour {
public:
    void Init();
    void Deact();

    static inline engine::Ref<Tournament_MainButton> inst;
    engine::Ref<engine::RectTransform> rt;
    float mainBtn_stdScale = 1.0f;
    engine::Ref<engine::GameObject> go_notification;
    engine::Ref<engine::Text> text_time;
    engine::Ref<engine::Text> text_claim;
    engine::Ref<engine::Text> text_lvl;
    engine::Ref<engine::RectTransform> rt_lvl;
    TweenValue tween_showHide;
    TweenValue tween_posScaling;
    FlowChecker flowChecker;
};

}  // namespace game
