#pragma once
// The nudge of a switcher's two arrow pictures toward the middle, shared by every screen that
// turns something with a left and a right arrow: rest while the switcher fades in, shake once it
// is shown, stop when it fades out.
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TweenValue.h"

namespace game {

class ArrowsShakeFx {
public:
    // Reads the pictures' resting places and builds the shake; once, from the owner's Init.
    void InitArrowsShake();
    // Both pictures at their resting places.
    void ArrowsAtRest() { PlaceArrows(0.0f); }
    void StartArrowsShake() { tween_arrowsShake.Start(); }
    void StopArrowsShake() { tween_arrowsShake.Break(); }

    static constexpr float ARROWS_SHAKE_TIME = 0.45f;
    static constexpr float ARROWS_SHAKE_PAUSE = 1.5f;
    static constexpr float ARROWS_SHAKE_DX = 10.0f;

    engine::Ref<engine::RectTransform> rt_fx_arrow_left;
    engine::Ref<engine::RectTransform> rt_fx_arrow_right;
    float fx_posX_left = 0.0f;
    float fx_posX_right = 0.0f;
    float posY = 0.0f;
    TweenValue tween_arrowsShake;

private:
    // c is the equipment slots' apply curve at the shake's value.
    void PlaceArrows(float c);
};

}  // namespace game
