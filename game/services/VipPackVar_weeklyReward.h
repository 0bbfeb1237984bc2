#pragma once
// The weekly VIP reward popup: the ADVANCED boxes of the weekly steps that fell due, the VIP
// outfits lent while the subscription runs, the no-ads card, and the daily coins and cores due
// at the same time. A player who bought no-ads gets coins and cores in place of the advert-free
// period.
#include <vector>

#include "engine/math/Color.h"
#include "game/services/VipPackVar.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class TournamentDecoFX;

class VipPackVar_weeklyReward : public VipPackVar {
public:
    void GiveReward(int weeklyQuantity, int dailyQuantity);

    static constexpr int NO_ADS_COST_COINS = 1000;
    static constexpr int NO_ADS_COST_CORES = 10;

    engine::Ref<engine::GameObject> go_noAdsVar_tempOk;
    engine::Ref<engine::GameObject> go_noAdsVar_tempExpired;
    engine::Ref<engine::GameObject> go_noAdsVar_permanent;
    engine::Ref<engine::Image> img_noAds;
    engine::Color color_noAds_expired{0.45f, 0.45f, 0.5f, 1.0f};
    engine::Ref<engine::GameObject> go_noAds_rays;
    engine::Ref<engine::Text> text_noAdsUntilDate;
    engine::Ref<engine::Text> text_lootBoxesQuantity;
    engine::Ref<engine::Text> text_coinsQuantity;
    engine::Ref<engine::Text> text_coresQuantity;
    engine::Ref<engine::Text> text_skinsUntilDate;
    engine::Ref<engine::RectTransform> rt_skinsRobot;
    engine::Ref<TournamentDecoFX> fxItem_robot;
    TweenValue tween_showRobot;
    std::vector<engine::Ref<engine::RectTransform>> rts_props;  // the no-ads card first
    std::vector<engine::Ref<TournamentDecoFX>> fxItems_props;
    std::vector<TweenValue> tweens_showProps;
    int propsQuantity = 0;
    engine::Ref<engine::RectTransform> rt_leftProps;
    engine::Ref<engine::RectTransform> rt_rightProps;
    float leftPropsY = 0.0f;
    float rightPropsY = 0.0f;
    float propsScale_curr = 1.0f;
    float scaleProps_withSkins = 0.93f;
    float leftPropsX_withSkins = -260.0f;
    float rightPropsX_withSkins = 260.0f;
    float scaleProps_withoutSkins = 1.0f;
    float leftPropsX_withoutSkins = -200.0f;
    float rightPropsX_withoutSkins = 200.0f;

protected:
    void InitFaces() override;
    void OnShown() override;
    void StopFaces() override;

private:
    bool robotOn = false;
    bool noAdsShine = true;
};

}  // namespace game
