#pragma once
// The league's milestone congratulation: when the league screen has opened and the player's
// place has reached one or more milestones this week, it shows the best milestone reached and
// pays their coins and cores once. The totals come from PVPscreenMenu::CheckMilestoneRewards,
// which recomputes them from the saved milestone states.
#include "game/meta/PvpCongratsPanel.h"

namespace game {

class PvpCongratsMilestone : public PvpCongratsPanel {
public:
    // Only with a milestone to show (milestoneTopX 0 or more); true when it shows.
    bool TryToShowUp(float delay);

    int grantedMilestoneCoins = 0;
    int grantedMilestoneCores = 0;
    int milestoneTopX = -1;  // -1: nothing to show
    engine::Ref<engine::Text> text_milestoneRewards;
    engine::Ref<engine::RectTransform> rt_topPlace_wrapper;
    engine::AnimationCurve curve_topPlace_scale;
    engine::Ref<engine::RectTransform> rt_topPlace_star;

protected:
    engine::RectTransform* Badge() const override { return rt_topPlace_wrapper.Get(); }
    const engine::AnimationCurve& BadgeCurve() const override { return curve_topPlace_scale; }
    engine::RectTransform* BadgeStar() const override { return rt_topPlace_star.Get(); }
    engine::Text* RewardsCaption() const override { return text_milestoneRewards.Get(); }
    void OnMainTweenStart() override;
    void Pay() override;
    bool NothingLeftToPay() const override { return grantedMilestoneCoins == 0 && grantedMilestoneCores == 0; }
};

}  // namespace game
