#pragma once
// The daily VIP reward popup: the coins and cores of the daily steps that fell due.
#include "game/services/VipPackVar.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class TournamentDecoFX;

class VipPackVar_dailyReward : public VipPackVar {
public:
    void GiveReward(int dailyQuantity);

    engine::Ref<engine::Text> text_coinsQuantity;
    engine::Ref<engine::Text> text_coresQuantity;
    engine::Ref<engine::RectTransform> rt_coins;
    engine::Ref<engine::RectTransform> rt_cores;
    engine::Ref<TournamentDecoFX> fxItem_coins;
    engine::Ref<TournamentDecoFX> fxItem_cores;
    TweenValue tween_showCoins;
    TweenValue tween_showCores;

protected:
    void InitFaces() override;
    void OnShown() override;
    void StopFaces() override;
};

}  // namespace game
