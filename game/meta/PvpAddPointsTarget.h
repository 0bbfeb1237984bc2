#pragma once
// The points tag of the league screen: after a league match it slides in beside the leaderboard
// and counts the points just earned up from "+0", then slides away. A match ends while the
// league screen is closed (the fight has it hidden), so the tag keeps the points until the
// screen shows again and counts them where the player sees them.
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class PvpAddPointsTarget : public engine::Behaviour {
public:
    void Init();
    // Shows the tag at once when the league screen is shown, else at the screen's next show.
    void StartFx(int pointsToAdd, bool win);
    // From the league screen's show: runs a tag that waits for it.
    void PlayPending();
    void Deact();

    float posY_win = 160.0f;
    float posY_fail = 260.0f;
    float posX_hidden = -150.0f;
    float posX_delta = 180.0f;
    float rayStartX = -170.0f;
    float rayDeltaX = 380.0f;
    float time_addPoints_win = 1.0f;
    float time_addPoints_fail = 1.0f;
    float time_limitedAction_win = 0.09f;
    float time_limitedAction_fail = 0.15f;
    engine::Color color_txt_win{1.0f, 0.85f, 0.2f, 1.0f};
    engine::AnimationCurve curve_scale;
    int points_toAdd = 0;
    float lastTimePointsUpdated = 0.0f;
    engine::Ref<engine::RectTransform> rt_image;
    engine::Ref<engine::RectTransform> rt_txtParent;
    engine::Ref<engine::RectTransform> rt_ray;
    engine::Ref<engine::Text> text_quantity;

    TweenValue tween_slide;
    TweenValue tween_addPoints;
    TweenValue tween_bump;
    TweenValue tween_finishFX;

private:
    void Run();
    void OnSlideComplete();
    void OnCountStep(float v);
    void OnCountComplete();
    void SlideOut(float delay);

    bool pending = false;
    bool win = false;
    bool slidingIn = false;
    float posY = 0.0f;
    float stepInterval = 0.09f;
    float txtParentStdScaleY = 1.0f;
};

}  // namespace game
