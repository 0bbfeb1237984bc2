#pragma once
// The VIP tile at the top of the shop: while subscribed it counts down to the next daily
// reward and asks for it when it falls due; otherwise its button opens the promotion. It comes
// in and goes out with the shop.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "game/core/TweenValue.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class IAP_offerFX;
class MyButton;

class VipPackIapShopOffer : public engine::Behaviour {
public:
    void Update() override;

    void Init();
    void ShowUp();
    void HideDown();
    void Deact();
    void OnSubscriptionToggled(bool subscribed);
    void UpdateTimerText();

    engine::Ref<engine::RectTransform> rt;
    engine::Ref<MyButton> button;
    engine::Ref<IAP_offerFX> crownFX;
    engine::Ref<engine::RectTransform> rt_robot;
    engine::Ref<engine::GameObject> go_btn;
    engine::Ref<engine::GameObject> go_nextReward;
    engine::Ref<engine::Text> text_nextRewardTimer;
    engine::Ref<engine::RectTransform> rt_crownRay;
    TweenValue tween_showHide;
    TweenValue tween_robotFX;
    TweenValue tween_crownRay;
    bool subscribed = false;
    engine::DateTime dt_now;
    float timeCapacitor = 0.0f;
};

}  // namespace game
