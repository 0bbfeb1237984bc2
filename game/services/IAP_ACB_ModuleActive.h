#pragma once
// The claim button's active face: the coins, the cores and the advert (or skip-it) icon pulse in
// turn, in a loop, while the face is shown.
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class IAP_ACB_ModuleActive : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void CheckSkipitsIcon(bool hasSkipits);

    engine::Ref<engine::RectTransform> rt_coins;
    engine::Ref<engine::RectTransform> rt_cores;
    engine::Ref<engine::RectTransform> rt_adsWrapper;
    engine::Vector2 stdPos_ads;
    engine::Ref<engine::GameObject> go_adsIcon;
    engine::Ref<engine::GameObject> go_skipitsIcon;
    engine::AnimationCurve curve_scale;
    TweenValue tween_coinsFX;
    TweenValue tween_coresFX;
    TweenValue tween_adsFX;
    bool inited = false;

private:
    void StopAll();
};

}  // namespace game
