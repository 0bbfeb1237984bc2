#pragma once
// The small decoration of prize and header pictures in popups: an optional star behind the
// picture that turns back and forth, and an optional item picture that plays one of three short
// looping animations, picked at random at every start (a breathing of its scale, a vertical
// spring of its scale, an elastic hop). Owners initialise it once, start it when their popup
// shows and stop it when it hides; it never shows or hides anything itself.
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

class TournamentDecoFX : public engine::Behaviour {
public:
    // Builds the animations of the parts that are present.
    void Init();
    // The star at once, one item animation after a random delay up to maxStartDelay (> 0).
    void StartFX(float maxStartDelay);
    // The item keeps the look of the moment it stopped until the next start restores it.
    void StopFX();

    engine::Ref<engine::RectTransform> rt_star;
    engine::Ref<engine::RectTransform> rt_item;
    engine::Vector3 item_stdScale = engine::Vector3::One();
    engine::Vector3 item_stdPos;
    float TIME_STAR_FX_MIN = 4.0f;
    float TIME_STAR_FX_MAX = 7.0f;
    float SLACING_BREATHE_DELTA = 0.14f;
    float SLACING_BREATHE_TIME_MIN = 0.44f;
    float SLACING_BREATHE_TIME_MAX = 1.0f;
    float SLACING_XY_SPRING_DELTA = 0.28f;
    float SLACING_XY_SPRING_TIME = 0.5f;
    float SLACING_XY_SPRING_DELAY_MIN = 1.0f;
    float SLACING_XY_SPRING_DELAY_MAX = 1.8f;
    float POS_Y_ELASTIC_DELTA = 6.5f;
    float POS_Y_ELASTIC_TIME = 0.65f;
    float POS_Y_ELASTIC_DELAY_MIN = 1.0f;
    float POS_Y_ELASTIC_DELAY_MAX = 1.8f;
    TweenValue tween_rotationFX;
    TweenValue* tween_2ndFX = nullptr;
    // In the order breathing, spring, hop; built once, never grown.
    MyList<TweenValue> _tweens_2ndFX{3};
    MyList<std::function<void()>> _tweens_2ndFX_prepareActions{3};
    // Off: StartFX does nothing (an owner may switch a decoration off).
    bool active = true;

private:
    void SetItemScale(engine::Vector3 scale);
    void SetItemPos(float y);
    static float Bump(float v);
};

}  // namespace game
