#pragma once
// The shine of an offer tile (and of the promo, VIP and tournament pictures that share it): a
// star that turns behind it and an item that breathes, springs or bounces, one of the three
// picked at random at every start, so that tiles side by side do not move in step.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"

namespace engine {
class RectTransform;
}

namespace game {

class IAP_offerFX : public engine::Behaviour {
public:
    void Init();
    void StartFX();
    void StopFX();

    static constexpr float TIME_STAR_FX_MIN = 4.0f;
    static constexpr float TIME_STAR_FX_MAX = 7.0f;
    static constexpr float SLACING_BREATHE_DELTA = 0.14f;
    static constexpr float SLACING_BREATHE_TIME_MIN = 0.44f;
    static constexpr float SLACING_BREATHE_TIME_MAX = 1.0f;
    static constexpr float SLACING_XY_SPRING_DELTA = 0.28f;
    static constexpr float SLACING_XY_SPRING_TIME = 0.5f;
    static constexpr float SLACING_XY_SPRING_DELAY_MIN = 1.0f;
    static constexpr float SLACING_XY_SPRING_DELAY_MAX = 1.8f;
    static constexpr float POS_Y_ELASTIC_DELTA = 6.5f;
    static constexpr float POS_Y_ELASTIC_TIME = 0.65f;
    static constexpr float POS_Y_ELASTIC_DELAY_MIN = 1.0f;
    static constexpr float POS_Y_ELASTIC_DELAY_MAX = 1.8f;

    engine::Ref<engine::RectTransform> rt_star;
    engine::Ref<engine::RectTransform> rt_item;
    engine::Vector3 item_stdScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 item_stdPos;
    TweenValue tween_rotationFX;
    TweenValue* tween_2ndFX = nullptr;  // the item tween in use, one of _tweens_2ndFX
    MyList<TweenValue> _tweens_2ndFX{3};
    MyList<std::function<void()>> _tweens_2ndFX_prepareActions{3};

private:
    void ResetItem();
    static float Bump(float p);

    bool inited = false;
};

}  // namespace game
