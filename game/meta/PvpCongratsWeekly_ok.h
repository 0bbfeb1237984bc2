#pragma once
// The week's reward congratulation: on claiming a finished week whose final place earns a
// reward, it shows the place and pays the reward once (coins, cores, boxes, an item). Closing it
// starts the next week at once.
#include <optional>

#include "game/meta/PvpCongratsPanel.h"
#include "game/meta/PvpWeeklyReward.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class PvpCongratsWeekly_ok : public PvpCongratsPanel {
public:
    // Nothing without a chosen reward.
    void TryToShowUp(int place);

    std::optional<PvpWeeklyReward> rewardData;
    engine::Ref<engine::Text> text_st_place;
    engine::Ref<engine::Text> text_rewards;
    engine::Ref<engine::Image> img_line_rewards_l;
    engine::Ref<engine::Image> img_line_rewards_r;
    engine::Ref<engine::RectTransform> rt_place_1;
    engine::Ref<engine::RectTransform> rt_place_2;
    engine::Ref<engine::RectTransform> rt_place_3;
    engine::Ref<engine::RectTransform> rt_place_ordinary;  // its number label is text_place
    engine::Ref<engine::RectTransform> rt_place_star;
    engine::AnimationCurve curve_place_scale;
    engine::Ref<engine::RectTransform> rt_wing_l;
    engine::Ref<engine::RectTransform> rt_wing_r;
    float wings_posX_abs = 0.0f;
    float wings_posY_delta = 52.0f;
    float wings_posY_start = 0.0f;
    engine::Ref<engine::GameObject> tmpl_boxBlue;
    engine::Ref<engine::GameObject> tmpl_boxesBlue;
    engine::Ref<engine::GameObject> tmpl_boxRed;
    engine::Ref<engine::GameObject> tmpl_boxesRed;
    engine::Ref<engine::GameObject> tmpl_item;
    engine::Ref<engine::ParticleSystem> pe_confetti;
    TweenValue tween_wings;

protected:
    // The wings' places from the scene.
    void InitExtras() override;
    engine::RectTransform* Badge() const override { return placeBadge.Get(); }
    const engine::AnimationCurve& BadgeCurve() const override { return curve_place_scale; }
    engine::RectTransform* BadgeStar() const override { return rt_place_star.Get(); }
    engine::Text* RewardsCaption() const override { return text_rewards.Get(); }
    void OnRewardsCaptionStep(float v) override;
    void StartExtras() override;
    void StopExtras() override;
    void Pay() override;
    bool NothingLeftToPay() const override { return !rewardData.has_value(); }
    void OnHideDownStarted() override;

private:
    void SetWings(float v);

    engine::Ref<engine::RectTransform> placeBadge;
    engine::Color lineStd = engine::Color::White();
    engine::Color wingStd = engine::Color::White();
};

}  // namespace game
