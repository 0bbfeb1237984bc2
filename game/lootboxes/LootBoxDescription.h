#pragma once
// The header and chances panel of one box type on the loot-box screen: the header slides down,
// the chances grow in after it and a shine sweeps across them; the guarantee banner comes in
// once the header has landed and goes out with the description.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace game {

class LootBoxDescription : public engine::Behaviour {
public:
    void Init();
    void ShowUp();
    void HideDown();

    engine::Ref<engine::RectTransform> rt_header;
    engine::Ref<engine::RectTransform> rt_chances;
    engine::Ref<engine::RectTransform> rt_chancesBgRay;
    TweenValue tween_showHide_header;
    TweenValue tween_showHide_chances;
    TweenValue tween_bgRay;
    FlowChecker flowChecker;

    static constexpr float TIME_IN = 0.27f;
    static constexpr float TIME_OUT = 0.18f;
    static constexpr float CHANCES_SHOW_UP_DELAY = 0.24f;
    static constexpr float HEADER_HIDDEN_POS_Y = 210.0f;
    static constexpr float RAY_START_X = -170.0f;
    static constexpr float RAY_DELTA_X = 340.0f;
    static constexpr float TIME_RAY = 0.55f;
    static constexpr float RAY_PAUSE = 1.5f;

private:
    void PlaceRay(float v);
    // The header's x and its resting offset from the hidden y, read at Init.
    float headerX = 0.0f;
    float headerOffsetY = 0.0f;
};

}  // namespace game
